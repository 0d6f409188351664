#include "game/players/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/ShotAiming.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/PlayerAnimationControl.h"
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
    KeepOnScreen(from, to);
    gesture_ = {true, false, now, std::max(duration, 1e-3), latest, from, to, releaseAtZ};
}

glm::vec2 AutoPlayer::SwipeOnThisScreen(glm::vec2 inches, int flyPattern) const {
    // The hand's lengths are those of the base references; on a screen class
    // whose references are shorter or longer it swipes as much shorter or
    // longer, so the ball goes as deep.
    const float base = ShotAiming::FingerLengthBase(flyPattern);
    const float scale = base > 0.f ? ShotAiming::FingerLengthReference(flyPattern) / base : 1.f;
    return Pixels(1.f) * scale * inches;
}

void AutoPlayer::KeepOnScreen(glm::vec2& from, glm::vec2& to) const {
    // A finger stays on the glass: the swipe starts where the whole of it
    // fits, and one longer than the screen allows is cut to what fits.
    const glm::vec2 size{static_cast<float>(eng::Screen::width), static_cast<float>(eng::Screen::height)};
    const float margin = std::min(Pixels(0.06f), 0.05f * std::min(size.x, size.y));
    const glm::vec2 lo{margin}, hi = size - margin;
    const glm::vec2 room = hi - lo;
    if (!(room.x > 0.f && room.y > 0.f)) {
        from = to = 0.5f * size;
        return;
    }
    glm::vec2 d = to - from;
    float cut = 1.f;
    if (std::fabs(d.x) > room.x) cut = std::min(cut, room.x / std::fabs(d.x));
    if (std::fabs(d.y) > room.y) cut = std::min(cut, room.y / std::fabs(d.y));
    d *= cut;
    from = glm::clamp(from, lo - glm::min(d, glm::vec2(0.f)), hi - glm::max(d, glm::vec2(0.f)));
    to = from + d;
}

void AutoPlayer::OnFrameStart() {
    const double now = eng::Time::unscaledTime();
    // Every change of the rally is seen, even one passed with the finger
    // still down, so the next ball is never taken for the last one.
    const int rally = State::currentState;
    if (rally != lastRallyState_) {
        lastRallyState_ = rally;
        actedThisState_ = false;
        stateSince_ = now;
        plan_ = Noise(1.f);
        if (rally == State::TENNIS_STATE_IS_RUNNING_TO_ME || rally == State::TENNIS_STATE_AIPLAYER_HAS_SERVE)
            ballToAnswer_ = true;
    }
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
    // Released once the finger has moved and the ball is there, or at once
    // when the ball is already on its way back (struck while the finger was
    // still down).
    const bool waitsForBall = g.releaseAtZ > 0.f;
    const bool ballThere = !waitsForBall || ballZ >= g.releaseAtZ;
    const bool ballGone = waitsForBall && GameControl::Tennis && GameControl::Tennis->velocity.z < 0.f;
    if ((progress >= 1.f && ballThere) || ballGone || now >= g.latest) {
        eng::Input::FeedPointerUp(kFinger, at);
        g.active = false;
        return;
    }
    eng::Input::FeedPointerMove(kFinger, at);
}

bool AutoPlayer::PressScreens(double now) {
    // The buttons that take a player on, by the panel they are on.
    struct Press {
        std::string_view panel, button;
    };
    // The quit dialog is met only when the autoplayer asked to leave.
    static constexpr Press kGoOn[] = {{"QuitGameCanvas", "Quit"},        {"SingleGameOver", "Continue"},
                                      {"GameFinish", "NextRound"},       {"GameFinish", "MatchResults"},
                                      {"AllGameOver", "BackToWorldTour"}, {"ServeReady", "Toss"},
                                      {"TourInfo", "Play"},              {"ChooseSet", "Next"},
                                      {"ChoosePlayer(Clone)", "Next"},
                                      {"MainMenu", "WorldTour"}};
    for (const Press& p : kGoOn) {
        const std::optional<glm::vec2> at = screens_.CentreOf(p.panel, p.button);
        if (!at) continue;
        // A person reads the panel a moment before pressing on.
        if (screenSince_ < 0.0) screenSince_ = now;
        if (now - screenSince_ > 1.0 + 0.3 * std::fabs(plan_) && now - lastScreenAction_ > 1.0) {
            Tap(now, *at);
            lastScreenAction_ = now;
        }
        return true;
    }
    return false;
}

