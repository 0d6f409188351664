#include "game/presentation/Trainning_UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/presentation/CameraIntroClip.h"
#include "game/presentation/Tranning_Ani.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Playing_Creator.h"
#include "game/presentation/UI_Tranning_Creator.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&Trainning_UI::ResetStatics);

void Activate(eng::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

void PlayHint(int ani) {
    if (Tranning_Ani::AniInstance) Tranning_Ani::AniInstance->PlayAnimation(ani);
}

}  // namespace

int Trainning_UI::currentState = Trainning_UI::NULL_STEP;

void Trainning_UI::ResetStatics() { currentState = NULL_STEP; }

// The band behind the hint text comes and goes with the text: between steps
// nothing is left on the court, not even an empty band.
void Trainning_UI::Show(UI_Playing_Controller* uiPlayCtrl1, UI_Tranning_Creator* uiTranning1) {
    uiPlayCtrl = uiPlayCtrl1;
    uiTranning = uiTranning1;
    HideChildren();
}

void Trainning_UI::HideChildren() {
    gameObject().SetActiveRecursively(false);
    gameObject().SetActive(true);
}

void Trainning_UI::StopLastStep() {
    gameObject().SetActiveRecursively(false);
    Show(uiPlayCtrl, uiTranning);
    StopAllRoutines();
}

void Trainning_UI::Hide() {
    eng::Destroy(&gameObject());
    if (uiTranning) uiTranning->Hide();
}

void Trainning_UI::Start() {
    auto path = [](const eng::GameObject* finger, glm::vec3& start, glm::vec3& end, const glm::vec3& move) {
        if (!finger) return;
        start = finger->transform.position();
        end = start + move;
    };
    path(objectFingerUp_serve, fingerUpServeStartPos, fingerUpServeEndPos, {-0.1f, 0.f, 0.f});
    path(objectFingerUp_Hit, fingerUpHitStartPos, fingerUpHitEndPos, {0.15f, 0.f, 0.f});
    path(objectFingerDown, fingerDownStartPos, fingerDownEndPos, {0.f, -0.25f, 0.f});
    intro_ = eng::World::Instance().FindComponent<CameraIntroClip>();
    StartCurrentStep(step2_StopWalking);
}

void Trainning_UI::ShowHint(int text, eng::GameObject* shown) {
    Activate(objectBackground, true);
    if (showWords) {
        Activate(&showWords->gameObject(), true);
        showWords->text = words[static_cast<size_t>(text)];
    }
    for (eng::GameObject* hint : {objectTouch, objectMoveUp_serve, objectMoveUp_hit, objectMoveDown})
        if (hint) hint->SetActiveRecursively(hint == shown);
}

void Trainning_UI::StartCurrentStep(int currentStep) {
    currentState = currentStep;
    switch (currentStep) {
        case step1_ShowStopWords: Step1(); break;
        case step2_StopWalking:
            StopRoutine("Step2");
            StartRoutine("Step2", Step2());
            break;
        case step3_Serve_ThrowTennis: Step3(); break;
        case step4_Serve_HitTennis: Step4(); break;
        case step5_MoveUp: Step5(); break;
        case step6_MoveDown: Step6(); break;
        case step7_Finish: Step7(); break;
        default: break;
    }
}

eng::Routine Trainning_UI::Step2() {
    co_await eng::Wait{kStepDelay};
    ShowHint(1, objectTouch);
    PlayHint(Tranning_Ani::FingerTouch);
    PlayHint(Tranning_Ani::FingerRingAni);
}

void Trainning_UI::Step3() {
    ShowHint(2, objectTouch);
    PlayHint(Tranning_Ani::FingerTouch);
    PlayHint(Tranning_Ani::FingerRingAni);
}

void Trainning_UI::Step4() {
    ShowHint(3, objectMoveUp_serve);
    if (Tranning_Ani::AniInstance) Tranning_Ani::AniInstance->PlayAnimStep4();
}

void Trainning_UI::Step5() {
    ShowHint(4, objectMoveUp_hit);
    eng::Time::SetTimeScale(0.f);
    if (Tranning_Ani::AniInstance) Tranning_Ani::AniInstance->PlayAnimStepUp_Right();
}

void Trainning_UI::Step6() {
    ShowHint(5, objectMoveDown);
    eng::Time::SetTimeScale(0.f);
    if (Tranning_Ani::AniInstance) Tranning_Ani::AniInstance->PlayAnimStepDown();
}

void Trainning_UI::Step7() {
    ShowHint(6, nullptr);
    eng::Time::SetTimeScale(0.f);
}

