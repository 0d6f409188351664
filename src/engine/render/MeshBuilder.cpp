/*
 * Generates primitive shapes as triangles and adds them to a caller's mesh. Each Add function
 * creates a short-lived Builder, which collects vertices and indices in a local mesh; when it goes
 * out of scope, its destructor appends them all, transformed by the placement matrix. Flat shapes
 * are made of rectangles, while round ones sweep a profile of rings about the y axis. Winding is
 * settled per triangle from an outward direction, so the shape code need not track vertex order.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Image.h"

namespace eng {
namespace {

glm::u8vec4 ToColor(const glm::vec4& c) {
    return {Image::ToByte(c.r), Image::ToByte(c.g), Image::ToByte(c.b), Image::ToByte(c.a)};
}

// Adds vertices and triangles in the mesh's own frame, then places them.
class Builder {
public:
    Builder(Mesh& mesh, const glm::mat4& place, const glm::vec4& color) : mesh_(mesh), place_(place), color_(ToColor(color)) {}
    // The target mesh changes only here. The indices join its open range, so a mesh that already
    // lists sub-meshes needs EndSubMesh() before the new triangles belong to one.
    ~Builder() { mesh_.Append(local_, place_, false); }

    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        local_.vertices.push_back(MeshVertex{p, n, uv, color_});
        return static_cast<uint32_t>(local_.vertices.size() - 1);
    }
    // A triangle turned so that its front (clockwise from outside) faces `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
        const glm::vec3& pa = local_.vertices[a].position;
        glm::vec3 n = glm::cross(local_.vertices[b].position - pa, local_.vertices[c].position - pa);
        // An order is clockwise from outside when this cross product points outward. For (0,0,0),
        // (0,1,0), (1,0,0) it points along -z, so the order stays for outward -z and is swapped
        // for +z.
        if (glm::dot(n, outward) < 0.f) std::swap(b, c);
        local_.indices.insert(local_.indices.end(), {a, b, c});
    }
    // A rectangle facing `normal` with `up` along its height.
    void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float halfWidth, float halfHeight,
              const glm::vec2& uvScale = glm::vec2(1.f)) {
        // This is the right-hand side for someone looking at the front of the face: normal -z with
        // up +y gives +x. Both vectors must be unit length and perpendicular, or the rectangle
        // changes size.
        glm::vec3 right = glm::cross(normal, up);
        uint32_t bl = Vertex(center - right * halfWidth - up * halfHeight, normal, {0.f, 0.f});
        uint32_t tl = Vertex(center - right * halfWidth + up * halfHeight, normal, {0.f, uvScale.y});
        uint32_t tr = Vertex(center + right * halfWidth + up * halfHeight, normal, uvScale);
        uint32_t br = Vertex(center + right * halfWidth - up * halfHeight, normal, {uvScale.x, 0.f});
        Triangle(bl, tl, tr, normal);
        Triangle(bl, tr, br, normal);
    }
    // A smooth band of rings: ring(i) gives the centre height and radius of ring i,
    // normal(i, dir) the normal at a rim point.
    template <class Ring, class Normal>
    void Revolve(int segments, int rings, Ring ring, Normal normal) {
        segments = std::max(segments, 3);
        const uint32_t first = static_cast<uint32_t>(local_.vertices.size());
        for (int i = 0; i <= rings; ++i) {
            auto [y, r] = ring(i);
            // Each ring has segments + 1 vertices: the last repeats the first position with u = 1
            // instead of 0, so the texture does not run backwards across the seam.
            for (int s = 0; s <= segments; ++s) {
                float a = glm::two_pi<float>() * s / segments;
                glm::vec3 dir(std::cos(a), 0.f, std::sin(a));
                Vertex(glm::vec3(dir.x * r, y, dir.z * r), normal(i, dir),
                       {static_cast<float>(s) / segments, static_cast<float>(i) / std::max(rings, 1)});
            }
        }
        const uint32_t row = static_cast<uint32_t>(segments + 1);
        for (int i = 0; i < rings; ++i) {
            for (int s = 0; s < segments; ++s) {
                // Corners of one cell: a and b on the lower ring, c and d above them. With first =
                // 0 and 4 segments, row is 5, and cell i = 1, s = 2 has corners 7, 8, 12 and 13.
                uint32_t a = first + i * row + s, b = a + 1, c = a + row, d = c + 1;
                // The normals of opposite corners together give the outward direction; if they
                // cancel, the corner's position serves instead.
                glm::vec3 out = local_.vertices[a].normal + local_.vertices[d].normal;
                if (glm::dot(out, out) < 1e-12f) out = local_.vertices[a].position;
                // On a ring of radius zero, such as the sphere's bottom one, neighbouring points
                // coincide. The triangle on that edge would have no area, so it is left out.
                if (local_.vertices[a].position != local_.vertices[b].position) Triangle(a, b, d, out);
                if (local_.vertices[c].position != local_.vertices[d].position) Triangle(a, d, c, out);
            }
        }
    }
    void Disc(float y, float radius, int segments, const glm::vec3& normal) {
        segments = std::max(segments, 3);
        uint32_t centre = Vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(local_.vertices.size());
        for (int s = 0; s < segments; ++s) {
            float a = glm::two_pi<float>() * s / segments;
            Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, normal,
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        // The rim wraps with the modulo instead of repeating a vertex, since texture coordinates
        // follow the position and have no seam. With 12 segments the last triangle joins rim
        // points 11 and 0.
        for (int s = 0; s < segments; ++s)
            Triangle(centre, first + s, first + (s + 1) % segments, normal);
    }

private:
    Mesh& mesh_;
    glm::mat4 place_;
    glm::u8vec4 color_;
    Mesh local_;
};

}  // namespace

void MeshBuilder::AddBox(Mesh& mesh, const glm::vec3& size, const glm::mat4& place, const glm::vec4& color,
                         uint8_t faces) {
    Builder b(mesh, place, color);
    // For size (2, 4, 6) this is (1, 2, 3): the +x face sits at x = 1 with half width 3 along z
    // and half height 2. Each face has its own four vertices, so edges stay sharp and a full box
    // has 24.
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    if (faces & kPosZ) b.Face(Z * h.z, Z, Y, h.x, h.y);
    if (faces & kNegZ) b.Face(-Z * h.z, -Z, Y, h.x, h.y);
    if (faces & kPosX) b.Face(X * h.x, X, Y, h.z, h.y);
    if (faces & kNegX) b.Face(-X * h.x, -X, Y, h.z, h.y);
    // Here y is the normal and cannot also be the up direction, as their cross product would be
    // zero, so z takes its place.
    if (faces & kPosY) b.Face(Y * h.y, Y, Z, h.x, h.z);
    if (faces & kNegY) b.Face(-Y * h.y, -Y, Z, h.x, h.z);
}

void MeshBuilder::AddSphere(Mesh& mesh, float radius, int segments, int rings, const glm::mat4& place,
                            const glm::vec4& color) {
    Builder b(mesh, place, color);
    // At least two rings are needed to have one between the poles; a single band would join two
    // points.
    rings = std::max(rings, 2);
    b.Revolve(
        segments, rings,
        [&](int i) {
            // phi runs from 0 at the bottom pole to pi at the top. With 10 rings, ring 5 is the
            // equator: height 0 and full radius.
            float phi = glm::pi<float>() * i / rings;
            return std::pair{-std::cos(phi) * radius, std::sin(phi) * radius};
        },
        [&](int i, const glm::vec3& dir) {
            float phi = glm::pi<float>() * i / rings;
            return glm::vec3(dir.x * std::sin(phi), -std::cos(phi), dir.z * std::sin(phi));
        });
}

void MeshBuilder::AddCapsule(Mesh& mesh, float radius, float height, int segments, const glm::mat4& place,
                             const glm::vec4& color) {
    Builder b(mesh, place, color);
    // Distance from the middle to each cap's centre: radius 0.5 and height 2 give 0.5. A height
    // below twice the radius gives 0, which leaves a sphere of that radius.
    const float half = std::max(height * 0.5f - radius, 0.f);
    const int capRings = std::max(segments / 4, 2);
    // Rings 0..capRings: bottom cap; capRings+1..2*capRings+1: top cap.
    auto angle = [&](int i) {
        // The equator angle is used twice, once per cap, and the band between those two rings is
        // the straight side. With 3 cap rings, rings 3 and 4 are both at 90 degrees and ring 7 is
        // at 180.
        int k = i <= capRings ? i : i - 1;
        return glm::pi<float>() * k / (2 * capRings);
    };
    b.Revolve(
        segments, 2 * capRings + 1,
        [&](int i) {
            float phi = angle(i);
            float y = -std::cos(phi) * radius + (i <= capRings ? -half : half);
            return std::pair{y, std::sin(phi) * radius};
        },
        [&](int i, const glm::vec3& dir) {
            float phi = angle(i);
            return glm::vec3(dir.x * std::sin(phi), -std::cos(phi), dir.z * std::sin(phi));
        });
}

void MeshBuilder::AddCylinder(Mesh& mesh, float radius, float height, int segments, const glm::mat4& place,
                              const glm::vec4& color) {
    Builder b(mesh, place, color);
    const float half = height * 0.5f;
    b.Revolve(
        segments, 1, [&](int i) { return std::pair{i == 0 ? -half : half, radius}; },
        [](int, const glm::vec3& dir) { return dir; });
    // The caps have their own rim vertices with vertical normals, apart from the side's radial
    // ones, so lighting shows a hard edge.
    b.Disc(half, radius, segments, {0.f, 1.f, 0.f});
    b.Disc(-half, radius, segments, {0.f, -1.f, 0.f});
}

void MeshBuilder::AddPlane(Mesh& mesh, float width, float depth, const glm::mat4& place, const glm::vec4& color,
                           const glm::vec2& uvScale) {
    Builder b(mesh, place, color);
    b.Face(glm::vec3(0.f), {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, width * 0.5f, depth * 0.5f, uvScale);
}

void MeshBuilder::AddQuad(Mesh& mesh, float width, float height, const glm::mat4& place, const glm::vec4& color) {
    Builder b(mesh, place, color);
    b.Face(glm::vec3(0.f), {0.f, 0.f, -1.f}, {0.f, 1.f, 0.f}, width * 0.5f, height * 0.5f);
}

void MeshBuilder::AddLine(Mesh& mesh, const glm::vec3& from, const glm::vec3& to, float width,
                          const glm::vec3& normal, const glm::vec4& color) {
    glm::vec3 along = to - from;
    float length = glm::length(along);
    if (length < 1e-6f || !(width > 0.f)) return;
    along /= length;
    // Removes the part of the normal that runs along the line, leaving the quad perpendicular to
    // it. A line along (0.6, 0.8, 0) with normal up gives (-0.48, 0.36, 0), normalised to (-0.8,
    // 0.6, 0).
    glm::vec3 n = normal - along * glm::dot(normal, along);
    // A normal parallel to the line leaves no facing direction, so nothing is drawn.
    if (glm::dot(n, n) < 1e-12f) return;
    n = glm::normalize(n);
    Builder b(mesh, glm::mat4(1.f), color);
    b.Face((from + to) * 0.5f, n, along, width * 0.5f, length * 0.5f);
}

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size, const glm::vec4& color) {
    auto m = std::make_shared<Mesh>();
    AddBox(*m, size, glm::mat4(1.f), color);
    return m;
}
std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    AddSphere(*m, radius, segments, rings);
    return m;
}
std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    AddCapsule(*m, radius, height, segments);
    return m;
}
std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    AddCylinder(*m, radius, height, segments);
    return m;
}
std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, const glm::vec2& uvScale) {
    auto m = std::make_shared<Mesh>();
    AddPlane(*m, width, depth, glm::mat4(1.f), glm::vec4(1.f), uvScale);
    return m;
}
std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    AddQuad(*m, width, height);
    return m;
}

}  // namespace eng
