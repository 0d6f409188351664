/*
 * Renders closed primitives and reads pixels back to check that they are visible and shaded. The
 * first suite pairs each primitive with each viewpoint by index into two tables; the Shading tests
 * then look at sunlight and at a mirrored transform.
 */
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"

using namespace eng;

namespace {
// Holds a builder rather than a mesh, so the mesh is made inside the running test and not during
// static initialisation.
struct Primitive {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
};
const Primitive kPrimitives[] = {
    {"Box", [] { return MeshBuilder::Box({1.f, 1.f, 1.f}); }},
    {"Sphere", [] { return MeshBuilder::Sphere(0.6f); }},
    {"Capsule", [] { return MeshBuilder::Capsule(0.4f, 1.4f); }},
    {"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 1.f); }},
};
// The 0.01 keeps the views from above and below off the exact vertical, where looking along the up
// axis leaves no sideways direction. Test names carry the index, so new views belong at the end.
const glm::vec3 kViews[] = {{0, 0, -4}, {0, 0, 4}, {4, 0, 0}, {-4, 0, 0}, {0.01f, 4, 0}, {0.01f, -4, 0}, {3, 2.5f, -3}};
}  // namespace

// Every face of a closed primitive winds outward: seen from any side, with
// back faces culled, its colour covers the middle of the picture.
class PrimitiveFromEverySide : public test::RenderTest,
                               public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PrimitiveFromEverySide, CoversTheCentre) {
    auto [which, view] = GetParam();
    const glm::vec4 orange(1.f, 0.5f, 0.f, 1.f);
    MakeRenderer("shape", kPrimitives[which].make(), Unlit(orange));
    Camera* camera = MakeCamera(kViews[view]);
    camera->clearFlags = Camera::Clear::SolidColor;
    camera->backgroundColor = glm::vec4(0.f, 0.f, 1.f, 1.f);
    Draw();
    EXPECT_TRUE(test::SameColor(Pixel(kWidth / 2, kHeight / 2), orange)) << kPrimitives[which].name;
    // The corner must still show the background, so orange in the middle comes from the shape and
    // not from a filled picture.
    EXPECT_TRUE(test::SameColor(Pixel(2, 2), glm::vec4(0.f, 0.f, 1.f, 1.f))) << kPrimitives[which].name;
}

// Range excludes its end, so 0 to 3 picks the four primitives. The 4 is written by hand and has to
// grow with kPrimitives, while the views are counted by std::size.
INSTANTIATE_TEST_SUITE_P(Views, PrimitiveFromEverySide,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, int(std::size(kViews)))),
                         [](const auto& info) {
                             return std::string(kPrimitives[std::get<0>(info.param)].name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

class Shading : public test::RenderTest {};

TEST_F(Shading, LitFacesAreDarkerAwayFromTheSun) {
    RenderSettings::sunDirection = glm::vec3(0.f, -1.f, 0.f);
    MakeRenderer("box", MeshBuilder::Box({2.f, 2.f, 2.f}), Material::Make(glm::vec4(1.f)));
    MakeCamera({0.f, 3.f, -3.f});
    Draw();
    // The line of sight to the origin meets the box at (0, 1, -1), the edge between top and front.
    // Rows count upward, so +12 lands on the top and -12 on the front.
    glm::vec3 top = Pixel(kWidth / 2, kHeight / 2 + 12);
    glm::vec3 side = Pixel(kWidth / 2, kHeight / 2 - 12);
    EXPECT_GT(top.g, side.g + 0.2f);
}

TEST_F(Shading, MirroredPlacementStaysVisible) {
    auto* r = MakeRenderer("box", MeshBuilder::Box({1.f, 1.f, 1.f}), Unlit(glm::vec4(0.f, 1.f, 0.f, 1.f)));
    r->transform().localScale = glm::vec3(-1.f, 1.f, 1.f);
    MakeCamera({0.f, 0.f, -4.f});
    Draw();
    EXPECT_TRUE(test::SameColor(Pixel(kWidth / 2, kHeight / 2), glm::vec4(0.f, 1.f, 0.f, 1.f)));
}
