/*
 * Checks the debug log shown over the game: what it keeps while open or closed, how many lines it
 * holds and how long it lives. Lines come in through Log, the static Write and the engine log, and
 * are read back from logList or, once a frame has run, from the texts queued in Gui. The cases
 * share the static instance pointer, which is expected to be null once the log's object is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "game/content/GameContent.h"
#include "game/menus/MenuScene.h"
#include "game/services/KBV_DebugLog.h"
#include "game/services/VeltoSdkSettings.h"
#include "support/Frames.h"

namespace {

using game::KBV_DebugLog;

// Sets Open by hand, so a case does not depend on the setting that a launched log starts with.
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
    // The frame after Destroy lets the removal finish before instance is read. Both later writes
    // then run with no log alive.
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

// The game makes its one log before the first scene; it lives through the
// scene changes, and once open it hears every rally state of a real match.
TEST(DebugLog, OneLogFromTheFirstSceneOnHearsTheRallyStates) {
    game::RegisterGameContent();
    KBV_DebugLog::Launch();
    KBV_DebugLog* log = KBV_DebugLog::instance;
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Open, game::VeltoSdkSettings::debugLogOpen);
    KBV_DebugLog::Launch();
    // Counts the components in the whole tree, because instance alone would not reveal a second
    // log.
    std::vector<KBV_DebugLog*> all;
    for (eng::GameObject* root : eng::World::Instance().roots()) root->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 1u);

    log->Open = true;
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(game::MenuScene::kName));
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow("hardcourt"));
    test::RunSeconds(8.0);
    ASSERT_EQ(KBV_DebugLog::instance, log);
    bool rallyState = false;
    // rfind with start 0 matches at the very beginning or not at all, so this is a prefix test.
    for (const std::string& line : log->logList) rallyState = rallyState || line.rfind("设置状态", 0) == 0;
    EXPECT_TRUE(rallyState);
    EXPECT_LE(log->logList.size(), KBV_DebugLog::kMaxLines);
}

}  // namespace
