#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/Frames.h"
#include "MatchEventRecorder.h"
#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/HardcourtScene.h"
#include "game/match/TennisState.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisHitForce.h"

namespace game {
namespace {

using test::MatchEventRecorder;
using State = TennisState;

// Court points of the opponent's half, y = 0.
constexpr float kSideLineX = 4.730587f;    // left singles side line
constexpr float kCentreLineX = 0.5705421f;
constexpr float kServiceLineZ = 7.443431f;
constexpr float kPi = 3.14159265f;

struct ServeCase {
    const char* name;
    float angle;   // of the swipe from straight up, degrees, positive to the right
    float inches;  // its length, or 0 for the length that keeps the serve's depth
    bool down;     // a downward swipe: a slice
    const char* call;  // of the serve's first contact
};
void PrintTo(const ServeCase& c, std::ostream* os) { *os << c.name; }

// The opening point of a quick match in the real match scene, served by the
// player from the right with a tap, a tap to toss and a swipe to strike.
class PlayerServe : public testing::TestWithParam<ServeCase> {
protected:
    void SetUp() override {
        // Tall enough for a straight swipe of three inches.
        eng::Screen::width = 1600;
        eng::Screen::height = 960;
        app::UseDeterministicClock(5);
        RegisterGameContent();
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameData::saveFirstServePlayer(1);
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
    }

    void Tap() {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, {800.f, 480.f});
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, {800.f, 480.f});
        test::RunFrames(1);
    }
    template <class Done>
    bool RunUntil(Done done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) test::RunFrames(1);
        return done();
    }

    // Serves with a swipe from `from` to `to`; records where the ball was struck.
    void Serve(glm::vec2 from, glm::vec2 to) {
        ASSERT_TRUE(RunUntil([] { return GameState::currentGameState == GameState::GAME_WAITING_SERVE; }));
        Tap();
        ASSERT_TRUE(RunUntil([] { return State::currentState == State::TENNIS_STATE_PLAYER_HAS_NOT_SERVE; }));
        Tap();
        eng::Rigidbody* ball = GameControl::Tennis;
        ASSERT_TRUE(RunUntil([ball] {
            return State::serve_state == State::SERVE_STATE_KEEPTHROWPOSE && ball->velocity.y < 1.5f;
        }));
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, from);
        test::RunFrames(1);
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, (from + to) * 0.5f);
        test::RunFrames(1);
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, to);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, to);
        // The force acts in the next fixed step: at the end of the strike's frame the ball is still where it was met.
        ASSERT_TRUE(RunUntil([this] { return !events.OfType("stroke").empty(); }, 120));
        struck = ball->position();
        aimed = TennisHitForce::longestPosition;
        ASSERT_TRUE(RunUntil([this] { return !events.OfType("line_call").empty(); }, 180));
    }

    MatchEventRecorder events;
    glm::vec3 struck{0.f}, aimed{0.f};
};

// The serve's target by the swipe, from the right-hand place (aim limits -70
// and 60 degrees), for a swipe angle c in (-70, 60) or straight up.
glm::vec3 Target(const ServeCase& c, glm::vec3 ball, float inches) {
    const float margin = c.down ? 0.3f : 0.5f;
    const glm::vec3 d{(kSideLineX + kCentreLineX) / 2.f, 0.f, kServiceLineZ + 0.5f};
    float x = d.x;
    if (c.angle != 0.f) {
        const float x0 = kSideLineX - margin;
        x = x0 + (c.angle + 70.f) / 130.f * (kCentreLineX - x0);
    }
    const float a = c.down ? ShotInputs::backspinServeFingerLengthAdd + 1.7f : ShotInputs::zhengPaiServeFingerLengthAdd + 1.2f;
    const float k = (inches - a) / a * (c.down ? 1.f : 1.2f);
    if (std::fabs(ball.x - x) < 0.5f) return {x, 0.f, d.z - k};
    const float phi = std::atan((x - ball.x) / (d.z - ball.z));
    return {x - k * std::sin(phi), 0.f, d.z - k * std::cos(phi)};
}

// Length, direction and kind of the swipe all reach the serve's target, and
// the ball lands there.
TEST_P(PlayerServe, LandsWhereTheSwipeAims) {
    const ServeCase& c = GetParam();
    const float inches = c.inches > 0.f ? c.inches
                         : c.down       ? ShotInputs::backspinServeFingerLengthAdd + 1.7f
                                        : ShotInputs::zhengPaiServeFingerLengthAdd + 1.2f;
    const float pixels = inches * GlobalDefine::GetDPI();
    const float rad = c.angle * kPi / 180.f;
    const glm::vec2 step{pixels * std::sin(rad), pixels * std::cos(rad) * (c.down ? -1.f : 1.f)};
    const glm::vec2 from{800.f - step.x / 2.f, 480.f - step.y / 2.f};
    Serve(from, from + step);
    ASSERT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_4_RIGHT);

    const glm::vec3 target = Target(c, struck, inches);
    EXPECT_NEAR(aimed.x, target.x, 1e-3f);
    EXPECT_NEAR(aimed.z, target.z, 1e-3f);
    const std::string call = events.OfType("line_call")[0];
    EXPECT_EQ(MatchEventRecorder::Str(call, "call"), c.call) << call;
    if (std::string(c.call) == "net") return;
    // The flight model meets a slice's target less closely than a flat one's.
    const float landing = c.down ? 0.6f : 0.25f;
    const size_t at = call.find("\"point\":[");
    ASSERT_NE(at, std::string::npos);
    float x = 0.f, y = 0.f, z = 0.f;
    ASSERT_EQ(std::sscanf(call.c_str() + at + 9, "%f,%f,%f", &x, &y, &z), 3);
    EXPECT_NEAR(x, target.x, landing) << call;
    EXPECT_NEAR(z, target.z, landing) << call;
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, PlayerServe,
    testing::Values(ServeCase{"LongFlatFaultsLong", 0.f, 3.19f, false, "fault"},
                    ServeCase{"ShorterFlatLandsNearerTheNet", 0.f, 0.8f, false, "good"},
                    ServeCase{"ShortestFlatFindsTheNet", 0.f, 0.21f, false, "net"},
                    ServeCase{"WideFlatKeepsHalfAMetreInside", -65.f, 0.f, false, "good"},
                    ServeCase{"WideSliceKeepsAThirdOfAMetreInside", -65.f, 0.f, true, "good"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
