/*
 * Paints the sky with one screen-covering triangle, colouring each pixel by the direction in which
 * the camera looks through it. The vertex shader makes its own corners, so no vertex buffer is
 * involved.
 */
#include "engine/render/SkyPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlDevice.h"
#include "engine/render/RenderSettings.h"

namespace eng {
namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
// screen. With z equal to w the depth is 1, the far plane.
const char* kVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
})";

// Unprojects the pixel to the far plane and takes the ray from the camera. Both gradients start
// from the horizon colour at dir.y = 0, so there is no seam; the ground reaches its full colour at
// dir.y = -0.125.
const char* kFragment = R"(#version 300 es
precision highp float;
uniform mat4 uInverseViewProj;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
in vec2 vNdc;
out vec4 outColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamera);
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(dir.y, 0.0, 1.0), 0.6));
    vec3 ground = mix(uHorizon, uGround, clamp(-dir.y * 8.0, 0.0, 1.0));
    outColor = vec4(dir.y >= 0.0 ? sky : ground, 1.0);
})";

}  // namespace

SkyPass::SkyPass() : program_(kVertex, kFragment) {}

void SkyPass::Draw(const glm::mat4& viewProjection, const glm::vec3& cameraPosition) {
    if (!program_.Use()) return;
    if (generation_ != GlDevice::generation() || !vao_) {
        generation_ = GlDevice::generation();
        glGenVertexArrays(1, &vao_);
    }
    glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program_.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(program_.Uniform("uCamera"), 1, glm::value_ptr(cameraPosition));
    glUniform3fv(program_.Uniform("uZenith"), 1, glm::value_ptr(RenderSettings::skyZenithColor));
    glUniform3fv(program_.Uniform("uHorizon"), 1, glm::value_ptr(RenderSettings::skyHorizonColor));
    glUniform3fv(program_.Uniform("uGround"), 1, glm::value_ptr(RenderSettings::groundColor));
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the usual cleared value of 1, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);  // only where nothing nearer was drawn
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    program_.CountDraw();
    glBindVertexArray(0);
    // Left off, this would stop later depth writes and depth clears.
    glDepthMask(GL_TRUE);
}

}  // namespace eng
