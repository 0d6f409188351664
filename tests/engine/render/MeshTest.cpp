/*
 * Checks the geometry that MeshBuilder writes into a Mesh, without opening a device. Closed shapes
 * are measured by signed volume, which tests size and winding at once. The other tests cover
 * appending, bounds, sub-meshes, lines and single box faces, with expected numbers worked out from
 * the sizes passed in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

using namespace eng;

namespace {
// Signed volume by the divergence theorem: positive when every face winds
// clockwise seen from outside (our front faces) in the left-handed frame.
float SignedVolume(const Mesh& m) {
    double v = 0.0;
    // Written as i + 2 < size so that an empty mesh gives 0 without the unsigned size wrapping
    // below zero.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3& a = m.vertices[m.indices[i]].position;
        const glm::vec3& b = m.vertices[m.indices[i + 1]].position;
        const glm::vec3& c = m.vertices[m.indices[i + 2]].position;
        // This is the signed volume of the tetrahedron from the origin to the triangle. For a
        // closed mesh the parts outside the shape cancel, so the origin may lie anywhere.
        v += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
    }
    return static_cast<float>(v);
}
}  // namespace

struct ClosedCase {
    const char* name;
    std::function<void(Mesh&)> build;
    float volume;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClosedCase; it makes failures print the name instead of raw bytes.
void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

class ClosedPrimitive : public testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedPrimitive, EnclosesItsVolumeWithOutwardFaces) {
    auto [name, build, volume] = GetParam();
    Mesh m;
    build(m);
    // Flat facets lie inside the curve they stand for, hence the 6% margin: a 32-sided cylinder
    // holds about 0.6% less than a round one. Inward winding would give the negative volume and
    // fail by far.
    EXPECT_NEAR(SignedVolume(m), volume, volume * 0.06f) << name;
    for (const MeshVertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << name;
}

// The capsule's 2 is its full height: with radius 0.5 it leaves a cylinder of height 1 (0.7854)
// plus two half spheres (0.5236). The mirrored box has a negative scale, yet its volume must come
// out as +2, so its faces have to wind outward after the mirroring.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedPrimitive,
    testing::Values(
        ClosedCase{"box", std::function<void(Mesh&)>([](Mesh& m) { MeshBuilder::AddBox(m, {1.f, 2.f, 3.f}); }), 6.f},
        ClosedCase{"sphere", std::function<void(Mesh&)>([](Mesh& m) { MeshBuilder::AddSphere(m, 1.f, 32, 16); }),
                   4.18879f},
        ClosedCase{"cylinder",
                   std::function<void(Mesh&)>([](Mesh& m) { MeshBuilder::AddCylinder(m, 0.5f, 2.f, 32); }), 1.5708f},
        ClosedCase{"capsule",
                   std::function<void(Mesh&)>([](Mesh& m) { MeshBuilder::AddCapsule(m, 0.5f, 2.f, 32); }),
                   0.7854f + 0.5236f},
        ClosedCase{"mirrored box", std::function<void(Mesh&)>([](Mesh& m) {
                       MeshBuilder::AddBox(m, {1.f, 1.f, 1.f}, glm::scale(glm::mat4(1.f), {-2.f, 1.f, 1.f}));
                   }),
                   2.f}));

TEST(Mesh, AppendPlacesVerticesAndKeepsSubMeshesApart) {
    Mesh merged;
    Mesh part;
    MeshBuilder::AddBox(part, {1.f, 1.f, 1.f});
    merged.Append(part, glm::translate(glm::mat4(1.f), {10.f, 0.f, 0.f}), true);
    merged.Append(part, glm::mat4(1.f), true);
    ASSERT_EQ(merged.subMeshCount(), 2);
    EXPECT_EQ(merged.subMesh(0).firstIndex, 0u);
    EXPECT_EQ(merged.subMesh(1).firstIndex, part.indices.size());
    EXPECT_EQ(merged.subMesh(1).indexCount, part.indices.size());
    // An index past the last sub-mesh yields an empty range.
    EXPECT_EQ(merged.subMesh(7).indexCount, 0u);
    EXPECT_FLOAT_EQ(merged.vertices[0].position.x, part.vertices[0].position.x + 10.f);
    // Appended indices are shifted by the vertices already there, so the second box starts 24
    // higher than in its part.
    EXPECT_EQ(merged.indices[part.indices.size()], part.indices[0] + part.vertices.size());
    // Unit boxes at x = 10 and x = 0 span -0.5 to 10.5: centre 5, half extent 5.5.
    EXPECT_NEAR(merged.boundsCenter().x, 5.f, 1e-5f);
    EXPECT_NEAR(merged.boundsRadius(), glm::length(glm::vec3(5.5f, 0.5f, 0.5f)), 1e-4f);
}

// Bounds once read follow later edits: appends, edits marked changed, clearing.
TEST(Mesh, BoundsFollowEditsAfterTheyWereRead) {
    Mesh mesh;
    MeshBuilder::AddBox(mesh, {2.f, 2.f, 2.f});
    EXPECT_NEAR(mesh.boundsRadius(), std::sqrt(3.f), 1e-5f);
    MeshBuilder::AddBox(mesh, {2.f, 2.f, 2.f}, glm::translate(glm::mat4(1.f), {0.f, 0.f, 8.f}));
    // The boxes now span z from -1 to 9, so the centre moves to 4.
    EXPECT_NEAR(mesh.boundsCenter().z, 4.f, 1e-5f);
    for (MeshVertex& v : mesh.vertices) v.position.y += 3.f;
    // The loop writes to the vertices directly, so the mesh has to be told before its bounds are
    // read again.
    mesh.MarkChanged();
    EXPECT_NEAR(mesh.boundsCenter().y, 3.f, 1e-5f);
    mesh.Clear();
    EXPECT_EQ(mesh.boundsRadius(), 0.f);
    EXPECT_EQ(mesh.boundsCenter(), glm::vec3(0.f));
}

TEST(Mesh, ManyPrimitivesInOneMeshAreOneSubMesh) {
    Mesh court;
    for (int i = 0; i < 50; ++i)
        MeshBuilder::AddBox(court, {0.2f, 0.2f, 0.2f}, glm::translate(glm::mat4(1.f), {float(i), 0.f, 0.f}),
                            glm::vec4(i / 50.f, 0.f, 0.f, 1.f));
    MeshBuilder::AddLine(court, {0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}, 0.05f);
    EXPECT_EQ(court.subMeshCount(), 1);
    EXPECT_EQ(court.triangleCount(), 50 * 12 + 2);
    // A box has 24 vertices, so vertex 240 is the first of box 10, whose red of 0.2 is stored as
    // 51.
    EXPECT_EQ(court.vertices[24 * 10].color.r, static_cast<uint8_t>(std::lround(10 / 50.f * 255)));
}

TEST(Mesh, LineLiesAcrossItsNormalWithItsWidth) {
    Mesh m;
    MeshBuilder::AddLine(m, {0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, 0.1f);
    ASSERT_EQ(m.vertices.size(), 4u);
    for (const MeshVertex& v : m.vertices) {
        EXPECT_FLOAT_EQ(v.position.y, 0.f);
        EXPECT_NEAR(std::abs(v.position.x), 0.05f, 1e-6f);
        EXPECT_EQ(v.normal, glm::vec3(0.f, 1.f, 0.f));
    }
    // A line of no length has no direction, and one along its normal has no sideways direction to
    // widen in; both must add nothing.
    Mesh degenerate;
    MeshBuilder::AddLine(degenerate, {1.f, 1.f, 1.f}, {1.f, 1.f, 1.f}, 0.1f);
    MeshBuilder::AddLine(degenerate, {0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 0.1f);  // along its own normal
    EXPECT_TRUE(degenerate.vertices.empty());
}

// A box asked for some faces gets exactly those, each facing out along its axis.
TEST(Mesh, BoxKeepsOnlyTheFacesAskedFor) {
    const struct {
        uint8_t face;
        glm::vec3 outward;
    } kFaces[] = {{MeshBuilder::kPosZ, {0, 0, 1}}, {MeshBuilder::kNegZ, {0, 0, -1}}, {MeshBuilder::kPosX, {1, 0, 0}},
                  {MeshBuilder::kNegX, {-1, 0, 0}}, {MeshBuilder::kPosY, {0, 1, 0}}, {MeshBuilder::kNegY, {0, -1, 0}}};
    for (const auto& f : kFaces) {
        Mesh box;
        MeshBuilder::AddBox(box, {2.f, 2.f, 2.f}, glm::mat4(1.f), glm::vec4(1.f), f.face);
        ASSERT_EQ(box.triangleCount(), 2) << int(f.face);
        for (const MeshVertex& v : box.vertices) {
            EXPECT_EQ(v.normal, f.outward) << int(f.face);
            // The box is 2 wide, so each face lies 1 from the centre along its outward axis.
            EXPECT_FLOAT_EQ(glm::dot(v.position, f.outward), 1.f) << int(f.face);
        }
    }
    Mesh two;
    // Face flags combine with |, and each face adds two triangles.
    MeshBuilder::AddBox(two, {1.f, 1.f, 1.f}, glm::mat4(1.f), glm::vec4(1.f), MeshBuilder::kNegZ | MeshBuilder::kPosY);
    EXPECT_EQ(two.triangleCount(), 4);
}
