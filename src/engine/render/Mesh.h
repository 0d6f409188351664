#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
    glm::u8vec4 color{255, 255, 255, 255};
};

// Triangles with per-vertex normals, texture coordinates and colours, split
// into sub-meshes that each take one material of the MeshRenderer. Front faces
// wind clockwise as seen from outside (left-handed frame). Edit the arrays,
// then call MarkChanged() so bounds and the GL copy follow; the bounds are
// worked out when next asked for, so building a mesh piece by piece stays
// linear in its size.
class Mesh {
public:
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Empty means one sub-mesh over every index.
    std::vector<SubMesh> subMeshes;

    Mesh() = default;
    Mesh(const Mesh& other) : name(other.name), vertices(other.vertices), indices(other.indices), subMeshes(other.subMeshes) {}
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    int subMeshCount() const { return subMeshes.empty() ? (indices.empty() ? 0 : 1) : static_cast<int>(subMeshes.size()); }
    SubMesh subMesh(int i) const;
    // Closes the indices added since the last sub-mesh into a new sub-mesh.
    void EndSubMesh();
    // Appends another mesh placed by `transform` (mirroring placements keep the
    // faces outward), into the current sub-mesh or as a new one.
    void Append(const Mesh& other, const glm::mat4& transform, bool asNewSubMesh);
    void Clear();
    void MarkChanged();

    // Bounding sphere in the mesh's own frame.
    const glm::vec3& boundsCenter() const;
    float boundsRadius() const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Binds the vertex array, uploading first when needed; false without a device.
    bool Bind();

private:
    void UpdateBounds() const;

    mutable glm::vec3 boundsCenter_{0.f};
    mutable float boundsRadius_ = 0.f;
    mutable bool boundsStale_ = true;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint32_t generation_ = 0;
    bool dirty_ = true;
};

}  // namespace eng
