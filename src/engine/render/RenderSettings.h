#pragma once
#include <glm/glm.hpp>

namespace eng {

// The scene's light and backdrop: one sun, an ambient term and a sky gradient
// drawn behind cameras that clear to the sky.
struct RenderSettings {
    static glm::vec3 sunDirection;  // the direction the light travels, normalised when used
    static glm::vec3 sunColor;
    static glm::vec3 ambientColor;
    static glm::vec3 skyZenithColor;
    static glm::vec3 skyHorizonColor;
    static glm::vec3 groundColor;  // below the horizon

    static void ResetStatics();
};

}  // namespace eng
