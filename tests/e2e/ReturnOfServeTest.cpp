#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/Frames.h"
#include "MatchEventRecorder.h"
#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/HardcourtScene.h"
#include "game/match/TennisState.h"

namespace game {
namespace {

using test::MatchEventRecorder;

// The first point of a quick match in the real match scene, served by the
// opponent, with the human side played only by the touches a test makes.
class ReturnOfServe : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        app::UseDeterministicClock(kSeed);
        RegisterGameContent();
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameData::saveFirstServePlayer(-1);
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    }
    // Plays until the first point is scored, tapping the court once on the
    // first frame that `tapWhen` holds.
    void PlayFirstPoint(const std::function<bool()>& tapWhen = {}) {
        bool tapped = !tapWhen;
        for (int frame = 0; frame < 60 * 30 && events.OfType("point").empty(); ++frame) {
            if (!tapped && tapWhen()) {
                tapped = true;
                eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 200.f});
                test::RunFrames(1);
                eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 200.f});
            }
            test::RunFrames(1);
        }
        ASSERT_TRUE(tapped);
        ASSERT_EQ(events.OfType("point").size(), 1u);
        for (const auto& l : events.OfType("line_call"))
            ASSERT_NE(MatchEventRecorder::Str(l, "call"), "fault") << "the seed's first serve must go in";
    }
    static constexpr uint32_t kSeed = 3;
    int PlayerStrokes() const {
        int n = 0;
        for (const auto& s : events.OfType("stroke")) n += MatchEventRecorder::Str(s, "side") == "PLAYER";
        return n;
    }
    // Whether the player struck the ball before any LATE notice.
    bool StruckBeforeLate() const {
        for (const auto& l : events.lines) {
            const std::string type = MatchEventRecorder::Str(l, "type");
            if (type == "stroke" && MatchEventRecorder::Str(l, "side") == "PLAYER") return true;
            if (type == "hit_notice" && MatchEventRecorder::Str(l, "notice") == "LATE") return false;
        }
        return false;
    }
    bool RallyChanged(const char* from, const char* to) const {
        for (const auto& l : events.OfType("rally_state"))
            if (MatchEventRecorder::Str(l, "from") == from && MatchEventRecorder::Str(l, "to") == to) return true;
        return false;
    }
    int Notices(const char* notice) const {
        int n = 0;
        for (const auto& l : events.OfType("hit_notice")) n += MatchEventRecorder::Str(l, "notice") == notice;
        return n;
    }

    MatchEventRecorder events;
};

// A serve that passes a player who never touches: LATE shows once and the
// rally moves on to the player's stroke, which does not come.
TEST_F(ReturnOfServe, UntouchedServeIsLateOnce) {
    PlayFirstPoint();
    EXPECT_TRUE(RallyChanged("TENNIS_STATE_AIPLAYER_HAS_SERVE", "TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE"));
    EXPECT_EQ(Notices("LATE"), 1);
    EXPECT_EQ(PlayerStrokes(), 0);
    EXPECT_EQ(MatchEventRecorder::Str(events.OfType("point")[0], "loser"), "PLAYER");
}

// A tap made while the opponent tosses arms the return: the player strikes
// the serve when it reaches the hit window.
TEST_F(ReturnOfServe, TapDuringTheTossArmsTheReturn) {
    PlayFirstPoint([] { return TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_IS_SERVING; });
    EXPECT_TRUE(RallyChanged("TENNIS_STATE_AIPLAYER_HAS_SERVE", "TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE"));
    EXPECT_TRUE(StruckBeforeLate());
}

}  // namespace
}  // namespace game
