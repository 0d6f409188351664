/*
 * Keeps triangles in CPU arrays and copies them into GL buffers when the mesh is bound.
 * MarkChanged() raises two independent flags: one makes the next bounds query recompute the
 * sphere, the other makes the next Bind() upload both arrays whole. A new device generation also
 * forces an upload, into freshly made buffers.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GlDevice.h"
#include "engine/render/GlProgram.h"

namespace eng {

Mesh::~Mesh() {
    if (vao_ && generation_ == GlDevice::generation() && GlDevice::isOpen()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

Mesh::SubMesh Mesh::subMesh(int i) const {
    // With no explicit list, one range covers all indices. An index out of range yields an empty
    // range, which MeshPass::Draw skips.
    if (subMeshes.empty()) return SubMesh{0, static_cast<uint32_t>(indices.size())};
    if (i < 0 || i >= static_cast<int>(subMeshes.size())) return SubMesh{};
    return subMeshes[i];
}

void Mesh::EndSubMesh() {
    // Starts where the last range ended: after {0, 36}, a mesh of 60 indices gains {36, 24}.
    uint32_t first = subMeshes.empty() ? 0 : subMeshes.back().firstIndex + subMeshes.back().indexCount;
    subMeshes.push_back(SubMesh{first, static_cast<uint32_t>(indices.size()) - first});
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, bool asNewSubMesh) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A negative determinant means the placement mirrors, which reverses winding. Swapping the
    // last two indices, (0, 1, 2) to (0, 2, 1), restores it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (MeshVertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.f));
        glm::vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        // A normal that comes out almost zero cannot be normalised, so the source normal is kept.
        v.normal = len > 1e-12f ? n / len : v.normal;
        vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    if (asNewSubMesh) EndSubMesh();
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    MarkChanged();
}

void Mesh::MarkChanged() {
    dirty_ = true;
    boundsStale_ = true;
}

const glm::vec3& Mesh::boundsCenter() const {
    UpdateBounds();
    return boundsCenter_;
}

float Mesh::boundsRadius() const {
    UpdateBounds();
    return boundsRadius_;
}

// Centres the sphere on the bounding box and reaches to the farthest vertex, so it holds every
// vertex but need not be the smallest such sphere. Vertices at x = 0 and x = 2 give centre 1 and
// radius 1.
void Mesh::UpdateBounds() const {
    if (!boundsStale_) return;
    boundsStale_ = false;
    if (vertices.empty()) {
        boundsCenter_ = glm::vec3(0.f);
        boundsRadius_ = 0.f;
        return;
    }
    glm::vec3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    boundsCenter_ = (lo + hi) * 0.5f;
    float r2 = 0.f;
    for (const MeshVertex& v : vertices) {
        glm::vec3 d = v.position - boundsCenter_;
        r2 = std::max(r2, glm::dot(d, d));
    }
    boundsRadius_ = std::sqrt(r2);
}

bool Mesh::Bind() {
    if (!GlDevice::isOpen()) return false;
    if (generation_ != GlDevice::generation()) {
        // These names belong to the earlier generation, so they are dropped without deletion and
        // the data is marked for upload again.
        vao_ = vbo_ = ibo_ = 0;
        dirty_ = true;
    }
    if (dirty_) {
        if (!vao_) {
            glGenVertexArrays(1, &vao_);
            glGenBuffers(1, &vbo_);
            glGenBuffers(1, &ibo_);
        }
        generation_ = GlDevice::generation();
        // The vertex array must be bound first: it records the index buffer and the attribute
        // layout, which is why a clean mesh needs only the single bind at the end.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(GlProgram::kPosition);
        glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(GlProgram::kNormal);
        glVertexAttribPointer(GlProgram::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(GlProgram::kUv);
        glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(GlProgram::kColor);
        // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        dirty_ = false;
        return true;
    }
    glBindVertexArray(vao_);
    return true;
}

}  // namespace eng
