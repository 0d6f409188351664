#include "game/match/GameLogic.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/MatchHooks.h"
#include "game/match/TennisState.h"

namespace game {

float GameLogic::serveActiveTime = 0.14f;
float GameLogic::hitTennisActiveTime = 0.16f;
eng::GameObject* GameLogic::player = nullptr;
float GameLogic::hitLength = 0.7f;
float GameLogic::hitLengthNotServe = 0.7f;
float GameLogic::hitLengthForServe = 0.1f;
int GameLogic::currentFingerState = GameLogic::FINGER_STATE_NULL;
glm::vec3 GameLogic::touchStartPosition{0.f};
glm::vec3 GameLogic::touchMovedPosition{0.f};
bool GameLogic::touchBegin = false;
bool GameLogic::touchEnd = false;
float GameLogic::fingerTouchTime = 0.f;
GameLogic::fingerPara GameLogic::finger_para;
bool GameLogic::canPlayerHitTennis = false;
bool GameLogic::canAIHitTennis = false;
float GameLogic::bestHitTime = 0.f;
eng::Transform* GameLogic::playerHandTransform = nullptr;
eng::Transform* GameLogic::AIplayerHandTransform = nullptr;
eng::GameObject* GameLogic::AIplayer = nullptr;
float GameLogic::AI_hitLength = 0.9f;
float GameLogic::AI_largestZSpeed = 35.f;
bool GameLogic::inputEnable = false;
bool GameLogic::touchOnWidget = false;
bool GameLogic::playHitAnimationTrigger = false;
bool GameLogic::hitAnimationIsReady = false;
bool GameLogic::AI_hitAnimationIsReady = false;
GameLogic* GameLogic::instance = nullptr;

void GameLogic::fingerPara::SetFingerPara(const glm::vec3& start, const glm::vec3& end, float time) {
    direction = end - start;
    touchTime = time;
    fingerTouchUp = direction.y >= 0.f;
    if (!fingerTouchUp) direction.y = -direction.y;
    actualLength = glm::length(direction) / GlobalDefine::GetDPI();
    speed = actualLength < 0.01f || touchTime < 0.01f ? 0.f : actualLength / touchTime;
}

void GameLogic::RebaseTouchForIncomingBall() {
    const bool held = currentFingerState == FINGER_STATE_MOVE;
    touchStartPosition = held ? touchMovedPosition : glm::vec3(0.f);
    touchMovedPosition = touchStartPosition;
    fingerTouchTime = 0.f;
    if (held)
        touchEnd = false;
    else
        currentFingerState = FINGER_STATE_NULL;
}

void GameLogic::StopRallyRoutines() {
    if (instance) instance->StopAllRoutines();
}

void GameLogic::Awake() {
    if (!instance) instance = this;
}

void GameLogic::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameLogic::Start() {
    touchStartPosition = touchMovedPosition = glm::vec3(0.f);
    fingerTouchTime = 0.f;
}

void GameLogic::Update() {
    ReadTouch();
    DispatchRally();
}

void GameLogic::ReadTouch() {
    const int match = GameState::currentGameState;
    if (match == GameState::GAME_PAUSE || match == GameState::GAME_WAITING_SERVE || !inputEnable) return;
    auto& hooks = MatchHooks::Get();
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        const glm::vec3 position(touch.position, 0.f);
        if (touch.phase == eng::TouchPhase::Began) touchOnWidget = eng::UiSystem::Instance().pressed() != nullptr;
        if (touchOnWidget) {
            if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) touchOnWidget = false;
            return;
        }
        switch (touch.phase) {
            case eng::TouchPhase::Moved:
                touchMovedPosition = position;
                fingerTouchTime += eng::Time::deltaTime();
                break;
            case eng::TouchPhase::Began:
                touchBegin = true;
                fingerTouchTime = 0.f;
                currentFingerState = FINGER_STATE_MOVE;
                touchStartPosition = touchMovedPosition = position;
                break;
            case eng::TouchPhase::Ended:
                MatchHooks::Call(hooks.setPlayerBestHitTime);
                currentFingerState = FINGER_STATE_ENDED;
                touchEnd = true;
                break;
            default:
                break;  // a resting finger adds no movement time
        }
    } else if (eng::Input::GetButtonUp("Play")) {
        touchBegin = touchEnd = true;
        fingerTouchTime = 0.f;
        MatchHooks::Call(hooks.setPlayerBestHitTime);
    }
}