bool AutoPlayer::FollowTrainingHints(double now) {
    if (GameRule::currentGameMode != GameRule::TRANNING || !eng::World::Instance().Find("Trainning_UI"))
        return false;
    const glm::vec2 c = Centre();
    const float reach = Pixels(1.f);
    const bool frozen = eng::Time::timeScale() == 0.f;
    enum class Gesture { None, Tap, Up, Down } gesture = Gesture::None;
    if (screens_.Shown("Trainning_UI", "MoveUpServe") || screens_.Shown("Trainning_UI", "MoveUpHit"))
        gesture = Gesture::Up;
    else if (screens_.Shown("Trainning_UI", "MoveDown"))
        gesture = Gesture::Down;
    else if (screens_.Shown("Trainning_UI", "Touch") ||
             (frozen && screens_.Shown("Trainning_UI", "Words")))
        gesture = Gesture::Tap;  // the last step asks for a tap in words alone
    if (gesture == Gesture::None) return false;
    if (screenSince_ < 0.0) screenSince_ = now;
    if (now - screenSince_ < 0.6 || now - lastScreenAction_ < 0.8) return true;
    lastScreenAction_ = now;
    if (gesture == Gesture::Tap) {
        Tap(now, c);
    } else {
        // A flick of an inch, up from low on the screen or down from high on it.
        const bool down = gesture == Gesture::Down;
        const glm::vec2 from{c.x, (down ? 1.5f : 0.4f) * c.y};
        Swipe(now, from, from + glm::vec2(Noise(0.1f * reach), down ? -reach : reach), 0.15, 0.f, now + 0.3);
    }
    return true;
}

void AutoPlayer::Decide(double now) {
    const int rally = State::currentState;
    if (PressScreens(now) || FollowTrainingHints(now)) return;
    screenSince_ = -1.0;
    const glm::vec2 c = Centre();

    // A quick match is over, its result on the screen: leave, as a person
    // would, with the back key and the quit dialog's Quit (a World Tour match
    // goes on through its screens, which end in the mode of a quick match).
    const bool frozen = eng::Time::timeScale() == 0.f && GameState::currentGameState == GameState::GAME_NULL;
    if (frozen && screens_.Shown("QuickPlayGameOver", "Next")) {
        if (matchOverSince_ < 0.0) matchOverSince_ = now;
        if (now - matchOverSince_ > 0.5 && now - lastScreenAction_ > 1.0) {
            eng::Input::FeedKeyTap(eng::KeyCode::Escape);
            lastScreenAction_ = now;
        }
        return;
    }
    matchOverSince_ = -1.0;
    if (frozen) return;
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
            if (State::serve_state == State::SERVE_STATE_KEEPTHROWPOSE && ball) ServeToss(now, *ball);
            break;
        // The game may wait for the stroke before any touch: a ball off the
        // net cord, say, is struck the moment it is seen.
        case State::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            if (!ballToAnswer_) break;
            [[fallthrough]];
        case State::TENNIS_STATE_IS_RUNNING_TO_ME:
        case State::TENNIS_STATE_AIPLAYER_HAS_SERVE: {
            const glm::vec3 D = PlayerMove::PlayerRunToDestination;
            if (!ball || D == glm::vec3(0.f) || ball->velocity.z <= 0.f) break;
            StrikeComingBall(now, D);
            break;
        }
        default:
            break;
    }
}

void AutoPlayer::ServeToss(double now, const eng::Rigidbody& ball) {
    const float miss = 1.f - skill_;
    // The racket meets the ball a swing's time after the finger goes down. A
    // server meets the toss as it starts to drop, a sharper hand the more
    // surely; the very top, and with it the fastest serve, only now and then.
    const float swing = PlayerAnimationControl::jumpTime + 1.f / 60.f;
    const float spread = 0.6f + miss;  // m/s of the toss at the contact
    if (ball.velocity.y > PhysicsCalculate::g * swing - spread * (2.f - plan_)) return;
    // A first serve goes flat and deep, down the middle, at the body or wide;
    // after a fault, a slice to the middle of the box, which lands well inside
    // the lines. The swipe's angle from straight up picks the side: from the
    // right place 60 degrees right is the centre line and 70 left the side
    // line, from the left the mirror.
    const bool second = GameRule::currentServeFailNum != 0;
    const float toCentre = GameRule::serve_place == GameRule::SERVE_PLACE_4_RIGHT ? 60.f : -60.f;
    const float toSide = -70.f * toCentre / 60.f;
    const float pick = std::uniform_real_distribution<float>(0.f, 1.f)(rng_);
    const float corner = pick < 0.4f ? 0.05f : pick < 0.6f ? 0.5f : 0.8f;  // down the middle, at the body, wide
    const float across = second ? 0.5f + Noise(0.15f) : corner;
    const float angle = toCentre + across * (toSide - toCentre) + Noise(second ? 6.f + 8.f * miss : 3.f + 6.f * miss);
    const float length = std::max(0.2f, second ? 2.3f + Noise(0.35f + 0.5f * miss) : 1.9f + Noise(0.38f + 0.7f * miss));
    const float rad = glm::radians(angle);
    const glm::vec2 c = Centre();
    const glm::vec2 from{c.x, (second ? 1.4f : 0.25f) * c.y};
    const int pattern = second ? TennisScript::HIT_SERVE_BACKSPIN : TennisScript::HIT_SERVE_ZHENGPAI;
    const glm::vec2 to =
        from + SwipeOnThisScreen(length * glm::vec2(std::sin(rad), second ? -std::cos(rad) : std::cos(rad)), pattern);
    Swipe(now, from, to, 0.15, 0.f, now + 0.3);
    actedThisState_ = true;
}

