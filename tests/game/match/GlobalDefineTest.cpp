/*
 * Feeds made-up screen sizes and densities into the static fields of eng::Screen and checks what
 * GlobalDefine derives from them: a width class, a scale against an 800 by 480 reference, and a
 * DPI with a fallback. The metrics tests set the screen first and then call Init, since a later
 * Init changes nothing. The remaining tests check constants and the conversion of screen points
 * through a camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/match/GlobalDefine.h"

using game::GlobalDefine;

namespace {
void SetScreen(int w, int h, float dpi = 0.f) {
    eng::Screen::width = w;
    eng::Screen::height = h;
    eng::Screen::dpi = dpi;
}
}  // namespace

// Puts the shared screen back to 800 by 480 with dpi 0 after each test. GlobalDefine's own statics
// are not reset here.
class ScreenMetrics : public testing::Test {
protected:
    void TearDown() override { SetScreen(800, 480); }
};

struct WidthCase {
    int width;
    GlobalDefine::screenArea area;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.width << " wide"; }
class ScreenClass : public ScreenMetrics, public testing::WithParamInterface<WidthCase> {};

TEST_P(ScreenClass, FollowsTheWidth) {
    SetScreen(GetParam().width, 480);
    GlobalDefine::Init();
    EXPECT_EQ(GlobalDefine::currentScreenArea, GetParam().area);
}

// The cases sit on both sides of each limit: 750 to 850 inclusive counts as equal800, while 749
// and 851 are the first widths outside it.
INSTANTIATE_TEST_SUITE_P(Widths, ScreenClass,
                         testing::Values(WidthCase{851, GlobalDefine::largeThan800},
                                         WidthCase{850, GlobalDefine::equal800}, WidthCase{800, GlobalDefine::equal800},
                                         WidthCase{750, GlobalDefine::equal800},
                                         WidthCase{749, GlobalDefine::smallThan800},
                                         WidthCase{2400, GlobalDefine::largeThan800}));

TEST_F(ScreenMetrics, ScaleIsTheScreenOverTheReference) {
    EXPECT_FALSE(GlobalDefine::initPara);
    EXPECT_EQ(GlobalDefine::screenScale, glm::vec2(0.f, 0.f));
    SetScreen(1200, 720);
    GlobalDefine::Init();
    EXPECT_TRUE(GlobalDefine::initPara);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleX, 1.5f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleY, 1.5f);
    EXPECT_EQ(GlobalDefine::screenScale, glm::vec2(GlobalDefine::screenScaleX, GlobalDefine::screenScaleY));
}

// The first Init gives 1280 / 800 = 1.6 and 720 / 480 = 1.5. Had the second one recomputed, 640 by
// 360 would give smallThan800, 0.8 and 0.75.
TEST_F(ScreenMetrics, ASecondInitKeepsTheFirstMetrics) {
    SetScreen(1280, 720);
    GlobalDefine::Init();
    SetScreen(640, 360);
    GlobalDefine::Init();
    EXPECT_EQ(GlobalDefine::currentScreenArea, GlobalDefine::largeThan800);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleX, 1.6f);
    EXPECT_FLOAT_EQ(GlobalDefine::screenScaleY, 1.5f);
    EXPECT_TRUE(GlobalDefine::initPara);
}

struct DpiCase {
    float reported;
    float expected;
};
void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.reported << " dpi"; }
class Density : public ScreenMetrics, public testing::WithParamInterface<DpiCase> {};

TEST_P(Density, FallsBackWhenTheScreenReportsNone) {
    SetScreen(800, 480, GetParam().reported);
    EXPECT_FLOAT_EQ(GlobalDefine::GetDPI(), GetParam().expected);
}

// NaN fails every ordered comparison, so a check for dpi <= 0 alone would let it through; infinity
// would pass that check too.
INSTANTIATE_TEST_SUITE_P(Reported, Density,
                         testing::Values(DpiCase{0.f, 235.3703f}, DpiCase{160.f, 160.f}, DpiCase{480.5f, 480.5f},
                                         // Nonsense from a platform must not reach swipe lengths.
                                         DpiCase{-96.f, 235.3703f},
                                         DpiCase{std::numeric_limits<float>::quiet_NaN(), 235.3703f},
                                         DpiCase{std::numeric_limits<float>::infinity(), 235.3703f}));

TEST(GlobalDefineConstants, CountTheGamesTables) {
    EXPECT_EQ(GlobalDefine::AI_NUMBER, 32);
    EXPECT_EQ(GlobalDefine::MAN_LIMB, 11);
    EXPECT_EQ(GlobalDefine::GIRL_LIMB, 7);
    EXPECT_EQ(GlobalDefine::worldTourNumber, 14);
    EXPECT_EQ(GlobalDefine::NOT, -1);
    EXPECT_FLOAT_EQ(GlobalDefine::timeScaleSpeed, 1.2f);
    EXPECT_EQ(GlobalDefine::currentScreenArea, GlobalDefine::equal800);
}

TEST_F(ScreenMetrics, ScreenPointsBecomeWorldPointsOfTheCamera) {
    eng::GameObject* o = eng::GameObject::Create("cam");
    o->transform.SetPosition({0.f, 2.f, 5.f});
    auto* cam = o->AddComponent<eng::Camera>();
    // The middle pixel lies on the camera's axis, so depth 10 from a camera at (0, 2, 5) must land
    // at (0, 2, 15).
    const glm::vec3 centre{cam->pixelWidth() / 2.f, cam->pixelHeight() / 2.f, 10.f};
    glm::vec3 world = GlobalDefine::SetWorldToScreenPoint(cam, centre);
    EXPECT_NEAR(world.x, 0.f, 1e-4f);
    EXPECT_NEAR(world.y, 2.f, 1e-4f);
    EXPECT_NEAR(world.z, 15.f, 1e-4f);  // the camera looks along +z
    glm::vec3 back = cam->WorldToScreenPoint(GlobalDefine::SetWorldToScreenPoint(cam, {100.f, 50.f, 7.f}));
    EXPECT_NEAR(back.x, 100.f, 1e-2f);
    EXPECT_NEAR(back.y, 50.f, 1e-2f);
    EXPECT_NEAR(back.z, 7.f, 1e-3f);
    // A null camera gives the zero vector instead of being dereferenced.
    EXPECT_EQ(GlobalDefine::SetWorldToScreenPoint(nullptr, centre), glm::vec3(0.f));
}
