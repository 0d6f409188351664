/*
 * Builds a small tree of boxes with a MeshCombine on its root, runs a frame, and checks that the
 * root's renderer now holds the geometry and materials of all parts while the parts stop drawing.
 * The last test renders the result to an offscreen GL surface, counts the draw calls and reads
 * back a pixel.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <GLES3/gl3.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/match/MeshCombine.h"
#include "support/Frames.h"

using namespace eng;

namespace {
// A root at z = 10 with one box 3 m to each side. The materials are member initializers, so they
// exist before the constructor body uses them, and MeshCombine is added last, when all parts are
// in place.
struct Stand {
    GameObject* root;
    MeshRenderer* own;
    MeshRenderer* left;
    MeshRenderer* right;
    std::shared_ptr<Material> grey = Material::Make(glm::vec4(0.5f));
    // Unlit, so the pixel read back in the drawing test is pure red whatever the lighting.
    std::shared_ptr<Material> red = Material::Make(glm::vec4(1.f, 0.f, 0.f, 1.f), nullptr, Material::Shading::Unlit);

    explicit Stand(bool withOwnRenderer) {
        root = GameObject::Create("stand");
        root->transform.localPosition = {0.f, 0.f, 10.f};
        own = withOwnRenderer ? root->AddComponent<MeshRenderer>(MeshBuilder::Box({1.f, 1.f, 1.f}), grey) : nullptr;
        left = Part("left", {-3.f, 0.f, 0.f}, grey);
        right = Part("right", {3.f, 0.f, 0.f}, red);
        root->AddComponent<game::MeshCombine>();
    }
    MeshRenderer* Part(const char* name, const glm::vec3& at, std::shared_ptr<Material> m) {
        auto* o = GameObject::Create(name, root);
        o->transform.localPosition = at;
        return o->AddComponent<MeshRenderer>(MeshBuilder::Box({1.f, 1.f, 1.f}), std::move(m));
    }
};
}  // namespace

TEST(MeshCombine, MergesEveryPartIntoSubMeshesOnTheObjectInPlace) {
    Stand s(true);
    test::RunFrames(1);
    MeshRenderer* merged = s.root->GetComponent<MeshRenderer>();
    ASSERT_EQ(merged, s.own);
    // One sub-mesh per part, in the order own, left, right; the equal grey materials are not
    // joined at this stage.
    ASSERT_EQ(merged->mesh->subMeshCount(), 3);
    EXPECT_EQ(merged->materials, (std::vector{s.grey, s.grey, s.red}));
    // The right part's vertices sit 3 m to the right, as the part did.
    const Mesh::SubMesh third = merged->mesh->subMesh(2);
    float x = merged->mesh->vertices[merged->mesh->indices[third.firstIndex]].position.x;
    // A unit box centred at 3 has its vertices at 2.5 or 3.5, both 0.5 away. Without the part's
    // offset the distance would be 2.5 or 3.5.
    EXPECT_NEAR(std::abs(x - 3.f), 0.5f, 1e-5f);
    // Parts are active again but no longer draw themselves.
    EXPECT_TRUE(s.left->gameObject().activeSelf());
    EXPECT_TRUE(s.right->gameObject().activeInHierarchy());
    EXPECT_FALSE(s.left->enabled());
    EXPECT_FALSE(s.right->enabled());
    EXPECT_TRUE(s.root->activeSelf());
}

TEST(MeshCombine, AnObjectWithoutAMeshOfItsOwnGetsOne) {
    Stand s(false);
    test::RunFrames(1);
    MeshRenderer* merged = s.root->GetComponent<MeshRenderer>();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->mesh->subMeshCount(), 2);
    EXPECT_FALSE(s.left->enabled());
}

TEST(MeshCombine, DrawsOnceWithNeighbouringMaterialsJoined) {
    GlDevice::Options options;
    options.width = 160;
    options.height = 96;
    options.offscreen = true;
    if (!GlDevice::Open(options)) GTEST_SKIP() << "no offscreen GL ES 3.0";
    RenderSystem::Instance();
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    Stand s(true);
    test::RunFrames(2);
    EXPECT_EQ(RenderSystem::Instance().lastFrame().drawCalls, 2);  // grey + grey joined, red
    // The centre of the right box's near face: x = 0 + 3, z = 10 - 0.5.
    glm::vec3 p = cam->WorldToScreenPoint({3.f, 0.f, 9.5f});
    uint8_t pixel[4];
    glReadPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    // The objects go first, while the GL context they drew with is still open.
    World::Instance().Clear();
    GlDevice::Close();
}
