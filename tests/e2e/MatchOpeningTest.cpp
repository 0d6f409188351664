/*
 * Runs the opening of a match in the real scene and checks when, and in what order, the match
 * state changes up to the first rally. The scene steps frame by frame while an event recorder
 * collects the logged changes, so the recorder has to exist before the scene loads or the earliest
 * ones are lost. One test feeds a single touch or key tap at a set game time and measures the
 * delays; the other gives no input and compares the whole chain of states.
 */
#include <gtest/gtest.h>

#include "support/Frames.h"
#include "MatchEventRecorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/match/GameState.h"
#include "game/match/HardcourtScene.h"

namespace game {
namespace {

enum class Tap { None, Touch, PlayButton };

struct OpeningCase {
    const char* name;
    Tap tap;
    double tapAt;         // game seconds
    double serveBeginsAt;  // game seconds
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class MatchOpening : public testing::TestWithParam<OpeningCase> {};

// The opening sequence: 1 s, then up to 4 s of waiting that a tap or "Play" cuts short.
TEST_P(MatchOpening, FirstServeTiming) {
    const OpeningCase& c = GetParam();
    test::MatchEventRecorder events;
    HardcourtScene::Register();
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    bool tapped = false;
    // The limit of 600 frames turns an opening that never reaches the rally into a failed assert
    // below instead of an endless loop.
    for (int frame = 0; frame < 600 && GameState::currentGameState != GameState::GAME_RUNNING; ++frame) {
        if (c.tap != Tap::None && !tapped && eng::Time::time() >= c.tapAt) {
            tapped = true;
            if (c.tap == Tap::Touch) {
                eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 200.f});
                // Press and release go into different frames, so the game sees the pointer held
                // before it is let go.
                test::RunFrames(1);
                eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 200.f});
            } else {
                eng::Input::FeedKeyTap(eng::KeyCode::Space);
                test::RunFrames(1);
            }
        }
        test::RunFrames(1);
    }
    ASSERT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    // One frame in game seconds: at a time scale of 1 the tolerances below are 2/60 = 0.033 s and
    // 3/60 = 0.05 s. A state that was never logged reads as -1 and fails too.
    const double frameTime = eng::Time::timeScale() / 60.0;
    EXPECT_NEAR(events.TimeOfMatchState("GAME_WAITING_SERVE"), 1.0, 2 * frameTime);
    EXPECT_NEAR(events.TimeOfMatchState("GAME_BEGIN_SERVE"), c.serveBeginsAt, 3 * frameTime);
}

// Untapped, the serve begins at 1 + 4 = 5 s. The touch at 0.3 s falls in the first second, before
// the wait, so 5 s stands there as well.
INSTANTIATE_TEST_SUITE_P(Taps, MatchOpening,
                         testing::Values(OpeningCase{"NoTap", Tap::None, 0, 5.0},
                                         OpeningCase{"TouchDuringWait", Tap::Touch, 2.0, 2.0},
                                         OpeningCase{"PlayDuringWait", Tap::PlayButton, 3.0, 3.0},
                                         OpeningCase{"TouchBeforeWaitIsIgnored", Tap::Touch, 0.3, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchOpening, StateChangesAreLoggedByName) {
    test::MatchEventRecorder events;
    HardcourtScene::Register();
    eng::World::Instance().LoadSceneNow(HardcourtScene::kName);
    test::RunSeconds(5.5);
    std::vector<std::pair<std::string, std::string>> changes;
    for (const auto& l : events.OfType("match_state"))
        changes.push_back({test::MatchEventRecorder::Str(l, "from"), test::MatchEventRecorder::Str(l, "to")});
    // The lists must match exactly, so an extra, missing or reordered change fails.
    const std::vector<std::pair<std::string, std::string>> expected = {{"GAME_START", "GAME_NULL"},
                                                                       {"GAME_NULL", "GAME_WAITING_SERVE"},
                                                                       {"GAME_WAITING_SERVE", "GAME_BEGIN_SERVE"},
                                                                       {"GAME_BEGIN_SERVE", "GAME_RUNNING"}};
    EXPECT_EQ(changes, expected);
    bool walkLogged = false;
    for (const auto& l : events.OfType("rally_state"))
        walkLogged |= test::MatchEventRecorder::Str(l, "to") == "TENNIS_STATE_GO_TO_YOUR_POSITION";
    EXPECT_TRUE(walkLogged);
}

}  // namespace
}  // namespace game
