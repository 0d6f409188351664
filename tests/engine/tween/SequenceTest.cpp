/*
 * Plays tween sequences over frames of fixed length and compares the tweened value with the one
 * worked out by hand. Each test gets a sequence from the manager, appends to it, and then advances
 * time through Play, which runs whole frames. Apart from values in mid-flight, the tests cover
 * clocks, loops, pausing and killing, destroyed targets and the reuse of ended sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "support/Frames.h"

namespace {

// A float to be tweened. The tween reads and writes it through this, so a Value must stay in place
// while its sequence is played.
struct Value {
    float v = 0.f;
    eng::Tween To(float end, float duration) {
        return eng::Tween::To<float>([this] { return v; }, [this](const float& x) { v = x; }, end, duration);
    }
};

// Frames of exactly 1/50 s keep the arithmetic readable.
constexpr float kFrame = 0.02f;
// Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when a
// quotient such as 0.24 / 0.02 comes out just under 12.
void Play(float seconds) { test::RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

TEST(Sequence, PlaysTweenPauseTweenInOrderAndEnds) {
    Value a;
    int completions = 0;
    auto s = eng::TweenManager::Play();
    s->Append(a.To(1.f, 0.5f)).AppendInterval(0.5f).Append(a.To(0.f, 0.5f)).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(s->duration(), 1.5f);
    Play(0.24f);
    // 0.24 of 0.5 s is 48 percent of the way: tweens are linear unless told otherwise.
    EXPECT_NEAR(a.v, 0.48f, 1e-4);
    Play(0.5f);  // inside the pause
    EXPECT_FLOAT_EQ(a.v, 1.f);
    Play(0.5f);
    // At 1.24 s the second tween, begun at 1.0, is 0.24 s in: 1 - 0.48 = 0.52.
    EXPECT_NEAR(a.v, 0.52f, 1e-3);
    Play(0.5f);
    EXPECT_FLOAT_EQ(a.v, 0.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s->active());
    // The manager has let go of it although s still holds a handle.
    EXPECT_EQ(eng::TweenManager::runningCount(), 0u);
}

TEST(Sequence, StartValueIsReadWhenTheTweenIsReached) {
    Value a;
    a.v = 2.f;
    auto s = eng::TweenManager::Play();
    s->AppendInterval(0.2f).Append(a.To(4.f, 0.2f));
    Play(0.1f);
    a.v = 3.f;  // changed before the tween begins
    Play(0.2f);
    // At 0.3 s the tween is halfway from 3 to 4. Had it read its start when appended, it would be
    // halfway from 2 to 4, at 3.
    EXPECT_NEAR(a.v, 3.5f, 1e-4);
}

struct TimeCase {
    bool unscaled;
    float timeScale;
    bool expectMoved;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of TimeCase.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << (c.unscaled ? "unscaled" : "scaled") << " at time scale " << c.timeScale;
}
class SequenceTime : public testing::TestWithParam<TimeCase> {};

TEST_P(SequenceTime, AdvancesOnItsOwnClock) {
    const TimeCase& c = GetParam();
    eng::Time::SetTimeScale(c.timeScale);
    Value a;
    eng::TweenManager::Play()->Append(a.To(1.f, 1.f)).SetUpdate(c.unscaled);
    Play(0.5f);
    // After 0.5 s at scale 1.2 the scaled clock gives 0.6 and the unscaled one 0.5. A frozen clock
    // must leave the value at exactly 0.
    if (c.expectMoved)
        EXPECT_NEAR(a.v, 0.5f * (c.unscaled ? 1.f : c.timeScale), 1e-3);
    else
        EXPECT_EQ(a.v, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, SequenceTime,
                         testing::Values(TimeCase{true, 0.f, true}, TimeCase{false, 0.f, false},
                                         TimeCase{false, 1.2f, true}, TimeCase{true, 1.2f, true}),
                         [](const auto& info) {
                             // Test names must be unique: clock and frozen or running together
                             // tell the four cases apart.
                             return std::string(info.param.unscaled ? "Unscaled" : "Scaled") +
                                    (info.param.timeScale == 0.f ? "Frozen" : "Running");
                         });

TEST(Sequence, EndlessRestartLoopStartsEachLoopAtTheFirstTween) {
    Value a;
    auto s = eng::TweenManager::Play();
    s->Append(a.To(1.f, 0.5f)).Append(a.To(0.f, 0.5f)).SetLoops(-1);
    Play(10.1f);
    // One loop lasts 1 s, so 10.1 s is 0.1 s into the eleventh: 0.1 / 0.5 = 0.2. Half a second
    // later the second tween is as far along, at 1 - 0.2.
    EXPECT_NEAR(a.v, 0.2f, 1e-3);
    Play(0.5f);
    EXPECT_NEAR(a.v, 0.8f, 1e-3);
    EXPECT_TRUE(s->active());
}

TEST(Sequence, YoyoLoopPlaysBackward) {
    Value a;
    auto s = eng::TweenManager::Play();
    s->Append(a.To(1.f, 1.f)).SetLoops(-1, eng::Sequence::LoopType::Yoyo);
    Play(1.2f);
    // 0.2 s into the way back: 1 - 0.2. At 2.2 s the third loop runs forward again and gives 0.2.
    EXPECT_NEAR(a.v, 0.8f, 1e-3);
    Play(1.f);
    EXPECT_NEAR(a.v, 0.2f, 1e-3);
}

TEST(Sequence, KilledOrPausedSequenceStandsStill) {
    Value a, b;
    auto killed = eng::TweenManager::Play();
    killed->Append(a.To(1.f, 1.f));
    auto paused = eng::TweenManager::Play();
    paused->Append(b.To(1.f, 1.f)).Pause();
    Play(0.2f);
    killed->Kill();
    Play(0.2f);
    EXPECT_NEAR(a.v, 0.2f, 1e-4);
    EXPECT_EQ(b.v, 0.f);
    // Goes on from where it stood: the 0.4 s spent paused do not count.
    paused->Play();
    Play(0.2f);
    EXPECT_NEAR(b.v, 0.2f, 1e-4);
}

TEST(Sequence, DiesWithItsTarget) {
    eng::GameObject* go = eng::GameObject::Create("target");
    auto s = eng::TweenManager::Play();
    // No SetLink here: the tween itself knows the transform it moves, and that is enough to end
    // the sequence with its object.
    s->Append(eng::Tween::LocalMove(go->transform, {10.f, 0.f, 0.f}, 1.f)).SetLoops(-1);
    Play(0.1f);
    EXPECT_GT(go->transform.localPosition.x, 0.f);
    eng::Destroy(go);
    Play(0.1f);  // the sequence must not write to the freed object
    EXPECT_FALSE(s->active());
    EXPECT_EQ(eng::TweenManager::runningCount(), 0u);
}

TEST(Sequence, AlphaTweenKeepsTheColour) {
    glm::vec4 colour{0.2f, 0.4f, 0.6f, 0.f};
    auto s = eng::TweenManager::Play();
    // The setter takes a whole colour, so the tween must fetch the present one each frame and
    // change only its alpha. A colour remembered from the start would undo the red set below.
    s->Append(eng::Tween::Alpha([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 1.f, 1.f));
    Play(0.5f);
    colour.r = 0.9f;  // someone else changes the red
    Play(0.1f);
    EXPECT_FLOAT_EQ(colour.r, 0.9f);
    EXPECT_NEAR(colour.a, 0.6f, 1e-3);
}

TEST(Sequence, ScaleTweenOnTheTransform) {
    eng::GameObject* go = eng::GameObject::Create("scaled");
    eng::TweenManager::Play()->Append(eng::Tween::Scale(go->transform, {0.f, 2.f, 1.f}, 1.f));
    Play(0.5f);
    // A new object has scale 1, so halfway x is between 1 and 0, and y between 1 and 2.
    EXPECT_NEAR(go->transform.localScale.x, 0.5f, 1e-3);
    EXPECT_NEAR(go->transform.localScale.y, 1.5f, 1e-3);
}

TEST(Sequence, EmptyEndlessSequenceDoesNotHang) {
    auto s = eng::TweenManager::Play();
    // A loop of no length uses up no time, so counting loops until the frame's time is spent would
    // go on forever.
    s->SetLoops(-1);
    Play(0.1f);
    EXPECT_TRUE(s->active());
}

}  // namespace

// A sequence whose handles are all gone is reused by the next Play, and starts
// over as a new one: no tweens, links, callback, loops or flags of the last.
TEST(Sequence, AnEndedSequenceIsReusedAsANewOne) {
    Value a;
    int completions = 0;
    auto* holder = eng::GameObject::Create("holder");
    auto first = eng::TweenManager::Play();
    first->Append(a.To(1.f, 0.1f)).SetLink(holder).SetLoops(3, eng::Sequence::LoopType::Yoyo).SetUpdate(true);
    first->OnComplete([&] { ++completions; });
    // Kept only to compare addresses, as a second handle would prevent the reuse.
    const eng::Sequence* old = first.get();
    // Three loops of 0.1 s end at 0.3 s.
    Play(0.4f);
    ASSERT_TRUE(first->completed());
    first.reset();
    Play(0.02f);  // the manager lets go of it
    auto second = eng::TweenManager::Play();
    EXPECT_EQ(second.get(), old);
    EXPECT_TRUE(second->active());
    EXPECT_FALSE(second->unscaled());
    EXPECT_EQ(second->duration(), 0.f);
    EXPECT_FALSE(second->LinkedTo(*holder));
    second->Append(a.To(5.f, 0.1f));
    Play(0.2f);
    EXPECT_FLOAT_EQ(a.v, 5.f);
    // Still the one call from the first run: the old callback did not fire when the second run
    // ended.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(second->completed());
}
