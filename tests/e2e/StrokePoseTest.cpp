// At every rally stroke of an autoplayed match the striking figure stands in
// the pose of the stroke it ran for, not in its run or idle cycle, and it has
// had its racket taken back for a while, also after a run that ended late.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
bool IsStateOfRunMode(std::string_view state, int runMode) {
    const int stroke = game::CharacterAnimationControl::StrokeOfRunMode(runMode);
    if (stroke < 0) return false;
    const C::StrokeSpec& row = C::kStrokes[stroke];
    return state == C::kClips[row.readyClip].name || state == C::kClips[row.hitClip].name ||
           (C::HasReturnPose(stroke) && state == C::ReturnStateOf(stroke));
}

// Any stroke's ready, hit or return state (a run's stroke may turn into a slice on the way).
bool IsStrokeState(std::string_view state) {
    for (int mode = game::RunPlanner::MODE_RIGHT_HAND_BLOCK; mode <= game::RunPlanner::MODE_RIGHT_HAND_BACKSPIN; ++mode)
        if (IsStateOfRunMode(state, mode)) return true;
    return false;
}

// The shortest take-back seen at a stroke: a run that ends just before the
// ball comes takes the racket back on its way.
constexpr float kLeastTakeBack = 0.2f;

struct Striker {
    const char* side;
    eng::GameObject* const* body;
    const int* moveState;
    std::string state;
    // Seconds the racket has been taken back for a stroke (the whole figure
    // in a stroke's state, or its upper body over a run).
    float takenBack = 0.f;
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
    Striker strikers[2] = {{"PLAYER", &game::GameLogic::player, &game::PlayerMove::playerCurrentMoveState, {}, 0.f},
                           {"AI_PLAYER", &game::GameLogic::AIplayer, &game::AIPlayerMove::AIplayerCurrentMoveState, {}, 0.f}};
    size_t seen = 0;
    int strokes[2] = {0, 0};
    AutoplayMatch::Play(c.seed, c.skill, c.opponentServes, 60 * 60 * 20, [&](const std::vector<std::string>& lines) {
        for (Striker& s : strikers) {
            const eng::Animator* anim = *s.body ? (*s.body)->GetComponent<eng::Animator>() : nullptr;
            const std::string& now = anim ? anim->currentState() : std::string();
            s.state = now;
            const bool back = IsStrokeState(now) || (anim && IsStrokeState(anim->overlayState()));
            s.takenBack = back ? s.takenBack + eng::Time::deltaTime() : 0.f;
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
            EXPECT_GE(s.takenBack, kLeastTakeBack) << s.side << " strikes straight out of its run: " << l;
        }
    });
    EXPECT_GT(strokes[0], 10);
    EXPECT_GT(strokes[1], 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrokePose,
                         testing::Values(PoseCase{800, 480, 2, 1.f, false}, PoseCase{1600, 960, 2, 1.f, false},
                                         PoseCase{800, 480, 1, 1.f, false}, PoseCase{800, 480, 6, 0.7f, true},
                                         PoseCase{1600, 960, 8, 0.7f, true}, PoseCase{1600, 960, 11, 1.f, false}),
                         [](const testing::TestParamInfo<PoseCase>& info) {
                             const PoseCase& c = info.param;
                             return "Seed" + std::to_string(c.seed) + "At" + std::to_string(c.width) + "x" +
                                    std::to_string(c.height) + "Skill" + std::to_string(int(c.skill * 10.f)) +
                                    (c.opponentServes ? "OpponentServes" : "");
                         });

}  // namespace
