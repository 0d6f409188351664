#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace eng {

// Primitives, each added to a mesh placed by a matrix and tinted by a vertex
// colour, so a whole static set (a court with its lines, stands and crowd) can
// be one mesh and one draw call. Sizes are in metres; every primitive is
// centred on its origin; round ones stand along y.
class MeshBuilder {
public:
    // The faces of a box by the axis they face, so that a box seen from known
    // sides (a crowd seen from the court) can leave out the faces never seen.
    enum BoxFace : uint8_t {
        kPosZ = 1, kNegZ = 2, kPosX = 4, kNegX = 8, kPosY = 16, kNegY = 32,
        kAllFaces = kPosZ | kNegZ | kPosX | kNegX | kPosY | kNegY
    };
    static void AddBox(Mesh& mesh, const glm::vec3& size, const glm::mat4& place = glm::mat4(1.f),
                       const glm::vec4& color = glm::vec4(1.f), uint8_t faces = kAllFaces);
    static void AddSphere(Mesh& mesh, float radius, int segments = 16, int rings = 10,
                          const glm::mat4& place = glm::mat4(1.f), const glm::vec4& color = glm::vec4(1.f));
    // A cylinder with half-spheres at its ends; `height` is the whole length.
    static void AddCapsule(Mesh& mesh, float radius, float height, int segments = 12,
                           const glm::mat4& place = glm::mat4(1.f), const glm::vec4& color = glm::vec4(1.f));
    static void AddCylinder(Mesh& mesh, float radius, float height, int segments = 12,
                            const glm::mat4& place = glm::mat4(1.f), const glm::vec4& color = glm::vec4(1.f));
    // A flat rectangle in the xz plane facing +y, texture coordinates 0..uvScale.
    static void AddPlane(Mesh& mesh, float width, float depth, const glm::mat4& place = glm::mat4(1.f),
                         const glm::vec4& color = glm::vec4(1.f), const glm::vec2& uvScale = glm::vec2(1.f));
    // A rectangle in the xy plane facing -z (towards a camera looking along +z).
    static void AddQuad(Mesh& mesh, float width, float height, const glm::mat4& place = glm::mat4(1.f),
                        const glm::vec4& color = glm::vec4(1.f));
    // A line drawn as a thin quad from `from` to `to`, lying flat across `normal`
    // (court lines: normal = up).
    static void AddLine(Mesh& mesh, const glm::vec3& from, const glm::vec3& to, float width,
                        const glm::vec3& normal = glm::vec3(0.f, 1.f, 0.f), const glm::vec4& color = glm::vec4(1.f));

    // Single-primitive meshes.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec4& color = glm::vec4(1.f));
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 12);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 12);
    static std::shared_ptr<Mesh> Plane(float width, float depth, const glm::vec2& uvScale = glm::vec2(1.f));
    static std::shared_ptr<Mesh> Quad(float width, float height);
};

}  // namespace eng
