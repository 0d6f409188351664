#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "support/Frames.h"

using namespace eng;

namespace {
constexpr float kFrame = 1.f / 60.f;

// The arm's swing about x, in degrees, read back from its rotation.
float SwingOf(const GameObject& joint) {
    glm::vec3 up = joint.transform.localRotation * glm::vec3(0.f, 1.f, 0.f);
    return glm::degrees(std::atan2(up.z, up.y));
}

// A two-joint figure: "Hips" carrying "Arm". Clip "swing" turns the arm about
// x from 0 to 80 degrees over 2 s, so the swing angle reads the clip time
// (40 degrees a second).
struct Figure {
    GameObject* root;
    GameObject* hips;
    GameObject* arm;
    Animator* animator;
    std::shared_ptr<AnimatorController> controller;

    explicit Figure(WrapMode mode = WrapMode::Loop) {
        Skeleton skeleton;
        int hipsIndex = skeleton.Add("Hips", -1, {0.f, 1.f, 0.f});
        skeleton.Add("Arm", hipsIndex, {0.3f, 0.4f, 0.f});
        root = GameObject::Create("figure");
        auto joints = skeleton.Build(*root);
        hips = joints[0];
        arm = joints[1];
        controller = std::make_shared<AnimatorController>();
        auto swing = std::make_shared<AnimationClip>("swing", 2.f, mode);
        swing->AddRotation("Arm", 0.f, {0.f, 0.f, 0.f});
        swing->AddRotation("Arm", 2.f, {80.f, 0.f, 0.f});
        controller->AddClipAndState(swing);
        auto jump = std::make_shared<AnimationClip>("jump", 1.f, WrapMode::ClampForever);
        jump->AddRootOffset(0.f, {0.f, 0.f, 0.f});
        jump->AddRootOffset(1.f, {0.f, 0.5f, 0.f});
        controller->AddClipAndState(jump);
        animator = root->AddComponent<Animator>(controller);
    }
    float clipTime() const { return SwingOf(*arm) / 40.f; }
};
}  // namespace

TEST(Animator, PlaysFromAFractionOfTheLengthAndShowsItThatFrame) {
    Figure f;
    EXPECT_TRUE(f.animator->Play("swing", 0.1f));
    test::RunFrames(1);
    EXPECT_NEAR(f.animator->time(), 0.2f, 1e-6f);
    EXPECT_NEAR(f.clipTime(), 0.2f, 1e-4f);
    test::RunFrames(30);
    EXPECT_NEAR(f.clipTime(), 0.7f, 1e-3f);
    EXPECT_NEAR(f.animator->normalizedTime(), 0.35f, 1e-3f);
}

TEST(Animator, UnknownStateChangesNothing) {
    Figure f;
    f.animator->Play("swing", 0.25f);
    test::RunFrames(1);
    EXPECT_FALSE(f.animator->Play("WaitMan", 0.1f));
    EXPECT_EQ(f.animator->currentState(), "swing");
    EXPECT_NEAR(f.animator->time(), 0.5f, 1e-6f);
}

// The speed belongs to the animator, not to the state: a state played after
// a stop (speed 0) stays frozen at its start pose until a speed is set.
TEST(Animator, SpeedPersistsAcrossStates) {
    Figure f;
    f.animator->speed = 0.f;
    f.animator->Play("swing", 0.1f);
    test::RunFrames(60);
    EXPECT_NEAR(f.clipTime(), 0.2f, 1e-4f);
    f.animator->speed = 1.5f;
    f.animator->Play("jump", 0.f);
    f.animator->Play("swing", 0.f);
    test::RunFrames(1 + 20);
    EXPECT_NEAR(f.animator->time(), 20 * kFrame * 1.5f, 1e-4f);
}

// A pose held still is shown again whole each frame: joints moved by
// something else since go back to it, and a key added to its clip is shown.
TEST(Animator, AHeldPoseIsShownAgainEachFrame) {
    Figure f;
    f.animator->speed = 0.f;
    f.animator->Play("swing", 0.5f);
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 40.f, 1e-3f);
    f.arm->transform.localRotation = Transform::Euler({30.f, 0.f, 0.f});
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 40.f, 1e-3f);
    f.animator->currentClip()->AddRotation("Arm", 1.f, {10.f, 0.f, 0.f});
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 10.f, 1e-3f);
    f.animator->Play("jump", 0.5f);
    test::RunFrames(1);
    f.hips->transform.localPosition.y = 3.f;
    test::RunFrames(1);
    EXPECT_NEAR(f.hips->transform.localPosition.y, 1.25f, 1e-5f);
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
}

