/*
 * Draws ranges of meshes with one shader, skipping GL state changes that would repeat the current
 * state. Begin() only stores the camera matrix; the first accepted Draw() binds the program, sends
 * the matrix and lighting, and forgets the cached state so that each setting is made afresh. Later
 * draws send the model matrices and whatever the material changes. End() must close the pass,
 * since it restores the state that other drawing would trip over. Lighting changed after the first
 * draw waits for the next pass.
 */
#include "engine/render/MeshPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// Light is worked out per vertex. uLit = 1 multiplies the vertex colour by ambient plus sun, and 0
// leaves it unchanged. uTexST holds scale in xy and offset in zw: a coordinate of 0.5 with scale 2
// and offset 0.25 becomes 1.25.
const char* kVertex = R"(#version 300 es
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTexST;
uniform float uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, uSunDir), 0.0);
    vColor = vec4(aColor.rgb * mix(vec3(1.0), light, uLit), aColor.a);
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
})";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uColor;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor * uColor; })";

}  // namespace

// GlProgram keeps these pointers without copying the text, which works because string literals
// live as long as the process.
MeshPass::MeshPass() : program_(kVertex, kFragment) {}

void MeshPass::FetchUniforms() {
    // Locations belong to one linked program, and Use() rebuilds it for each generation, so they
    // are fetched again after that.
    uniformsGeneration_ = GlDevice::generation();
    uViewProj_ = program_.Uniform("uViewProj");
    uModel_ = program_.Uniform("uModel");
    uNormalMatrix_ = program_.Uniform("uNormalMatrix");
    uColor_ = program_.Uniform("uColor");
    uTexST_ = program_.Uniform("uTexST");
    uLit_ = program_.Uniform("uLit");
    uSunDir_ = program_.Uniform("uSunDir");
    uSunColor_ = program_.Uniform("uSunColor");
    uAmbient_ = program_.Uniform("uAmbient");
    uTexture_ = program_.Uniform("uTexture");
}

void MeshPass::Begin(const glm::mat4& viewProjection) {
    viewProjection_ = viewProjection;
    bound_ = false;
}

bool MeshPass::Bind() {
    if (bound_) return true;
    if (!program_.Use()) return false;
    bound_ = true;
    if (uniformsGeneration_ != GlDevice::generation()) FetchUniforms();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glm::vec3 sun = RenderSettings::sunDirection;
    // The shader needs the direction towards the sun, hence the minus: (0, -2, 0) becomes (0, 1,
    // 0). A zero vector cannot be normalised and counts as a sun overhead.
    sun = glm::dot(sun, sun) > 1e-12f ? -glm::normalize(sun) : glm::vec3(0.f, 1.f, 0.f);
    glUniform3fv(uSunDir_, 1, glm::value_ptr(sun));
    glUniform3fv(uSunColor_, 1, glm::value_ptr(RenderSettings::sunColor));
    glUniform3fv(uAmbient_, 1, glm::value_ptr(RenderSettings::ambientColor));
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    material_ = nullptr;
    // No real setting is -1, so the first draw applies every one of them.
    blend_ = cull_ = decal_ = depthWrite_ = frontFace_ = -1;
    return true;
}

void MeshPass::ApplyMaterial(const Material& m) {
    // Materials are compared by address, so edits to one between consecutive draws with it are not
    // noticed; change it before the pass.
    if (&m == material_) return;
    material_ = &m;
    glUniform4fv(uColor_, 1, glm::value_ptr(m.color));
    glUniform4f(uTexST_, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
    glUniform1f(uLit_, m.shading == Material::Shading::Lit ? 1.f : 0.f);
    Texture* texture = m.mainTexture ? m.mainTexture.get() : Texture::White().get();
    glBindTexture(GL_TEXTURE_2D, texture->glName());

    int blend = static_cast<int>(m.blend);
    if (blend != blend_) {
        blend_ = blend;
        if (m.blend == Material::Blend::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives
            // 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75.
            if (m.blend == Material::Blend::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
    }
    // Transparent surfaces are still depth-tested but do not write depth, so they cannot hide what
    // is drawn after them.
    int depthWrite = m.transparent() ? 0 : 1;
    if (depthWrite != depthWrite_) {
        depthWrite_ = depthWrite;
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    }
    int cull = m.doubleSided ? 0 : 1;
    if (cull != cull_) {
        cull_ = cull;
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
    }
    int decal = m.decal ? 1 : 0;
    if (decal != decal_) {
        decal_ = decal;
        if (decal) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative offsets pull the depth towards the viewer; the first grows with the
            // surface's slope and the second is a constant step.
            glPolygonOffset(-1.f, -4.f);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }
}

void MeshPass::Draw(Mesh& mesh, uint32_t firstIndex, uint32_t indexCount, const Material& material,
                    const glm::mat4& model) {
    // The range is checked first, so an empty or overlong one returns before any GL call.
    if (indexCount == 0 || static_cast<size_t>(firstIndex) + indexCount > mesh.indices.size() || !Bind() ||
        !mesh.Bind())
        return;
    ApplyMaterial(material);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    // A mirroring placement turns clockwise faces anticlockwise on screen.
    int frontFace = glm::determinant(glm::mat3(model)) < 0.f ? 1 : 0;
    if (frontFace != frontFace_) {
        frontFace_ = frontFace;
        glFrontFace(frontFace ? GL_CCW : GL_CW);
    }
    // The offset into the index buffer is in bytes: firstIndex 36 becomes 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint32_t)));
    program_.CountDraw();
    ++drawCalls_;
    triangles_ += static_cast<int>(indexCount / 3);
}

void MeshPass::End() {
    bound_ = false;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // Clearing the depth buffer obeys this mask, so leaving it off after a transparent draw would
    // make a later clear do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace eng
