/*
 * Checks falling, bouncing and contact reports of bodies against box colliders. Most tests step
 * PhysicsWorld directly by one fixed step, which makes positions exact enough to compare with
 * formulas; one goes through the frame loop to check how steps follow scaled time. Helpers build a
 * ball, a floor and a net, and a Recorder on either object collects the contacts it is told about.
 * Several tests use speeds at which a ball covers a metre in one step, so a check of end positions
 * alone would miss the collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Frames.h"

namespace {

// 0.02 s, which gives 50 steps in a second.
constexpr float kDt = eng::Time::kFixedDeltaTime;

// Keeps a copy of every contact, so a test can check both how many there were and what they said.
struct Recorder : eng::Component, eng::CollisionHandler {
    std::vector<eng::Collision> hits;
    void OnCollisionEnter(const eng::Collision& c) override { hits.push_back(c); }
};

// A radius of 0 makes the ball a point, so its centre is where it touches. Gravity stays on unless
// the test turns it off.
eng::Rigidbody* MakeBall(glm::vec3 at, glm::vec3 velocity, float bounciness = 1.f, float radius = 0.f) {
    auto* ball = eng::GameObject::Create("Ball");
    ball->transform.SetPosition(at);
    auto* sphere = ball->AddComponent<eng::SphereCollider>();
    sphere->radius = radius;
    sphere->bounciness = bounciness;
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->velocity = velocity;
    return body;
}

eng::BoxCollider* MakeFloor(float bounciness) {
    auto* floor = eng::GameObject::Create("Floor");
    // A box without height: a flat surface at y = 0, reaching 100 m from the origin along x and z.
    auto* c = floor->AddComponent<eng::BoxCollider>(glm::vec3(200.f, 0.f, 200.f));
    c->bounciness = bounciness;
    return c;
}

eng::BoxCollider* MakeNet(float z) {
    auto* net = eng::GameObject::Create("Net");
    // The net is 1 m high, so a centre at 0.5 puts its lower edge on y = 0 and its top at y = 1.
    // It covers x from -6 to 6 and has no thickness.
    net->transform.SetPosition({0.f, 0.5f, z});
    return net->AddComponent<eng::BoxCollider>(glm::vec3(12.f, 1.f, 0.f));
}

TEST(Rigidbody, FallsBySemiImplicitEuler) {
    auto* body = MakeBall({0, 100, 0}, {3, 0, 0});
    for (int n = 1; n <= 50; ++n) {
        eng::PhysicsWorld::Instance().Step(kDt);
        EXPECT_NEAR(body->velocity.y, -9.8f * kDt * n, 1e-4f);
        // Velocity is updated before position, so step k moves the ball by 9.8 * dt * dt * k and
        // the sum gives n * (n + 1) / 2. After two steps the drop is 9.8 * 0.0004 * 3 = 0.01176 m.
        EXPECT_NEAR(body->position().y, 100.f - 9.8f * kDt * kDt * n * (n + 1) / 2.f, 1e-3f);
        EXPECT_NEAR(body->position().x, 3.f * kDt * n, 1e-4f);
    }
}

TEST(Rigidbody, ForceActsForOneStepOnly) {
    auto* body = MakeBall({0, 10, 0}, {0, 0, 0});
    body->useGravity = false;
    body->mass = 2.f;
    body->AddForce({100.f, 0, 0});
    eng::PhysicsWorld::Instance().Step(kDt);
    // 100 / 2 * 0.02 = 1 m/s. The second step must leave it at 1, because the force is cleared
    // once it has been used.
    EXPECT_NEAR(body->velocity.x, 100.f / 2.f * kDt, 1e-5f);
    eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_NEAR(body->velocity.x, 1.f, 1e-5f);
    // Both steps already move at the new speed: 0.02 + 0.02 = 0.04 m.
    EXPECT_NEAR(body->position().x, 2.f * kDt, 1e-5f);
    EXPECT_FLOAT_EQ(body->position().y, 10.f);
}

TEST(Rigidbody, StepsOnlyInFixedStepsOfScaledTime) {
    auto* body = MakeBall({0, 10, 0}, {1, 0, 0});
    body->useGravity = false;
    test::RunFrames(60);  // one second at 60 frames: 50 steps
    EXPECT_NEAR(body->position().x, 1.f, 1e-3f);
    // At time scale 0 frames still run but no fixed step comes due, so the ball stays where it is.
    eng::Time::SetTimeScale(0.f);
    test::RunFrames(60);
    EXPECT_NEAR(body->position().x, 1.f, 1e-3f);
}

TEST(Rigidbody, BouncesAtTheTrueCrossingWithMeanBounciness) {
    MakeFloor(0.6f);
    auto* body = MakeBall({0, 0.05f, 0}, {20, -5, 3}, 1.f);
    auto* rec = body->gameObject().AddComponent<Recorder>();
    eng::PhysicsWorld::Instance().Step(kDt);
    ASSERT_EQ(rec->hits.size(), 1u);
    const eng::Collision& c = rec->hits[0];
    // v_y after gravity -5.196; crossing after 0.05/5.196 s.
    const float vy = -5.f - 9.8f * kDt;
    // About 0.0096 s into the step of 0.02 s.
    const float t = 0.05f / -vy;
    EXPECT_NEAR(c.point.x, 20.f * t, 1e-4f);
    EXPECT_NEAR(c.point.z, 3.f * t, 1e-4f);
    EXPECT_NEAR(c.point.y, 0.f, 1e-6f);
    // The bounce uses the mean of both colliders: (0.6 + 1) / 2 = 0.8, so 5.196 m/s down becomes
    // about 4.157 m/s up. The speed along the floor is kept.
    EXPECT_NEAR(c.velocityAfter.y, -vy * 0.8f, 1e-4f);
    EXPECT_NEAR(c.velocityAfter.x, 20.f, 1e-5f);
    EXPECT_NEAR(body->velocity.y, -vy * 0.8f, 1e-4f);
    // The rest of the step, about 0.0104 s, is flown at the new speed, which leaves the ball some
    // 0.043 m above the floor.
    EXPECT_NEAR(body->position().y, -vy * 0.8f * (kDt - t), 1e-4f);
}

TEST(Rigidbody, ContactPointIsOnTheSurfaceForARoundBall) {
    MakeFloor(0.f);
    auto* body = MakeBall({1, 0.5f, 2}, {0, -10, 0}, 0.f, 0.1f);
    auto* rec = body->gameObject().AddComponent<Recorder>();
    for (int i = 0; i < 10; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    ASSERT_EQ(rec->hits.size(), 1u);
    // The contact lies on the floor, not at the centre of the ball, which stays one radius higher.
    EXPECT_NEAR(rec->hits[0].point.y, 0.f, 1e-6f);
    EXPECT_NEAR(body->position().y, 0.1f, 1e-5f);
}

TEST(Rigidbody, RestingBallEntersOnceAndAgainAfterANewBounce) {
    MakeFloor(0.f);
    auto* body = MakeBall({0, 1, 0}, {0, 0, 0}, 0.f);
    auto* rec = body->gameObject().AddComponent<Recorder>();
    // The fall takes about 0.45 s, so the ball lies on the floor for most of these 2 s. Lasting
    // contact must not be reported again.
    for (int i = 0; i < 100; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_EQ(rec->hits.size(), 1u);
    EXPECT_NEAR(body->position().y, 0.f, 1e-4f);
    // Thrown up at 3 m/s the ball is back after about 0.61 s, well within the next 100 steps.
    // Having left the floor, it counts as a new contact.
    body->velocity = {0, 3, 0};
    for (int i = 0; i < 100; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_EQ(rec->hits.size(), 2u);
}

TEST(Rigidbody, BothObjectsHearTheContact) {
    auto* floor = MakeFloor(0.5f);
    auto* floorRec = floor->gameObject().AddComponent<Recorder>();
    auto* body = MakeBall({0, 0.1f, 0}, {0, -10, 0});
    auto* ballRec = body->gameObject().AddComponent<Recorder>();
    eng::PhysicsWorld::Instance().Step(kDt);
    ASSERT_EQ(floorRec->hits.size(), 1u);
    ASSERT_EQ(ballRec->hits.size(), 1u);
    // The report given to the floor names the floor's own collider, not that of the ball.
    EXPECT_EQ(floorRec->hits[0].collider, floor);
}

class FastBallThroughNet : public testing::TestWithParam<float> {};

TEST_P(FastBallThroughNet, NeverPassesAThinPlane) {
    const float offset = GetParam();
    MakeNet(13.f);
    auto* body = MakeBall({0, 0.5f, 13.f + offset}, {0, 0, -50.f}, 1.f, 0.033f);
    body->useGravity = false;
    for (int i = 0; i < 20; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_GT(body->position().z, 13.f);
    EXPECT_GT(body->velocity.z, 0.f);
}

INSTANTIATE_TEST_SUITE_P(StartOffsets, FastBallThroughNet, testing::Values(0.05f, 0.5f, 0.999f, 1.0f, 1.7f, 3.33f));

TEST(Rigidbody, SwitchedOffColliderLetsTheBallThrough) {
    auto* net = MakeNet(13.f);
    auto* body = MakeBall({0, 0.5f, 14.f}, {0, 0, -50.f});
    body->useGravity = false;
    net->SetEnabled(false);
    for (int i = 0; i < 5; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    // Five steps of 1 m would take the ball from 14 to 9.
    EXPECT_LT(body->position().z, 13.f);
    net->SetEnabled(true);
    body->velocity = {0, 0, 50.f};
    for (int i = 0; i < 5; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    // Without the net the ball would be back near 14, so staying below 13 shows that the collider
    // works again, and from the other side.
    EXPECT_LT(body->position().z, 13.f);
}

TEST(Rigidbody, NetTopDeflectsABallThatClipsIt) {
    MakeNet(13.f);  // top edge at y = 1
    // Its centre passes 0.02 m above the edge: the rim turns it up and over.
    auto* body = MakeBall({0, 1.02f, 14.f}, {0, 0, -20.f}, 1.f, 0.033f);
    body->useGravity = false;
    for (int i = 0; i < 10; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    // It met the top face, so it goes on over the net, now rising.
    EXPECT_LT(body->position().z, 13.f);
    // Rising without gravity can only come from the contact.
    EXPECT_GT(body->velocity.y, 0.f);
}

TEST(Rigidbody, NetStopsABallJustBelowItsTop) {
    MakeNet(13.f);
    auto* body = MakeBall({0, 0.98f, 14.f}, {0, 0, -20.f}, 1.f, 0.033f);
    body->useGravity = false;
    for (int i = 0; i < 10; ++i) eng::PhysicsWorld::Instance().Step(kDt);
    // Here the centre is 0.02 m below the edge, so the ball meets the face of the net and is sent
    // back.
    EXPECT_GT(body->position().z, 13.f);
}

// A collider keeps where it was placed only while nothing in its placement
// changes: a ball after the change meets the collider where it is now.
struct PlacementChange {
    const char* name;
    // A plain function pointer is enough because the cases below capture nothing.
    void (*make)(eng::GameObject& stand, eng::GameObject& net, eng::GameObject& elsewhere);
    bool stopsTheBall;
};

class ColliderPlacementChange : public testing::TestWithParam<PlacementChange> {};

TEST_P(ColliderPlacementChange, IsMetWhereItIsNow) {
    auto* stand = eng::GameObject::Create("Stand");
    stand->transform.localPosition = {0.f, 0.f, 13.f};
    auto* net = eng::GameObject::Create("Net", stand);
    // Together with the stand this puts the net where MakeNet(13) would, but through a parent.
    net->transform.localPosition = {0.f, 0.5f, 0.f};
    net->AddComponent<eng::BoxCollider>(glm::vec3(12.f, 1.f, 0.f));
    auto* elsewhere = eng::GameObject::Create("Elsewhere");
    elsewhere->transform.localPosition = {20.f, 0.f, 0.f};
    auto fly = [] {
        // x = 3 is well inside the net as first placed and clear of it after each change that
        // should let the ball through.
        auto* body = MakeBall({3.f, 0.5f, 14.f}, {0, 0, -50.f}, 1.f, 0.033f);
        body->useGravity = false;
        for (int i = 0; i < 5; ++i) eng::PhysicsWorld::Instance().Step(kDt);
        const bool stopped = body->position().z > 13.f;
        // Takes this ball out of the simulation, so it plays no part in the next flight.
        body->SetEnabled(false);
        return stopped;
    };
    // This flight makes the world meet the collider at its first placement. Without it, a stale
    // placement could not show in the second flight.
    ASSERT_TRUE(fly());
    GetParam().make(*stand, *net, *elsewhere);
    EXPECT_EQ(fly(), GetParam().stopsTheBall);
}

// The ball flies at x = 3 and y = 0.5. Moving the parent shifts the net to x 14 to 26, moving the
// collider lifts it to y 5 to 6, and narrowing leaves 12 * 0.1 = 1.2 m, or x -0.6 to 0.6. Turning
// the parent stands the net on end, between x -1 and 0. The unchanged case guards against a net
// that stops working after its first hit.
INSTANTIATE_TEST_SUITE_P(
    Rigidbody, ColliderPlacementChange,
    testing::Values(
        PlacementChange{"ParentMoved", [](auto& stand, auto&, auto&) { stand.transform.localPosition.x += 20.f; },
                        false},
        PlacementChange{"ColliderMoved", [](auto&, auto& net, auto&) { net.transform.localPosition.y += 5.f; },
                        false},
        PlacementChange{"ColliderNarrowed", [](auto&, auto& net, auto&) { net.transform.localScale.x = 0.1f; },
                        false},
        PlacementChange{"ParentTurned",
                        [](auto& stand, auto&, auto&) { stand.transform.SetLocalEulerAngles({0.f, 0.f, 90.f}); },
                        false},
        PlacementChange{"ColliderGivenAnotherParent",
                        [](auto&, auto& net, auto& elsewhere) { net.SetParent(&elsewhere, false); }, false},
        PlacementChange{"ShapeReplaced",
                        [](auto&, auto& net, auto&) {
                            // The word template is needed because net has a deduced type here. The
                            // quaternion takes w first, so the new box is not turned.
                            net.template GetComponent<eng::BoxCollider>()->SetBoxes(
                                {{glm::vec3(-4.f, 0.f, 0.f), glm::vec3(1.f, 1.f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f)}});
                        },
                        false},
        PlacementChange{"NothingChanged", [](auto&, auto&, auto&) {}, true}),
    [](const testing::TestParamInfo<PlacementChange>& info) { return std::string(info.param.name); });

// A solid box grown by the ball's radius keeps square edges: a ball that
// passes its corner, farther from the centre than the box's corner and the
// radius together, still touches it.
TEST(Rigidbody, BallMeetsTheSquareCornerOfASolidBox) {
    // Half a metre to each side, grown by the radius of 0.1, reaches 0.6, so the point at 0.598 is
    // just inside. A rough test by distance would allow only 0.866 + 0.1 = 0.966 m and wrongly
    // skip a ball at 1.036 m.
    auto* box = eng::GameObject::Create("Box");
    box->AddComponent<eng::BoxCollider>(glm::vec3(1.f));
    auto* rec = box->AddComponent<Recorder>();
    // Its way passes (0.598, 0.598, 0.598), 1.036 m from the centre, square to it.
    auto* body = MakeBall({0.098f, 1.098f, 0.598f}, {50.f, -50.f, 0.f}, 1.f, 0.1f);
    body->useGravity = false;
    // The step moves the ball by (1, -1, 0), so it passes the corner halfway through and ends
    // clear of the box.
    eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_EQ(rec->hits.size(), 1u);
}

// The same flight twice gives the same bits: replays and seeded matches rely on it.
TEST(Rigidbody, SameFlightSameState) {
    auto run = [] {
        // Both runs must start from an empty world, or the second would also hold the floor, net
        // and ball of the first.
        eng::World::Instance().Clear();
        MakeFloor(0.7f);
        MakeNet(13.f);
        auto* body = MakeBall({0.3f, 1.2f, 24.f}, {0.7f, 4.f, -21.f}, 1.f, 0.033f);
        uint64_t hash = 1469598103934665603ull;
        for (int i = 0; i < 300; ++i) {
            // Pushes now and then, so that forces are part of the comparison too.
            if (i % 40 == 0) body->AddForce({0.f, 0.f, 300.f});
            eng::PhysicsWorld::Instance().Step(kDt);
            const glm::vec3 p = body->position(), v = body->velocity;
            for (float f : {p.x, p.y, p.z, v.x, v.y, v.z}) {
                uint32_t bits;
                // Copies the raw bits, so even a difference in the last digit or between 0 and -0
                // changes the hash. The order of the values counts as well.
                std::memcpy(&bits, &f, sizeof bits);
                hash = (hash ^ bits) * 1099511628211ull;
            }
        }
        return hash;
    };
    EXPECT_EQ(run(), run());
}

TEST(Rigidbody, SwitchedOffBodyDoesNotMove) {
    auto* body = MakeBall({0, 5, 0}, {1, 0, 0});
    body->SetEnabled(false);
    eng::PhysicsWorld::Instance().Step(kDt);
    EXPECT_FLOAT_EQ(body->position().x, 0.f);
}

}  // namespace