struct WrapCase {
    const char* name;
    WrapMode mode;
    float start;  // normalised
    float speed;
    int frames;   // after the first
    float time;   // expected clip time
    bool playing;
    float pose;   // expected clip time the pose shows
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapModes : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapModes, EndsOfTheClip) {
    const WrapCase& c = GetParam();
    Figure f(c.mode);
    f.animator->speed = c.speed;
    f.animator->Play("swing", c.start);
    test::RunFrames(1 + c.frames);
    EXPECT_NEAR(f.animator->time(), c.time, 1e-3f);
    EXPECT_EQ(f.animator->isPlaying(), c.playing);
    EXPECT_NEAR(f.clipTime(), c.pose, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapModes,
    testing::Values(
        // 2 s clip; 150 frames at speed 1 is 2.5 s.
        WrapCase{"LoopStartsAgain", WrapMode::Loop, 0.f, 1.f, 150, 0.5f, true, 0.5f},
        WrapCase{"OnceStopsAndRewinds", WrapMode::Once, 0.f, 1.f, 150, 0.f, false, 0.f},
        WrapCase{"ClampHoldsTheEnd", WrapMode::ClampForever, 0.f, 1.f, 150, 2.5f, true, 2.f},
        // Backwards from 0.5 s for 1 s.
        WrapCase{"LoopBackwardsWrapsToTheEnd", WrapMode::Loop, 0.25f, -1.f, 60, 1.5f, true, 1.5f},
        WrapCase{"OnceBackwardsStopsAtTheStart", WrapMode::Once, 0.25f, -1.f, 60, 0.f, false, 0.f},
        WrapCase{"ClampBackwardsHoldsTheStart", WrapMode::ClampForever, 0.25f, -1.f, 60, -0.5f, true, 0.f},
        WrapCase{"BackwardsWithinTheClip", WrapMode::ClampForever, 0.75f, -1.3f, 30, 1.5f - 0.65f, true, 0.85f},
        WrapCase{"StartPastTheEndLoops", WrapMode::Loop, 1.25f, 0.f, 5, 0.5f, true, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, WrapModeIsReadWhenPlayingSoItCanBeChangedOnTheClip) {
    Figure f(WrapMode::Loop);
    f.controller->ClipAt(0)->wrapMode = WrapMode::ClampForever;
    f.animator->Play("swing", 0.9f);
    test::RunFrames(61);
    EXPECT_NEAR(f.clipTime(), 2.f, 1e-3f);
}

TEST(Animator, FollowsTheTimeScale) {
    Figure f;
    f.animator->Play("swing", 0.f);
    test::RunFrames(1);
    Time::SetTimeScale(0.f);
    test::RunFrames(30);
    EXPECT_NEAR(f.clipTime(), 0.f, 1e-4f);
    Time::SetTimeScale(2.f);
    test::RunFrames(15);
    EXPECT_NEAR(f.clipTime(), 0.5f, 1e-3f);
}

TEST(Animator, RootOffsetsMoveTheHipsAndOtherClipsLeaveThemAtRest) {
    Figure f;
    f.arm->transform.localRotation = Transform::Euler({0.f, 0.f, 10.f});  // its rest pose
    f.animator->Play("jump", 0.5f);
    test::RunFrames(1);
    EXPECT_NEAR(f.hips->transform.localPosition.y, 1.25f, 1e-5f);
    // The jump does not animate the arm: it shows its rest pose.
    EXPECT_NEAR(glm::degrees(glm::roll(f.arm->transform.localRotation)), 10.f, 1e-3f);
    f.animator->Play("swing", 0.f);
    test::RunFrames(1);
    EXPECT_NEAR(f.hips->transform.localPosition.y, 1.f, 1e-6f);
}

TEST(Animator, InactiveFiguresDoNotAdvance) {
    Figure f;
    f.animator->Play("swing", 0.f);
    test::RunFrames(1);
    f.root->SetActive(false);
    test::RunFrames(30);
    f.root->SetActive(true);
    test::RunFrames(1);
    EXPECT_NEAR(f.animator->time(), kFrame, 1e-5f);
}

TEST(Animator, ADestroyedJointIsDroppedAndTheRestPlayOn) {
    Figure f;
    f.animator->Play("jump", 0.f);
    test::RunFrames(1);
    Destroy(f.arm);
    test::RunFrames(1);
    f.animator->SetEnabled(false);
    Destroy(f.hips);  // while the animator is switched off
    test::RunFrames(1);
    f.animator->SetEnabled(true);
    test::RunFrames(10);
    EXPECT_EQ(f.root->children().size(), 0u);
}

TEST(AnimatorController, ClipsAreListedByPositionWithTheirLengths) {
    AnimatorController c;
    const char* names[] = {"LeftMove", "WinScores", "hitTennis"};
    const float lengths[] = {0.8f, 2.5f, 1.4f};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.AddClipAndState(std::make_shared<AnimationClip>(names[i], lengths[i])), i);
    c.AddState("serveIdle", 1);
    ASSERT_EQ(c.animationClips().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.ClipAt(i)->name, names[i]);
        EXPECT_FLOAT_EQ(c.ClipAt(i)->length, lengths[i]);
    }
    EXPECT_EQ(c.ClipAt(3), nullptr);
    EXPECT_EQ(c.ClipAt(-1), nullptr);
    EXPECT_EQ(c.FindState("serveIdle")->clip, 1);
    EXPECT_EQ(c.FindState("hitTennis")->clip, 2);
    EXPECT_EQ(c.FindState("nothing"), nullptr);
}

TEST(AnimationClip, KeysInAnyOrderAndBadLengths) {
    AnimationClip clip("c", 1.f);
    clip.AddRotation("A", 1.f, {90.f, 0.f, 0.f});
    clip.AddRotation("A", 0.f, glm::quat(1.f, 0.f, 0.f, 0.f));
    size_t cursor = 0;
    EXPECT_NEAR(glm::degrees(glm::angle(clip.SampleRotation(0, 0.5f, cursor))), 45.f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(clip.SampleRotation(0, 7.f, cursor))), 90.f, 1e-3f);
    EXPECT_EQ(clip.SampleRotation(3, 0.5f, cursor), glm::quat(1.f, 0.f, 0.f, 0.f));
    clip.AddRotation("B", 0.f, glm::quat(0.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(clip.SampleRotation(1, 0.f, cursor), glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(AnimationClip("nan", std::nanf("")).length, 0.f);
    EXPECT_EQ(AnimationClip("neg", -1.f).length, 0.f);
}

TEST(Animator, ZeroLengthClipAndNonFiniteInputsStayFinite) {
    Figure f;
    auto empty = std::make_shared<AnimationClip>("empty", 0.f);
    empty->AddRotation("Arm", 0.f, {30.f, 0.f, 0.f});
    f.controller->AddClipAndState(empty);
    f.animator->speed = std::nanf("");
    f.animator->Play("empty", std::numeric_limits<float>::infinity());
    test::RunFrames(3);
    EXPECT_EQ(f.animator->time(), 0.f);
    EXPECT_NEAR(SwingOf(*f.arm), 30.f, 1e-3f);
}

TEST(Skeleton, BuildsJointsUnderTheRootWithPartsOnThem) {
    Skeleton s;
    int hips = s.Add("Hips", -1, {0.f, 1.f, 0.f});
    int spine = s.Add("Spine", hips, {0.f, 0.2f, 0.f});
    s.Add("Head", spine, {0.f, 0.5f, 0.f}, {10.f, 0.f, 0.f});
    s.Add("Stray", 99, {0.f, 0.f, 0.f});
    GameObject* root = GameObject::Create("figure");
    auto joints = s.Build(*root);
    ASSERT_EQ(joints.size(), 4u);
    EXPECT_EQ(root->FindChild("Hips/Spine/Head"), joints[2]);
    EXPECT_EQ(joints[3]->parent(), root);
    EXPECT_NEAR(joints[2]->transform.position().y, 1.7f, 1e-6f);
    GameObject* cap = Skeleton::AttachPart(*joints[2], "cap", nullptr, nullptr, {0.f, 0.1f, 0.f});
    EXPECT_EQ(cap->parent(), joints[2]);
    EXPECT_NE(cap->GetComponent<MeshRenderer>(), nullptr);
}

// From the arm swung to 40 degrees into "jump" (arm at rest, hips rising):
// the arm comes down over the fade, the new state runs meanwhile, and after
// the fade only the new state shows.
TEST(Animator, CrossFadeBlendsFromTheShownPoseIntoTheNewState) {
    Figure f;
    f.animator->speed = 0.f;  // hold the poses still, so the blend alone moves them
    f.animator->Play("swing", 0.5f);
    test::RunFrames(1);
    ASSERT_NEAR(SwingOf(*f.arm), 40.f, 0.1f);
    f.animator->speed = 1.f;
    ASSERT_TRUE(f.animator->CrossFade("jump", 0.1f));
    EXPECT_EQ(f.animator->currentState(), "jump");
    test::RunFrames(1);  // the state shows its start; the fade has not begun
    EXPECT_NEAR(SwingOf(*f.arm), 40.f, 1.f);
    test::RunFrames(3);  // half way
    EXPECT_NEAR(SwingOf(*f.arm), 40.f * 0.5f + 1.f, 3.f);  // the old swing plays on for the fade
    EXPECT_TRUE(f.animator->fading());
    test::RunFrames(4);
    EXPECT_FALSE(f.animator->fading());
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
    EXPECT_NEAR(f.hips->transform.localPosition.y, 1.f + 0.5f * f.animator->time(), 1e-3f);
    EXPECT_FALSE(f.animator->CrossFade("nothing", 0.1f));
    EXPECT_EQ(f.animator->currentState(), "jump");
}

// An overlay moves only the joints at and below its joint and weighs in over
// its fade; it stays over the states played after it until weighed out or
// ended.
TEST(Animator, OverlayLaysAStateOverPartOfTheFigure) {
    Figure f;
    auto lean = std::make_shared<AnimationClip>("lean", 1.f, WrapMode::ClampForever);
    lean->AddRotation("Hips", 0.f, {20.f, 0.f, 0.f});
    lean->AddRotation("Arm", 0.f, {60.f, 0.f, 0.f});
    f.controller->AddClipAndState(lean);
    f.animator->Play("jump");
    test::RunFrames(1);
    ASSERT_TRUE(f.animator->Overlay("lean", 0.f, "Arm", 1.f, 0.1f));
    EXPECT_FALSE(f.animator->Overlay("lean", 0.f, "Shoulder", 1.f, 0.1f)) << "no such joint";
    EXPECT_FALSE(f.animator->Overlay("nothing", 0.f, "Arm", 1.f, 0.1f));
    EXPECT_EQ(f.animator->overlayState(), "lean");
    test::RunFrames(1);  // laid on with no weight yet
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
    test::RunFrames(3);  // half way in
    EXPECT_NEAR(SwingOf(*f.arm), 30.f, 1.f);
    test::RunFrames(4);
    EXPECT_NEAR(SwingOf(*f.arm), 60.f, 1e-3f);
    EXPECT_NEAR(SwingOf(*f.hips), 0.f, 1e-3f) << "the hips lie above the overlay's joint";
    EXPECT_EQ(f.animator->currentState(), "jump");
    EXPECT_GT(f.hips->transform.localPosition.y, 1.f) << "the state below plays on";
    f.animator->Play("jump");
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 60.f, 1e-3f);
    f.animator->FadeOverlayOut(0.1f);
    test::RunFrames(3);
    EXPECT_NEAR(SwingOf(*f.arm), 30.f, 1.f);
    test::RunFrames(3);
    EXPECT_TRUE(f.animator->overlayState().empty());
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
    ASSERT_TRUE(f.animator->Overlay("lean", 0.f, "Arm", 1.f, 0.f));
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 60.f, 1e-3f) << "no fade: on at once";
    f.animator->EndOverlay();
    test::RunFrames(1);
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
}

// Blending into a state starts from the pose shown, overlay and all, held
// still: the old state does not play on under the blend.
TEST(Animator, BlendIntoStartsFromTheShownPoseHeldStill) {
    Figure f;
    f.animator->Play("swing", 0.5f);
    test::RunFrames(1);
    ASSERT_NEAR(SwingOf(*f.arm), 40.f, 0.1f);
    ASSERT_TRUE(f.animator->BlendInto("jump", 0.5f, 0.1f));
    EXPECT_NEAR(f.animator->normalizedTime(), 0.5f, 1e-6f);
    test::RunFrames(1);  // the blend has not begun
    EXPECT_NEAR(SwingOf(*f.arm), 40.f, 1e-3f);
    test::RunFrames(3);
    EXPECT_NEAR(SwingOf(*f.arm), 20.f, 0.5f);
    EXPECT_TRUE(f.animator->fading());
    test::RunFrames(4);
    EXPECT_FALSE(f.animator->fading());
    EXPECT_NEAR(SwingOf(*f.arm), 0.f, 1e-3f);
    EXPECT_FALSE(f.animator->BlendInto("nothing", 0.f, 0.1f));
}
