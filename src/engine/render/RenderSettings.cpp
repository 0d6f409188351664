/*
 * Holds the scene-wide light and sky colours and gives them their defaults. The same function
 * fills them at start-up and at a static reset, so both begin from equal values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticReset.h"

namespace eng {

glm::vec3 RenderSettings::sunDirection;
glm::vec3 RenderSettings::sunColor;
glm::vec3 RenderSettings::ambientColor;
glm::vec3 RenderSettings::skyZenithColor;
glm::vec3 RenderSettings::skyHorizonColor;
glm::vec3 RenderSettings::groundColor;

namespace {
// Stands below the vectors because statics in one file are initialised in order of definition:
// they exist before ResetStatics writes to them.
const bool kRegistered = [] {
    RenderSettings::ResetStatics();
    return RegisterStaticReset(&RenderSettings::ResetStatics);
}();
}  // namespace

void RenderSettings::ResetStatics() {
    // A high afternoon sun over the court, from behind the near baseline.
    sunDirection = glm::vec3(0.35f, -0.85f, -0.4f);
    sunColor = glm::vec3(0.75f, 0.72f, 0.66f);
    ambientColor = glm::vec3(0.45f, 0.47f, 0.52f);
    skyZenithColor = glm::vec3(0.22f, 0.45f, 0.80f);
    skyHorizonColor = glm::vec3(0.72f, 0.84f, 0.95f);
    groundColor = glm::vec3(0.32f, 0.36f, 0.30f);
}

}  // namespace eng