void AutoPlayer::StrikeComingBall(double now, const glm::vec3& D) {
    const eng::Rigidbody& ball = *GameControl::Tennis;
    const float miss = 1.f - skill_;
    // The best release is with the ball 3.5 to 4.5 m short of the contact.
    // However late a hand is, it is down before the ball reaches the racket.
    const float releaseZ = std::min(D.z - 0.3f, D.z + 0.3f - 4.f + (0.5f + 4.f * miss) * plan_);
    const float toRelease = (releaseZ - ball.position().z) / ball.velocity.z;
    if (toRelease > 0.3f) return;
    // The stroke a person picks. From the back of the court: topspin or flat
    // drives (the flat ball is the faster, the harder to return), the risky
    // topspin the more often the surer the hand, and now and then a slice to change the pace
    // (after a slice the opponent does not slice back short). From well inside
    // the baseline no slice: it would carry the player on to the net, where
    // passing shots beat it. A short ball in the service box is chipped, or
    // pushed flat. A swipe of about an inch and a half sends the ball deep.
    // Lengths and speeds spread.
    const glm::vec3 bounce = GroundCollisionPlane001::CollisionPlayerSide
                                 ? GroundCollisionPlane001::collisionPoint
                                 : PhysicsCalculate::PredictTennisLandPosition(ball.position(), ball.velocity);
    const float pick = std::uniform_real_distribution<float>(0.f, 1.f)(rng_);
    enum class Kind { Flat, Topspin, Slice };
    constexpr float kSliceShare = 0.15f;
    const float topspinShare = 0.02f + 0.4f * std::pow(skill_, 4.f);
    Kind kind = pick < kSliceShare ? Kind::Slice : pick < kSliceShare + topspinShare ? Kind::Topspin : Kind::Flat;
    if (kind == Kind::Slice && D.z < TennisSpace::playerAfterLandOrVolleyZ1) kind = Kind::Topspin;
    if (bounce.z < TennisSpace::middleSecondBottom.z) kind = pick < 0.8f ? Kind::Slice : Kind::Flat;
    const bool fast = kind == Kind::Topspin;
    const float length = std::max(0.4f, (fast ? 1.6f : 1.4f) + Noise(0.15f + 1.6f * miss));
    const double duration = std::max(0.04, (fast ? 0.08 : 0.22) + static_cast<double>(Noise(fast ? 0.01f : 0.04f)));
    // Aim away from the opponent (a swipe to the right sends the ball to -x),
    // towards the side line but inside the band of safe angles; only a sure
    // hand dares the wide angles, a clumsy one scatters.
    const float opponentX = GameLogic::AIplayer ? GameLogic::AIplayer->transform.position().x : 0.f;
    const float away = opponentX > TennisSpace::middleMiddle.x ? 1.f : -1.f;
    const float aim = away * 1.3f * std::pow(skill_, 3.f) + Noise(0.1f + 0.4f * miss);
    const glm::vec2 c = Centre();
    const bool down = kind == Kind::Slice;
    const glm::vec2 from{c.x + Noise(Pixels(0.2f)), (down ? 1.2f : 0.2f) * c.y};
    const int pattern = down ? TennisScript::HIT_BACKSPIN : fast ? TennisScript::HIT_TOPSPIN : TennisScript::HIT_ZHENGPAI;
    const glm::vec2 to = from + SwipeOnThisScreen({aim, down ? -length : length}, pattern);
    Swipe(now, from, to, duration, releaseZ, now + 1.5);
    actedThisState_ = true;
    ballToAnswer_ = false;
}

static const bool kRegistered = eng::RegisterStaticReset(&AutoPlayer::ResetStatics);

}  // namespace game
