#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "support/Fingerprint.h"

namespace game::test_support {
namespace {

// One seeded topspin flight through the ball body and the court's contacts:
// every position step by step and every line call. A change to the flight
// model shows here first; when it is meant, take the new value.
constexpr uint64_t kTopspinFlight = 18432154239108928624ull;

class GoldenFlight : public CourtFixture {};

TEST_F(GoldenFlight, TopspinRallyBallRepeatsExactly) {
    GameControl::SetTennisIsRunningToAIPlayer();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    TennisScript::playerCurrentHitMethod = TennisScript::PLAYER_HIT_METHOD_AFTER_LAND;
    GameLogic::finger_para.direction = {60.f, 300.f, 0.f};
    GameLogic::finger_para.actualLength = 1.2f;
    GameLogic::finger_para.touchTime = 0.2f;
    GameLogic::finger_para.fingerTouchUp = true;
    GameLogic::finger_para.speed = 6.f;
    Place({1.f, 1.1f, 24.5f}, {0.3f, 3.f, 14.f});
    test::Fingerprint print;
    print.Add(PlayerStrike(TennisScript::HIT_TOPSPIN));
    for (int frame = 0; frame < 150; ++frame) {
        test::RunFrames(1);
        print.Add(ball->position());
        print.Add(ball->velocity);
    }
    for (const std::string& call : LineCalls(true)) print.Add(call);
    ASSERT_FALSE(LineCalls().empty()) << "the ball lands within the frames hashed";
    EXPECT_EQ(print.value(), kTopspinFlight) << "the flight changed; if that is meant, set kTopspinFlight to "
                                             << print.value();
}

}  // namespace
}  // namespace game::test_support