eng::Routine Trainning_UI::Step3ToStep4() {
    co_await eng::Wait{kStepDelay};
    StartCurrentStep(step4_Serve_HitTennis);
    eng::Time::SetTimeScale(0.f);  // the ball hangs in the air after the toss
}

void Trainning_UI::HandOverTouch() {
    GameLogic::touchBegin = true;
    GameLogic::touchEnd = true;
    lastTaken_ = currentState;
    currentState = NULL_STEP;
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    HideChildren();
}

void Trainning_UI::Update() {
    if (over_) return;
    // Once, as the point ends: the state leaves GAME_OVER when the next one starts.
    if (GameControl::gameOver && GameState::currentGameState == GameState::GAME_OVER && currentState != step7_Finish)
        OnPointOver();
    LeaveCameraStep();
    ReadTouch();
}

// Every lesson is given before the course counts as done: a point that ends
// before the slice was flicked (a flat return that wins or misses, a fault)
// plays the course's point again; one that ends after it asks for the tap
// that begins the match.
void Trainning_UI::OnPointOver() {
    if (lastTaken_ == step6_MoveDown) {
        StartCurrentStep(step7_Finish);
        return;
    }
    StopAllRoutines();
    HideChildren();
    currentState = lastTaken_ = NULL_STEP;
    GroundCollisionPlane001::tranningNum = 0;  // the serve's steps come again with the walk
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    GameControl::InitGameParameter();
    GameState::SetGameState(GameState::GAME_BEGIN_SERVE);
}

// The camera step is done when the opening move has come to rest or the match
// stops waiting on it (a tap): its hint goes with it.
void Trainning_UI::LeaveCameraStep() {
    const int match = GameState::currentGameState;
    if (match == GameState::GAME_WAITING_SERVE) cameraWaited_ = true;
    if (currentState != step2_StopWalking || !cameraWaited_) return;
    if (match == GameState::GAME_WAITING_SERVE && !(intro_ && intro_->Finished())) return;
    StopRoutine("Step2");
    HideChildren();
    currentState = NULL_STEP;
}

void Trainning_UI::ReadTouch() {
    const bool touching = eng::Input::touchCount() > 0;
    const eng::Touch touch = eng::Input::GetTouch(0);
    if (touching && touch.phase == eng::TouchPhase::Began) {
        touchStartPosition = glm::vec3(touch.position, 0.f);
        touchBeganIn_ = currentState;
    }
    if (currentState < step3_Serve_ThrowTennis || currentState > step7_Finish) return;
    touchEnd = false;
    if (touching && touch.phase == eng::TouchPhase::Ended) {
        touchEndPosition = glm::vec3(touch.position, 0.f);
        touchEnd = true;
    }
    const bool play = eng::Input::GetButtonUp("Play");
    if (play) {
        touchEnd = true;
        touchStartPosition = touchEndPosition = glm::vec3(0.f);
    }
    if (!touchEnd) return;
    const float dy = touchEndPosition.y - touchStartPosition.y;
    switch (currentState) {
        case step3_Serve_ThrowTennis:
            // The finger that stopped the camera may lift only now: that tap did its job.
            if (!play && touchBeganIn_ != step3_Serve_ThrowTennis) break;
            GameLogic::touchBegin = GameLogic::touchEnd = true;
            lastTaken_ = currentState;
            currentState = NULL_STEP;
            HideChildren();  // the toss hint goes with the toss
            StartRoutine("Step3ToStep4", Step3ToStep4());
            break;
        case step4_Serve_HitTennis:
        case step5_MoveUp:
            if (dy > 0.f) HandOverTouch();
            break;
        case step6_MoveDown:
            if (dy <= 0.f) {
                GameLogic::fingerTouchTime = 1.f;
                GameLogic::touchMovedPosition = touchEndPosition;
                GameLogic::touchStartPosition = touchStartPosition;
                HandOverTouch();
            }
            break;
        case step7_Finish: DealWithTrainningOver(); break;
        default: break;
    }
}

void Trainning_UI::DealWithTrainningOver() {
    if (over_) return;
    over_ = true;
    StopAllRoutines();
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    GameData::saveHasTrainning(true);
    GameData::Save();  // a course finished is never asked for again, even after a crash
    GameRule::SaveGameMode(GameRule::lastGameMode);
    GameControl::InitGameParameter();
    GameState::SetGameState(GameState::GAME_BEGIN_SERVE);
    currentState = NULL_STEP;
    UI_Playing_Controller* controller = uiPlayCtrl;
    Hide();
    if (controller && controller->uiPlaying) controller->uiPlaying->Show(controller);
}

}  // namespace game
