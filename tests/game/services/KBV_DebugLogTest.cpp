#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "game/services/KBV_DebugLog.h"
#include "support/Frames.h"

namespace {

using game::KBV_DebugLog;

KBV_DebugLog* MakeLog(bool open) {
    auto* log = eng::GameObject::Create("KBV_DebugLog")->AddComponent<KBV_DebugLog>();
    log->Open = open;
    return log;
}

TEST(DebugLog, ClosedLogKeepsAndDrawsNothing) {
    KBV_DebugLog* log = MakeLog(false);
    log->Log("state 3");
    KBV_DebugLog::Write("state 4");
    eng::Log::Info("engine line");
    test::RunFrames(1);
    EXPECT_TRUE(log->logList.empty());
    EXPECT_EQ(eng::Gui::queuedCount(), 0u);
}

TEST(DebugLog, KeepsTheLastTwentyOldestFirst) {
    KBV_DebugLog* log = MakeLog(true);
    for (int i = 1; i <= 25; ++i) KBV_DebugLog::Write(std::to_string(i));
    ASSERT_EQ(log->logList.size(), 20u);
    EXPECT_EQ(log->logList.front(), "6");
    EXPECT_EQ(log->logList.back(), "25");
    test::RunFrames(1);
    ASSERT_EQ(eng::Gui::queuedCount(), 20u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(eng::Gui::QueuedText(i), std::to_string(i + 6));
}

TEST(DebugLog, HearsTheEngineLogUntilDestroyed) {
    KBV_DebugLog* log = MakeLog(true);
    eng::Log::Warning("no receiver");
    ASSERT_EQ(log->logList.size(), 1u);
    EXPECT_EQ(log->logList.back(), "no receiver");
    eng::Destroy(&log->gameObject());
    test::RunFrames(1);
    EXPECT_EQ(KBV_DebugLog::instance, nullptr);
    eng::Log::Info("after");  // must not reach the freed log
    KBV_DebugLog::Write("after");
}

TEST(DebugLog, SurvivesASceneChange) {
    eng::World::Instance().RegisterScene("other", [] {});
    KBV_DebugLog* log = MakeLog(true);
    eng::World::Instance().LoadSceneNow("other");
    EXPECT_EQ(KBV_DebugLog::instance, log);
    EXPECT_FALSE(log->gameObject().destroyed());
}

}  // namespace
