#include "game/players/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"
#include "game/physics/TennisSpace.h"
#include "game/players/PlayerMove.h"

namespace game {
namespace {

using State = TennisState;
constexpr int64_t kFinger = 11;  // the autoplayer's own pointer id

std::unique_ptr<AutoPlayer>& Instance() {
    static std::unique_ptr<AutoPlayer> instance;
    return instance;
}

}  // namespace

void AutoPlayer::Start(float skill, uint32_t seed) {
    Stop();
    Instance() = std::make_unique<AutoPlayer>();
    Instance()->skill_ = std::clamp(skill, 0.f, 1.f);
    Instance()->rng_.seed(seed);
    eng::World::Instance().AddSystem(Instance().get());
}

void AutoPlayer::Stop() {
    if (!Instance()) return;
    eng::World::Instance().RemoveSystem(Instance().get());
    Instance().reset();
}

bool AutoPlayer::running() { return Instance() != nullptr; }

void AutoPlayer::ResetStatics() { Stop(); }

float AutoPlayer::Noise(float sigma) {
    std::normal_distribution<float> n(0.f, 1.f);
    return sigma * n(rng_);
}

float AutoPlayer::Pixels(float inches) const { return inches * GlobalDefine::GetDPI(); }

glm::vec2 AutoPlayer::Centre() const {
    return {0.5f * static_cast<float>(eng::Screen::width), 0.5f * static_cast<float>(eng::Screen::height)};
}

void AutoPlayer::Tap(double now, glm::vec2 at) { Swipe(now, at, at, 1.0 / 60.0, 0.f, now + 0.05); }

void AutoPlayer::Swipe(double now, glm::vec2 from, glm::vec2 to, double duration, float releaseAtZ, double latest) {
    gesture_ = {true, false, now, std::max(duration, 1e-3), latest, from, to, releaseAtZ};
}

void AutoPlayer::OnFrameStart() {
    const double now = eng::Time::unscaledTime();
    if (gesture_.active) Feed(now);
    else Decide(now);
}

void AutoPlayer::Feed(double now) {
    Gesture& g = gesture_;
    if (!g.down) {
        eng::Input::FeedPointerDown(kFinger, g.from);
        g.down = true;
        return;
    }
    const float progress = static_cast<float>(std::clamp((now - g.start) / g.duration, 0.0, 1.0));
    const glm::vec2 at = g.from + (g.to - g.from) * progress;
    const float ballZ = GameControl::Tennis ? GameControl::Tennis->position().z : 0.f;
    const bool ballThere = g.releaseAtZ > 0.f && ballZ >= g.releaseAtZ;
    const bool moved = g.releaseAtZ <= 0.f && progress >= 1.f;
    if (ballThere || moved || now >= g.latest) {
        eng::Input::FeedPointerUp(kFinger, at);
        g.active = false;
        return;
    }
    eng::Input::FeedPointerMove(kFinger, at);
}

void AutoPlayer::Decide(double now) {
    const int rally = State::currentState;
    if (rally != lastRallyState_) {
        lastRallyState_ = rally;
        actedThisState_ = false;
        stateSince_ = now;
        plan_ = Noise(1.f);
    }
    const float miss = 1.f - skill_;
    const glm::vec2 c = Centre();

    // The match is over: leave, as a person would, with the back key.
    const bool frozen = eng::Time::timeScale() == 0.f && GameState::currentGameState == GameState::GAME_NULL;
    if (frozen && MatchHooks::Get().gameOverMode && MatchHooks::Get().gameOverMode() == GameOverMode::GAME_OVER) {
        if (matchOverSince_ < 0.0) matchOverSince_ = now;
        if (now - matchOverSince_ > 0.5) eng::Input::FeedKeyTap(eng::KeyCode::Escape);
        return;
    }
    matchOverSince_ = -1.0;
    if (frozen) {
        // Between games: the overlay's continue sits in the middle of the screen.
        if (now - stateSince_ > 1.0) {
            Tap(now, c);
            stateSince_ = now;
        }
        return;
    }
    if (GameState::currentGameState == GameState::GAME_WAITING_SERVE) {
        if (now - stateSince_ > 0.4) {
            Tap(now, c);
            stateSince_ = now;
        }
        return;
    }
    if (!GameLogic::inputEnable || actedThisState_) return;

    eng::Rigidbody* ball = GameControl::Tennis;
    switch (rally) {
        case State::TENNIS_STATE_PLAYER_HAS_NOT_SERVE:
            if (now - stateSince_ > 0.3 + 0.1 * std::fabs(plan_)) {
                Tap(now, c);
                actedThisState_ = true;
            }
            break;
        case State::TENNIS_STATE_PLAYER_IS_SERVING:
            // Strike as the toss slows towards its top; a clumsy hand is early or late.
            if (State::serve_state == State::SERVE_STATE_KEEPTHROWPOSE && ball &&
                ball->velocity.y < 1.5f + 1.5f * miss * plan_) {
                const glm::vec2 from{c.x, 0.25f * c.y};
                const glm::vec2 to = from + glm::vec2(Noise(Pixels(0.15f + 0.3f * miss)), Pixels(0.9f));
                Swipe(now, from, to, 0.15, 0.f, now + 0.3);
                actedThisState_ = true;
            }
            break;
        case State::TENNIS_STATE_IS_RUNNING_TO_ME:
        case State::TENNIS_STATE_AIPLAYER_HAS_SERVE: {
            const glm::vec3 D = PlayerMove::PlayerRunToDestination;
            if (!ball || D == glm::vec3(0.f) || ball->velocity.z <= 0.f) break;
            // The best release is with the ball 3.5 to 4.5 m short of the contact.
            const float releaseZ = D.z + 0.3f - 4.f + (0.4f + 3.f * miss) * plan_;
            const float toRelease = (releaseZ - ball->position().z) / ball->velocity.z;
            if (toRelease > 0.3f) break;
            const bool topspin = std::uniform_real_distribution<float>(0.f, 1.f)(rng_) < 0.3f * skill_;
            const float length = topspin ? 1.6f : 0.8f;
            const double duration = topspin ? 0.08 : 0.2;
            // Aim away from the opponent (a swipe to the right sends the ball to -x); a
            // sharper player aims wider, a clumsy one scatters.
            const float opponentX = GameLogic::AIplayer ? GameLogic::AIplayer->transform.position().x : 0.f;
            const float away = opponentX > TennisSpace::middleMiddle.x ? 1.f : -1.f;
            const float aim = away * 0.9f * skill_ + Noise(0.1f + 0.4f * miss);
            const glm::vec2 from{c.x + Noise(Pixels(0.2f)), 0.2f * c.y};
            const glm::vec2 to = from + glm::vec2(Pixels(aim), Pixels(length));
            Swipe(now, from, to, duration, releaseZ, now + 1.5);
            actedThisState_ = true;
            break;
        }
        default:
            break;
    }
}

static const bool kRegistered = eng::RegisterStaticReset(&AutoPlayer::ResetStatics);

}  // namespace game