void GameLogic::DispatchRally() {
    auto& hooks = MatchHooks::Get();
    switch (TennisState::currentState) {
        case TennisState::TENNIS_STATE_GO_TO_YOUR_POSITION:
            MatchHooks::Call(hooks.startWalkToServePlaces, *this);
            break;
        case TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE:
            if (touchBegin) {
                TennisState::SetPlayerServeState(TennisState::SERVE_STATE_IDLE);
                TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_IS_SERVING);
                touchBegin = false;
            }
            break;
        case TennisState::TENNIS_STATE_PLAYER_IS_SERVING:
            if (TennisState::serve_state == TennisState::SERVE_STATE_IDLE) {
                MatchHooks::Call(hooks.stopBall);
                MatchHooks::Call(hooks.playTossAnimation);
                MatchHooks::Call(hooks.startPlayerToss, *this, kPlayerTossDelay);
            } else if (TennisState::serve_state == TennisState::SERVE_STATE_KEEPTHROWPOSE && touchBegin) {
                MatchHooks::Call(hooks.startPlayerServeStrike, *this, eng::Time::fixedDeltaTime());
                TennisState::SetPlayerServeState(TennisState::SERVE_STATE_FINISH_SERVE);
                touchBegin = false;
            }
            break;
        case TennisState::TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE:
            TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_IDLE);
            TennisState::SetCurrentState(TennisState::TENNIS_STATE_AIPLAYER_IS_SERVING);
            break;
        case TennisState::TENNIS_STATE_AIPLAYER_IS_SERVING:
            if (TennisState::AI_serve_state == TennisState::AI_SERVE_STATE_IDLE) {
                MatchHooks::Call(hooks.playAITossAnimation);
                TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_NULL);
                MatchHooks::Call(hooks.startAIToss, *this, kAITossDelay);
            }
            if (TennisState::AI_serve_state == TennisState::AI_SERVE_STATE_KEEPTHROWPOSE) {
                MatchHooks::Call(hooks.playAIBeginHitAnimation);
                TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_FINISH_SERVE);
                MatchHooks::Call(hooks.startAIServeStrike, *this, kAIStrikeDelay, eng::Time::fixedDeltaTime());
                touchBegin = false;
            }
            break;
        case TennisState::TENNIS_STATE_PLAYER_HAS_SERVE:
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_AI:
            MatchHooks::Call(hooks.aiStrokeTrigger, *this);
            break;
        case TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE:
            if (touchBegin || touchEnd) {
                TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
                touchBegin = touchEnd = false;
            }
            LatenessTest();
            break;
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_ME:
            if (touchBegin) {
                TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
                touchBegin = false;
            }
            LatenessTest();
            break;
        case TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            MatchHooks::Call(hooks.playerStrokeTrigger, *this);
            break;
        case TennisState::TENNIS_STATE_GAME_OVER:
            StopAllRoutines();
            TennisState::SetCurrentState(TennisState::TENNIS_STATE_NULL);
            break;
        default:
            break;
    }
}

void GameLogic::LatenessTest() {
    if (!MatchHooks::Ask(MatchHooks::Get().ballIsPastPlayer, false)) return;
    if (MatchHooks::HasHud()) MatchHooks::Call(MatchHooks::Get().showLateHit);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
}

void GameLogic::ResetStatics() {
    serveActiveTime = 0.14f;
    hitTennisActiveTime = 0.16f;
    player = AIplayer = nullptr;
    hitLength = 0.7f;
    hitLengthNotServe = 0.7f;
    hitLengthForServe = 0.1f;
    currentFingerState = FINGER_STATE_NULL;
    touchStartPosition = touchMovedPosition = glm::vec3(0.f);
    touchBegin = touchEnd = false;
    fingerTouchTime = 0.f;
    finger_para = fingerPara{};
    canPlayerHitTennis = canAIHitTennis = false;
    bestHitTime = 0.f;
    playerHandTransform = AIplayerHandTransform = nullptr;
    AI_hitLength = 0.9f;
    AI_largestZSpeed = 35.f;
    inputEnable = false;
    touchOnWidget = false;
    playHitAnimationTrigger = hitAnimationIsReady = AI_hitAnimationIsReady = false;
    instance = nullptr;
}

static const bool kRegistered = eng::RegisterStaticReset(&GameLogic::ResetStatics);

}  // namespace game
