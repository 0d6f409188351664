/*
 * Checks the time and normal that a swept sphere reports at its first touch with a flat box,
 * against numbers worked out by hand. Each table row supplies a start, a velocity, a radius and a
 * time limit, and one parameterized body runs them all against the same floor. A separate test
 * turns the plane to show that the normal follows its rotation.
 */
#include <gtest/gtest.h>

#include "engine/physics/SweepTest.h"

namespace {

struct SweepCase {
    const char* name;
    glm::vec3 start, velocity;
    float radius, maxTime;
    bool hit;
    float time;
    glm::vec3 normal;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SweepSphereBoxTable : public testing::TestWithParam<SweepCase> {};

TEST_P(SweepSphereBoxTable, FindsTheFirstTouch) {
    const SweepCase& c = GetParam();
    // A plane 10 x 10 at y = 0.
    eng::OrientedBox floor{{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}, {5.f, 0.f, 5.f}};
    eng::SweepHit h = eng::SweepSphereBox(c.start, c.velocity, c.radius, c.maxTime, floor);
    ASSERT_EQ(h.hit, c.hit);
    // On a miss the row's time and normal are only fillers.
    if (!c.hit) return;
    EXPECT_NEAR(h.time, c.time, 1e-6f);
    EXPECT_NEAR(h.normal.x, c.normal.x, 1e-6f);
    EXPECT_NEAR(h.normal.y, c.normal.y, 1e-6f);
    EXPECT_NEAR(h.normal.z, c.normal.z, 1e-6f);
}

// In FallingWithRadius the centre falls only from 1 to 0.5 at speed 10, so the touch comes at
// 0.05. Oblique loses height 1 at speed 5, giving 0.2 at x = 4, still inside the half extent of 5.
INSTANTIATE_TEST_SUITE_P(
    Floor, SweepSphereBoxTable,
    testing::Values(SweepCase{"Falling", {0, 1, 0}, {0, -10, 0}, 0.f, 1.f, true, 0.1f, {0, 1, 0}},
                    SweepCase{"FallingWithRadius", {0, 1, 0}, {0, -10, 0}, 0.5f, 1.f, true, 0.05f, {0, 1, 0}},
                    SweepCase{"Oblique", {0, 1, 0}, {20, -5, 0}, 0.f, 1.f, true, 0.2f, {0, 1, 0}},
                    SweepCase{"TooShort", {0, 1, 0}, {0, -10, 0}, 0.f, 0.05f, false, 0.f, {}},
                    SweepCase{"MovingAway", {0, 1, 0}, {0, 10, 0}, 0.f, 1.f, false, 0.f, {}},
                    SweepCase{"FromBelow", {0, -1, 0}, {0, 10, 0}, 0.f, 1.f, true, 0.1f, {0, -1, 0}},
                    SweepCase{"BesideThePlane", {6, 1, 0}, {0, -10, 0}, 0.f, 1.f, false, 0.f, {}},
                    SweepCase{"RestingAndPressedIn", {0, 0.1f, 0}, {1, -0.2f, 0}, 0.1f, 1.f, true, 0.f, {0, 1, 0}},
                    SweepCase{"RestingAndLeaving", {0, 0.1f, 0}, {1, 0.2f, 0}, 0.1f, 1.f, false, 0.f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweepSphereBox, RotatedPlaneFacesAlongItsNormal) {
    // A vertical plane across z = 13 (the plane's own y axis turned onto z).
    eng::OrientedBox net{{0.f, 0.5f, 13.f}, glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)), {5.f, 0.f, 0.5f}};
    // One unit of travel at speed 50 takes 0.02, exactly the time limit, so a touch at the very
    // end still counts.
    eng::SweepHit h = eng::SweepSphereBox({0.f, 0.5f, 14.f}, {0.f, 0.f, -50.f}, 0.f, 0.02f, net);
    ASSERT_TRUE(h.hit);
    EXPECT_NEAR(h.time, 0.02f, 1e-6f);
    EXPECT_NEAR(std::fabs(h.normal.z), 1.f, 1e-5f);
    EXPECT_GT(h.normal.z, 0.f);
}

}  // namespace
