#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"

namespace eng {

// The backdrop behind cameras that clear to the sky: a gradient from the
// horizon to the zenith above, the ground colour below, by view direction.
// It lies on the far plane, so drawn after opaque geometry it shades only
// the pixels nothing covers.
class SkyPass {
public:
    SkyPass();
    void Draw(const glm::mat4& viewProjection, const glm::vec3& cameraPosition);

private:
    GlProgram program_;
    unsigned vao_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
