#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/GlProgram.h"

namespace eng {

class Camera;
class Material;
class Mesh;
class Texture;

// Draws sub-meshes with the one mesh program (per-vertex sun + ambient light,
// or unlit), skipping GL state that has not changed since the last draw.
class MeshPass {
public:
    MeshPass();

    // Per-camera state: view-projection, light, depth test, set (and the
    // program built) at the first draw, so a camera that draws nothing costs nothing.
    void Begin(const glm::mat4& viewProjection);
    // Indices [firstIndex, firstIndex + indexCount) of the mesh.
    void Draw(Mesh& mesh, uint32_t firstIndex, uint32_t indexCount, const Material& material, const glm::mat4& model);
    void End();

    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    void ResetCounts() { drawCalls_ = triangles_ = 0; }

private:
    bool Bind();
    void ApplyMaterial(const Material& material);
    void FetchUniforms();

    GlProgram program_;
    glm::mat4 viewProjection_{1.f};
    bool bound_ = false;
    uint32_t uniformsGeneration_ = 0;
    int uViewProj_ = -1, uModel_ = -1, uNormalMatrix_ = -1, uColor_ = -1, uTexST_ = -1, uLit_ = -1, uSunDir_ = -1,
        uSunColor_ = -1, uAmbient_ = -1, uTexture_ = -1;
    const Material* material_ = nullptr;
    int blend_ = -1, cull_ = -1, decal_ = -1, depthWrite_ = -1, frontFace_ = -1;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace eng
