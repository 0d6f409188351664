/*
 * Checks that applying a court surface writes its values into the floor collider and the game's
 * static settings, and that a dropped ball then rebounds by them. The first test compares a table
 * of kinds with what Apply leaves behind; the second goes through the physics step and reads the
 * velocity recorded at contact.
 */
#include "CourtFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/physics/CourtSurface.h"
#include "game/physics/PhysicsCalculate.h"

namespace game {
namespace {

class Surface : public test_support::CourtFixture {};

TEST_F(Surface, EachKindWritesItsValues) {
    struct Case {
        int kind;
        float bounce, topspin, serveX, afterLand, bounceForceY, hitLength;
    } cases[] = {{0, 0.65f, 0.35f, 0.1f, 1.1f, -180.f, 0.7f},
                 {1, 0.55f, 0.25f, 0.07f, 1.1f, -220.f, 0.8f},
                 {2, 0.8f, 0.5f, 0.15f, 1.2f, -140.f, 0.6f},
                 {3, 0.65f, 0.35f, 0.1f, 1.1f, -180.f, 0.7f}};
    // Looked up once before the loop: Apply is expected to change this same collider in place.
    auto* floor = eng::Find("Ground")->GetComponent<eng::BoxCollider>();
    for (const Case& c : cases) {
        CourtSurface::Apply(c.kind);
        EXPECT_FLOAT_EQ(floor->bounciness, c.bounce) << c.kind;
        EXPECT_FLOAT_EQ(PhysicsCalculate::groundMaterialBounce, c.bounce) << c.kind;
        EXPECT_FLOAT_EQ(GroundCollisionPlane001::topspinSubRadio, c.topspin) << c.kind;
        EXPECT_FLOAT_EQ(GroundCollisionPlane001::serveSubRadioX, c.serveX) << c.kind;
        EXPECT_FLOAT_EQ(TennisSpace::game_hit_fail_high.afterLandBestHitHigh, c.afterLand) << c.kind;
        EXPECT_FLOAT_EQ(GameControl::bounceForce.y, c.bounceForceY) << c.kind;
        EXPECT_FLOAT_EQ(GameLogic::hitLengthNotServe, c.hitLength) << c.kind;
    }
    // An unknown kind leaves everything as it is.
    CourtSurface::Apply(7);
    // Still the value of kind 3, the last row applied in the loop.
    EXPECT_FLOAT_EQ(floor->bounciness, 0.65f);
    EXPECT_EQ(CourtSurface::ForKind(-1), nullptr);
}

TEST_F(Surface, BallBouncesWithTheMeanOfBallAndFloor) {
    // The surface's 0.8 and the ball's 1 have a mean of 0.9, so an impact at about 6.26 m/s leaves
    // at about 5.63. Multiplying the two would give about 5.01, well outside the tolerance.
    CourtSurface::Apply(2);
    GroundCollisionPlane001::collisionEnbale = true;
    GameControl::gameOver = false;
    Place({0.f, 2.f, 20.f}, {0.f, 0.f, 0.f});
    RunUntilLineCalls(1);
    // Stops here if no contact came in time, because the velocity read below is static and would
    // not belong to this drop.
    ASSERT_EQ(LineCalls().size(), 1u);
    // A 2 m drop meets the floor at about √(2·9.8·2) and leaves at the mean of 1 and 0.8 of it.
    EXPECT_NEAR(GroundCollisionPlane001::collisionTennisVelocity.y, 0.9f * std::sqrt(2.f * 9.8f * 2.f), 0.1f);
}

}  // namespace
}  // namespace game
