// A reach laid over an animator's pose: an arm of two 0.5 m bones hangs
// straight down from a shoulder 2 m up in its clip, and its hand reaches for
// targets through the real frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "support/Frames.h"

using namespace eng;

namespace {

const glm::vec3 kShoulder{0.f, 2.f, 0.f};
constexpr float kArm = 1.f;

struct Arm {
    GameObject* root;
    GameObject* shoulder;
    GameObject* hand;
    GameObject* otherHand;
    Animator* animator;
    int reach;

    Arm() {
        Skeleton skeleton;
        const int s = skeleton.Add("Shoulder", -1, kShoulder);
        const int e = skeleton.Add("Elbow", s, {0.f, -0.5f, 0.f});
        skeleton.Add("Hand", e, {0.f, -0.5f, 0.f});
        // A second arm beside it, to join the first hand.
        const int s2 = skeleton.Add("OtherShoulder", -1, kShoulder + glm::vec3(0.4f, 0.f, 0.f));
        const int e2 = skeleton.Add("OtherElbow", s2, {0.f, -0.5f, 0.f});
        skeleton.Add("OtherHand", e2, {0.f, -0.5f, 0.f});
        root = GameObject::Create("arm");
        const auto joints = skeleton.Build(*root);
        shoulder = joints[0];
        hand = joints[2];
        otherHand = joints[5];
        auto controller = std::make_shared<AnimatorController>();
        controller->rootJoint = "Shoulder";
        // The clip holds the arm hanging, and keys the elbow's slight bend.
        auto hang = std::make_shared<AnimationClip>("hang", 1.f, WrapMode::Loop);
        hang->AddRotation("Shoulder", 0.f, {0.f, 0.f, 0.f});
        hang->AddRotation("Elbow", 0.f, {10.f, 0.f, 0.f});
        controller->AddClipAndState(hang);
        animator = root->AddComponent<Animator>(controller);
        reach = animator->AddReach({{"Shoulder", 1.f}, {"Elbow", 1.f}}, "Hand");
        animator->Play("hang");
        test::RunFrames(1);
    }
    // The frames here are not drawn, so the reaches go on when the hands are read.
    glm::vec3 handAt() const { return At(*hand); }
    glm::vec3 At(const GameObject& joint) const {
        animator->ShowReaches();
        return joint.transform.position();
    }
};

TEST(ChainReach, WithNoWeightTheClipsPoseStands) {
    Arm arm;
    const glm::vec3 hanging = arm.handAt();
    arm.animator->SetReach(arm.reach, {0.6f, 2.3f, 0.4f}, 0.f);
    test::RunFrames(2);
    EXPECT_LT(glm::distance(arm.handAt(), hanging), 1e-5f);
}

// Within reach, the hand gets there; half the weight takes it part of the way.
TEST(ChainReach, HandReachesATargetWithinReachByItsWeight) {
    struct Case {
        glm::vec3 target;
        const char* what;
    };
    const Case cases[] = {{{0.6f, 2.3f, 0.4f}, "up and out"},
                          {{-0.3f, 1.4f, 0.5f}, "low across"},
                          {{0.f, 2.2f, -0.7f}, "behind"},
                          {{0.1f, 1.9f, 0.2f}, "near the shoulder"}};
    for (const Case& c : cases) {
        Arm arm;
        const glm::vec3 hanging = arm.handAt();
        arm.animator->SetReach(arm.reach, c.target, 1.f);
        test::RunFrames(1);
        EXPECT_LT(glm::distance(arm.handAt(), c.target), 0.01f) << c.what;
        arm.animator->SetReach(arm.reach, c.target, 0.5f);
        test::RunFrames(1);
        const float half = glm::distance(arm.handAt(), c.target);
        EXPECT_GT(half, 0.01f) << c.what;
        EXPECT_LT(half, glm::distance(hanging, c.target)) << c.what;
    }
}

// A frame that is not drawn shows the clip's pose until the reach is asked
// for; asking again in the same frame does not bend the arm further.
TEST(ChainReach, AFrameNotDrawnLaysTheReachOnOnceWhenAsked) {
    Arm arm;
    const glm::vec3 hanging = arm.hand->transform.position();
    const glm::vec3 target{0.5f, 1.6f, 0.3f};
    arm.animator->SetReach(arm.reach, target, 0.7f);
    test::RunFrames(3);
    EXPECT_LT(glm::distance(arm.hand->transform.position(), hanging), 1e-5f);
    const glm::vec3 reached = arm.handAt();
    EXPECT_GT(glm::distance(reached, hanging), 0.1f);
    EXPECT_LT(glm::distance(arm.handAt(), reached), 1e-6f);
    test::RunFrames(1);
    EXPECT_LT(glm::distance(arm.handAt(), reached), 1e-4f);
}

// A reach ends where it would had every frame before been drawn (and
// reached): headless runs and drawn ones measure the same racket.
TEST(ChainReach, EndsAsIfEveryFrameHadBeenDrawn) {
    Arm everyFrame, lastFrameOnly;
    glm::vec3 reached[2];
    for (int k = 0; k < 2; ++k) {
        Arm& arm = k == 0 ? everyFrame : lastFrameOnly;
        for (int frame = 0; frame < 12; ++frame) {
            const float f = static_cast<float>(frame);
            arm.animator->SetReach(arm.reach, {0.2f + 0.03f * f, 1.5f + 0.04f * f, 0.5f - 0.02f * f}, 1.f);
            test::RunFrames(1);
            if (k == 0) arm.animator->ShowReaches();
        }
        reached[k] = arm.handAt();
    }
    EXPECT_EQ(reached[0], reached[1]);
}

// Read later in the frame, after the figure has moved on, a reach bends the
// arm as it would have as the pose was made (as a drawn frame shows it).
TEST(ChainReach, ReadAfterTheFigureMovedBendsAsThePoseWasMade) {
    Arm atOnce, later;
    const glm::vec3 target{0.5f, 1.6f, 0.3f};
    for (Arm* arm : {&atOnce, &later}) {
        arm->animator->SetReach(arm->reach, target, 1.f);
        test::RunFrames(1);
    }
    atOnce.animator->ShowReaches();
    for (Arm* arm : {&atOnce, &later}) arm->root->transform.localPosition += glm::vec3(0.3f, 0.f, -0.2f);
    const glm::vec3 moved = later.handAt() - later.root->transform.position();
    EXPECT_EQ(moved, atOnce.handAt() - atOnce.root->transform.position());
}

// Out of reach, the arm points straight at the target.
TEST(ChainReach, ArmStretchesTowardATargetOutOfReach) {
    Arm arm;
    const glm::vec3 target{2.f, 3.f, 1.f};
    arm.animator->SetReach(arm.reach, target, 1.f);
    test::RunFrames(1);
    const glm::vec3 expected = kShoulder + glm::normalize(target - kShoulder) * kArm;
    EXPECT_LT(glm::distance(arm.handAt(), expected), 0.03f);
}

// Each frame starts again from the clip's pose: letting go shows it exactly,
// and holding a reach does not wind the joints further frame after frame.
TEST(ChainReach, StartsFromTheClipsPoseEveryFrame) {
    Arm arm;
    const glm::vec3 hanging = arm.handAt();
    arm.animator->SetReach(arm.reach, {0.5f, 1.6f, 0.3f}, 0.7f);
    test::RunFrames(1);
    const glm::vec3 once = arm.handAt();
    test::RunFrames(5);
    EXPECT_LT(glm::distance(arm.handAt(), once), 1e-4f);
    arm.animator->SetReach(arm.reach, {0.5f, 1.6f, 0.3f}, 0.f);
    test::RunFrames(1);
    EXPECT_LT(glm::distance(arm.handAt(), hanging), 1e-5f);
}

// A reach that follows a joint aims where the reaches before it left that
// joint: the second hand joins the first one wherever it went.
TEST(ChainReach, SecondHandJoinsTheFirstWhereItReached) {
    Arm arm;
    const int join = arm.animator->AddReach({{"OtherShoulder", 1.f}, {"OtherElbow", 1.f}}, "OtherHand", "Hand");
    const int lost = arm.animator->AddReach({{"OtherShoulder", 1.f}, {"OtherElbow", 1.f}}, "OtherHand", "NoSuchJoint");
    arm.animator->SetReach(arm.reach, {-0.3f, 1.5f, 0.4f}, 1.f);
    arm.animator->SetReach(lost, {}, 1.f);
    test::RunFrames(1);
    const glm::vec3 alone = arm.At(*arm.otherHand);
    EXPECT_LT(glm::distance(alone, kShoulder + glm::vec3(0.4f, -kArm, 0.f)), 1e-4f) << "a lost joint is not followed";
    arm.animator->SetReach(join, {}, 1.f);
    test::RunFrames(1);
    // Within a few centimetres: the second arm starts out straight, the slowest for a reach to bend.
    EXPECT_LT(glm::distance(arm.At(*arm.otherHand), arm.handAt()), 0.03f);
    EXPECT_LT(glm::distance(arm.handAt(), glm::vec3(-0.3f, 1.5f, 0.4f)), 0.01f);
}

// Targets and weights that are not numbers, unknown reaches and joints that
// are missing or destroyed leave the pose as the clip has it.
TEST(ChainReach, BadInputLeavesThePose) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Arm arm;
    const glm::vec3 hanging = arm.handAt();
    for (const auto& [target, weight] : {std::pair{glm::vec3(nan, 1.f, 0.f), 1.f},
                                         std::pair{glm::vec3(0.5f, 1.6f, 0.3f), nan}}) {
        arm.animator->SetReach(arm.reach, target, weight);
        test::RunFrames(1);
        EXPECT_LT(glm::distance(arm.handAt(), hanging), 1e-5f);
    }
    arm.animator->SetReach(arm.reach + 1, {0.5f, 1.6f, 0.3f}, 1.f);
    arm.animator->SetReach(-1, {0.5f, 1.6f, 0.3f}, 1.f);
    const int missing = arm.animator->AddReach({{"Wrist", 1.f}}, "Finger");
    arm.animator->SetReach(missing, {0.5f, 1.6f, 0.3f}, 1.f);
    test::RunFrames(1);
    EXPECT_LT(glm::distance(arm.handAt(), hanging), 1e-5f);

    arm.animator->SetReach(arm.reach, {0.5f, 1.6f, 0.3f}, 1.f);
    Destroy(arm.hand);
    test::RunFrames(2);
    EXPECT_EQ(arm.animator->reach(arm.reach)->endJoint(), nullptr);
}

}  // namespace
