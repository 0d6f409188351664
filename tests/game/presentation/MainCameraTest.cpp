/*
 * Checks where the match camera stands and how wide it sees by running frames and reading its
 * transform and field of view. The fixture builds a ball, a player and the camera, and the tests
 * steer the camera through the static follow target and state of MainCamera: INIT_POSITION makes
 * the next frame jump to the high pose, after which following can begin. The player's z decides
 * the pose, and a ball far enough behind the player pulls the camera back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/match/GameLogic.h"
#include "game/physics/TennisSpace.h"
#include "game/presentation/MainCamera.h"
#include "support/Frames.h"

namespace game {
namespace {

class MatchCamera : public testing::Test {
protected:
    void SetUp() override {
        // The time scale is static and StandsStillWhilePlayIsFrozen sets it to 0, so it is put
        // back before a camera starts.
        eng::Time::SetTimeScale(1.f);
        ball = eng::GameObject::Create("Tennis");
        ball->tag = "Tennis";
        ball->transform.SetPosition({0.f, 1.f, 5.f});  // far in front of the player
        player = eng::GameObject::Create("Player");
        eng::GameObject* view = eng::GameObject::Create("Main Camera");
        lens = view->AddComponent<eng::Camera>();
        camera = view->AddComponent<MainCamera>();
        test::RunFrames(1);
    }
    glm::vec3 At() const { return camera->transform().position(); }
    void StartFollowing(float playerZ) {
        player->transform.SetPosition({0.f, 0.f, playerZ});
        MainCamera::follow = &player->transform;
        MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION;
        test::RunFrames(1);
    }

    eng::GameObject *ball = nullptr, *player = nullptr;
    eng::Camera* lens = nullptr;
    MainCamera* camera = nullptr;
};

TEST_F(MatchCamera, StartsLowAndJumpsHighWhenAsked) {
    EXPECT_EQ(MainCamera::main_carema_state, MainCamera::CAMERA_STATE_START_ACITION);
    EXPECT_EQ(At(), camera->playerStartPosition);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 30.f);
    EXPECT_NEAR(camera->transform().eulerAngles().z, 0.009185791f, 1e-4f);
    MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION;
    test::RunFrames(1);
    EXPECT_EQ(At(), camera->playHighPosition);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 23.f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 20.19289f, 1e-3f);
    EXPECT_EQ(MainCamera::main_carema_state, MainCamera::CAMERA_STATE_START_FOLLOW_PLAYER);
}

TEST_F(MatchCamera, FollowsNobodyUntilTold) {
    MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION;
    test::RunFrames(1);
    player->transform.SetPosition({0.f, 0.f, 16.f});
    test::RunFrames(60);
    EXPECT_EQ(At(), camera->playHighPosition);
}

struct FollowCase {
    const char* name;
    float playerZ;
    glm::vec3 target;  // where the camera settles
    float fieldOfView;
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

// MatchCamera is already a testing::Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CameraFollow : public MatchCamera, public testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollow, SettlesOnTheCurve) {
    const FollowCase& c = GetParam();
    StartFollowing(c.playerZ);
    test::RunSeconds(6.0);
    EXPECT_NEAR(At().x, 0.5462f, 1e-4f);
    EXPECT_NEAR(At().y, c.target.y, 2e-3f);
    EXPECT_NEAR(At().z, c.target.z, 2e-3f);
    EXPECT_NEAR(lens->fieldOfView, c.fieldOfView, 1e-2f);
}

// The settled pose for a player at the baseline mark, and also the depth the camera returns to
// while the ball is behind the player.
const glm::vec3 H{0.5462f, 10.29672f, 44.86079f};
const glm::vec3 L = MainCamera::ZlargestPosition;
const glm::vec3 S = MainCamera::ZlowestPosition;

INSTANTIATE_TEST_SUITE_P(
    Curves, CameraFollow,
    testing::Values(FollowCase{"AtTheBaselineMark", TennisSpace::PlayerBottomPosition.z, H, 23.f},
                    FollowCase{"FarBack", TennisSpace::ZlargePosition, L, 23.f},
                    FollowCase{"AtTheNearestHitLine", TennisSpace::closetHitZPosition_player, S, 30.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchCamera, NearerThanTheHitLineExtrapolatesBeyondTheLowPose) {
    // One unit past the line, position and field of view carry on beyond the end of the curve, so
    // they must not be clamped at S and 30.
    StartFollowing(TennisSpace::closetHitZPosition_player - 1.f);
    test::RunSeconds(6.0);
    EXPECT_LT(At().z, S.z);
    EXPECT_LT(At().y, S.y);
    EXPECT_GT(lens->fieldOfView, 30.f);
}

TEST_F(MatchCamera, GoingBackBehindTheMarkLeavesTheFieldOfView) {
    StartFollowing(20.f);
    test::RunSeconds(3.0);
    const float frontView = lens->fieldOfView;
    // The view must have left its initial 23 first, or the comparison after going back would pass
    // without showing anything. FarBack expects 23 because it starts there and a player behind the
    // mark does not change it.
    ASSERT_GT(frontView, 23.5f);
    player->transform.SetPosition({0.f, 0.f, TennisSpace::ZlargePosition});
    test::RunSeconds(3.0);
    EXPECT_FLOAT_EQ(lens->fieldOfView, frontView);
    EXPECT_NEAR(At().z, L.z, 2e-2f);
}

TEST_F(MatchCamera, SwingsBackWhileTheBallIsBehindThePlayer) {
    StartFollowing(16.f);
    test::RunSeconds(4.0);
    const glm::vec3 front = At();
    // Exactly the reach and one metre behind: the swing back starts.
    ball->transform.SetPosition({0.f, 1.f, 16.f + GameLogic::hitLength + 1.f});
    const glm::vec3 before = At();
    test::RunFrames(1);
    // Read after the frame, so this is the delta that frame used. With 0.02 s the camera covers
    // 0.04 of the remaining way to H; at that rate almost nothing is left after the 6 s that
    // follow.
    const float t = std::min(eng::Time::deltaTime() * 2.f, 1.f);
    EXPECT_NEAR(At().z, before.z + (H.z - before.z) * t, 1e-3f);
    test::RunSeconds(6.0);
    EXPECT_NEAR(At().z, H.z, 1e-2f);
    EXPECT_GE(lens->fieldOfView, 23.f);
    EXPECT_LE(lens->fieldOfView, 30.f);
    EXPECT_LT(front.z, H.z);
}

TEST_F(MatchCamera, StandsStillWhilePlayIsFrozen) {
    StartFollowing(16.f);
    eng::Time::SetTimeScale(0.f);
    const glm::vec3 before = At();
    test::RunFrames(30);
    EXPECT_EQ(At(), before);
}

}  // namespace
}  // namespace game
