// At every rally stroke of an autoplayed match the striking figure stands in
// the pose of the stroke it ran for, not in its run or idle cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayMatch.h"
#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/CharacterAnimationControl.h"
#include "game/players/CharacterClips.h"
#include "game/players/PlayerMove.h"
#include "game/players/RunPlanner.h"

namespace {

using test::AutoplayMatch;
using test::MatchEventRecorder;
using C = game::CharacterClips;

// The states a stroke of this run mode shows: its ready and hit clips and the
// hit keyed for the return of a serve.
bool IsStateOfRunMode(const std::string& state, int runMode) {
    const int stroke = game::CharacterAnimationControl::StrokeOfRunMode(runMode);
    if (stroke < 0) return false;
    const C::StrokeSpec& row = C::kStrokes[stroke];
    return state == C::kClips[row.readyClip].name || state == C::kClips[row.hitClip].name ||
           (C::HasReturnPose(stroke) && state == C::ReturnStateOf(stroke));
}

struct Striker {
    const char* side;
    eng::GameObject* const* body;
    const int* moveState;
    // Frames the current state has been on, the stroke frame included.
    std::string state;
    int framesOn = 0;
};

struct PoseCase {
    int width, height;  // the screen class sets the built-in player's swipes, so each plays its own points
    uint32_t seed;
    float skill;
    bool opponentServes;
};

class StrokePose : public testing::TestWithParam<PoseCase> {};

TEST_P(StrokePose, StrikerShowsItsStrokeNotItsRun) {
    const PoseCase c = GetParam();
    eng::World::Instance().Clear();
    eng::ResetAllStatics();
    eng::Screen::width = c.width;
    eng::Screen::height = c.height;
    Striker strikers[2] = {{"PLAYER", &game::GameLogic::player, &game::PlayerMove::playerCurrentMoveState, {}, 0},
                           {"AI_PLAYER", &game::GameLogic::AIplayer, &game::AIPlayerMove::AIplayerCurrentMoveState, {}, 0}};
    size_t seen = 0;
    int strokes[2] = {0, 0};
    AutoplayMatch::Play(c.seed, c.skill, c.opponentServes, 60 * 60 * 20, [&](const std::vector<std::string>& lines) {
        for (Striker& s : strikers) {
            const eng::Animator* anim = *s.body ? (*s.body)->GetComponent<eng::Animator>() : nullptr;
            const std::string& now = anim ? anim->currentState() : std::string();
            s.framesOn = now == s.state ? s.framesOn + 1 : 1;
            s.state = now;
        }
        for (; seen < lines.size(); ++seen) {
            const std::string& l = lines[seen];
            if (MatchEventRecorder::Str(l, "type") != "stroke" || test::Flag(l, "serve")) continue;
            const int side = MatchEventRecorder::Str(l, "side") == "AI_PLAYER" ? 1 : 0;
            const Striker& s = strikers[side];
            ++strokes[side];
            const int mode = static_cast<int>(MatchEventRecorder::Num(l, "run_mode"));
            EXPECT_TRUE(IsStateOfRunMode(s.state, mode)) << s.side << " strikes in state " << s.state << ": " << l;
            // Struck standing (or in a smash's jump), never mid-run.
            EXPECT_LE(*s.moveState, game::RunPlanner::REACH_TENNIS) << s.side << " still running: " << l;
        }
    });
    EXPECT_GT(strokes[0], 10);
    EXPECT_GT(strokes[1], 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrokePose,
                         testing::Values(PoseCase{800, 480, 2, 1.f, false}, PoseCase{1600, 960, 2, 1.f, false},
                                         PoseCase{800, 480, 1, 1.f, false}, PoseCase{800, 480, 6, 0.7f, true},
                                         PoseCase{1600, 960, 8, 0.7f, true}, PoseCase{1600, 960, 11, 1.f, false}));

}  // namespace
