#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Frames.h"

using namespace eng;

namespace {

struct Recorder : Component {
    std::vector<std::string> steps;
    int updates = 0;
    void Update() override { ++updates; }

    Routine WaitScaled(double s) {
        steps.push_back("begin");
        co_await Wait(s);
        steps.push_back("end");
    }
    Routine WaitReal(double s) {
        co_await WaitUnscaled(s);
        steps.push_back("unscaled");
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame();
        steps.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent done");
    }
    Routine StopsItself() {
        steps.push_back("before");
        StopRoutine("self");
        co_await NextFrame();
        steps.push_back("after");
    }
};

Recorder* MakeRecorder() { return GameObject::Create("rec")->AddComponent<Recorder>(); }

}  // namespace

TEST(Routine, FirstStepRunsWhenStarted) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("w", r->WaitScaled(1.0));
    ASSERT_EQ(r->steps.size(), 1u);
    EXPECT_EQ(r->steps[0], "begin");
}

TEST(Routine, ScaledWaitFreezesAtTimeScaleZeroWhileUpdateRuns) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("w", r->WaitScaled(0.5));
    Time::SetTimeScale(0.f);
    test::RunFrames(120);
    EXPECT_EQ(r->steps.size(), 1u);
    EXPECT_GE(r->updates, 120);
    Time::SetTimeScale(1.f);
    test::RunFrames(29);
    EXPECT_EQ(r->steps.size(), 1u);
    test::RunFrames(2);
    EXPECT_EQ(r->steps.back(), "end");
}

TEST(Routine, UnscaledWaitAdvancesAtTimeScaleZero) {
    Recorder* r = MakeRecorder();
    Time::SetTimeScale(0.f);
    r->StartRoutine("u", r->WaitReal(0.5));
    test::RunFrames(31);
    ASSERT_EQ(r->steps.size(), 1u);
    EXPECT_EQ(r->steps[0], "unscaled");
}

TEST(Routine, WaitCountsTimeScale) {
    Recorder* r = MakeRecorder();
    Time::SetTimeScale(2.f);
    r->StartRoutine("w", r->WaitScaled(1.0));
    test::RunFrames(29);
    EXPECT_EQ(r->steps.size(), 1u);
    test::RunFrames(2);
    EXPECT_EQ(r->steps.size(), 2u);
}

TEST(Routine, StopByNameCancelsPendingWait) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("a", r->WaitScaled(0.1));
    r->StartRoutine("b", r->WaitScaled(0.1));
    r->StopRoutine("a");
    EXPECT_FALSE(r->IsRoutineRunning("a"));
    EXPECT_TRUE(r->IsRoutineRunning("b"));
    test::RunFrames(30);
    // Two begins, one end: only "b" finished.
    EXPECT_EQ(std::count(r->steps.begin(), r->steps.end(), "end"), 1);
    EXPECT_EQ(r->runningRoutineCount(), 0);
}

TEST(Routine, StopAllAndDeactivationStopRoutines) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("a", r->WaitScaled(0.1));
    r->StopAllRoutines();
    EXPECT_EQ(r->runningRoutineCount(), 0);
    r->StartRoutine("b", r->WaitScaled(0.1));
    r->gameObject().SetActive(false);
    EXPECT_EQ(r->runningRoutineCount(), 0);
}

TEST(Routine, RoutineStoppingItselfEndsAtItsNextSuspension) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("self", r->StopsItself());
    test::RunFrames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"before"}));
}

TEST(Routine, AwaitedChildRunsToItsEndFirst) {
    Recorder* r = MakeRecorder();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child"}));
    test::RunFrames(2);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child", "child done", "parent done"}));
}

TEST(Routine, DiesWithItsComponent) {
    Recorder* r = MakeRecorder();
    r->StartRoutine("w", r->WaitScaled(10));
    eng::Destroy(&r->gameObject());
    test::RunFrames(2);  // frees the coroutine frame; ASan checks for leaks
    EXPECT_EQ(World::Instance().objectCount(), 0u);
}

TEST(Invoke, ScaledDelayAndCancel) {
    Recorder* r = MakeRecorder();
    int once = 0, repeated = 0;
    r->Invoke("once", 0.5f, [&] { ++once; });
    r->InvokeRepeating("rep", 0.f, 0.25f, [&] { ++repeated; });
    Time::SetTimeScale(0.f);
    test::RunFrames(60);
    EXPECT_EQ(once, 0);
    Time::SetTimeScale(1.f);
    test::RunFrames(60);
    EXPECT_EQ(once, 1);
    EXPECT_GE(repeated, 4);
    EXPECT_TRUE(r->IsInvoking("rep"));
    r->CancelInvoke("rep");
    int before = repeated;
    test::RunFrames(60);
    EXPECT_EQ(repeated, before);
    EXPECT_FALSE(r->IsInvoking("rep"));
}

// Names made at run time (longer than a short string, gone once the call
// returns) still reach their routine and invoke; a repeating invoke that adds
// invokes while it runs keeps calling its own function.
TEST(Invoke, RunTimeNamesAndInvokesAddedByAnInvoke) {
    Recorder* r = MakeRecorder();
    int repeated = 0, added = 0;
    r->StartRoutine(std::string("a routine named at run time"), r->WaitScaled(10));
    r->InvokeRepeating(std::string("an invoke named at run time"), 0.f, 0.1f, [&] {
        ++repeated;
        for (int i = 0; i < 8; ++i) r->Invoke("added", 0.f, [&] { ++added; });
    });
    test::RunFrames(30);
    EXPECT_GE(repeated, 4);
    EXPECT_EQ(added, 8 * (repeated - 1));  // those added by the last call come next frame
    EXPECT_TRUE(r->IsRoutineRunning("a routine named at run time"));
    EXPECT_TRUE(r->IsInvoking("an invoke named at run time"));
    r->StopRoutine(std::string("a routine named at run time"));
    r->CancelInvoke(std::string("an invoke named at run time"));
    EXPECT_FALSE(r->IsRoutineRunning("a routine named at run time"));
    EXPECT_FALSE(r->IsInvoking("an invoke named at run time"));
}

// The routine pass visits components in the order they came, however late
// each got its first invoke: one given it during the pass by a component that
// came after it waits for the next frame, one that came later is reached in
// its turn, and one made during the pass joins from the next frame. The one
// running is not visited twice when another is put in ahead of it.
TEST(Invoke, PassFollowsTheOrderComponentsCame) {
    Recorder* a = MakeRecorder();
    Recorder* b = MakeRecorder();
    Recorder* c = MakeRecorder();
    using Call = std::pair<char, int64_t>;  // who ran, in which frame
    std::vector<Call> log;
    auto ran = [&](char who) { log.emplace_back(who, Time::frameCount()); };
    c->InvokeRepeating("c", 0.f, 0.0001f, [&] {
        ran('c');
        if (log.size() > 1) return;
        a->Invoke("a", 0.f, [&] {
            ran('a');
            b->Invoke("b", 0.f, [&] { ran('b'); });
        });
        MakeRecorder()->Invoke("d", 0.f, [&] { ran('d'); });
    });
    const int64_t first = Time::frameCount() + 1;
    test::RunFrames(2);
    EXPECT_EQ(log, (std::vector<Call>{{'c', first}, {'a', first + 1}, {'b', first + 1}, {'c', first + 1},
                                      {'d', first + 1}}));
}
