/*
 * Connects the match core's calls to the HUD, the result overlay and the match camera, and builds
 * the objects they act on. Register stores the builders and fills the hook table;
 * BuildMatchScreens later creates the objects for the match scene. Most hooks reach a screen
 * through static pointers read at call time, so they can be installed before it exists. Register
 * must run after loadResources and clearSceneReferences have their earlier handlers: both are
 * wrapped, and a later plain assignment would drop the part added here.
 */
#include "game/presentation/PresentationContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "game/match/GameControl.h"
#include "game/match/HardcourtScene.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/CameraIntroClip.h"
#include "game/presentation/GameOverLayout.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/MatchBackKey.h"
#include "game/presentation/MainCamera.h"
#include "game/presentation/PlayingHudLayout.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/ScreenKit.h"
#include "game/presentation/MatchResult.h"
#include "game/presentation/UI_GameOver_UI_Creator.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/UI_Playing_Creator.h"
#include "game/rally/StrokeSequence.h"

namespace game {
namespace {

// Asked anew on each call: the pointer is null while no HUD exists and again after
// clearSceneReferences.
Playing_UI* Hud() { return Playing_UI::uiPlayingInstance; }

void InstallHudCalls(MatchHooks& hooks) {
    hooks.hudExists = [] { return Hud() != nullptr; };
    hooks.changeServeGUIPlace = [] {
        if (Hud()) Hud()->ChangeServeGUIPlace();
    };
    hooks.showMiddle = [](int notice) {
        if (Hud()) Hud()->ShowMiddle(notice);
    };
    hooks.showBreakPoint = [](int notice) {
        if (Hud()) Hud()->ShowBreakPoint(notice);
    };
    hooks.showVSscores = [] {
        if (Hud()) Hud()->ShowVSscores();
    };
    // ShowHitOccasion takes no argument, so the verdict travels in the static and is written
    // first. LATE is recorded even without a HUD; showHitOccasion leaves the static alone then.
    hooks.showLateHit = [] {
        Playing_UI::hit_occasion = Playing_UI::LATE;
        if (Hud()) Hud()->ShowHitOccasion();
    };
    // The stroke code's verdict arrives as a plain int and is stored untranslated, so both enums
    // must keep equal values; renumbering one alone stops the build here.
    static_assert(int{StrokeSequence::EARLY} == int{Playing_UI::EARLY} &&
                  int{StrokeSequence::GOOD} == int{Playing_UI::GOOD} && int{StrokeSequence::LATE} == int{Playing_UI::LATE});
    hooks.showHitOccasion = [](int verdict) {
        if (!Hud()) return;
        Playing_UI::hit_occasion = verdict;
        Hud()->ShowHitOccasion();
    };
    hooks.showTopspin = [] {
        if (Hud()) Hud()->ShowBackspinOrTopspin(true);
    };
    hooks.showBallSpeed = [] {
        if (Hud()) Hud()->ShowTennisSpeed();
    };
}

// The overlay mode is a static of GameOver_UI, so it can be set and read while no overlay exists.
void InstallOverlayCalls(MatchHooks& hooks) {
    hooks.setGameOverMode = [](int mode) { GameOver_UI::currentGameOverMode = mode; };
    hooks.gameOverMode = [] { return GameOver_UI::currentGameOverMode; };
    hooks.keepMatchResult = &MatchResult::Keep;
    hooks.showGameOver = [] {
        if (UI_Playing_Controller::instance) UI_Playing_Controller::instance->ShowGameOver();
    };
    hooks.destroyGameOverOverlay = [] {
        UI_Playing_Controller* root = UI_Playing_Controller::instance;
        if (GameOver_UI::instance && root && root->uiGameOver) root->uiGameOver->DestroyObject();
    };
}

void InstallSceneCalls(MatchHooks& hooks) {
    hooks.cameraToInitPosition = [] { MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION; };
    hooks.cameraFollowPlayer = [] { MainCamera::main_carema_state = MainCamera::CAMERA_STATE_START_FOLLOW_PLAYER; };
    // The camera follows the human player once the assembly has made it.
    auto assemble = hooks.loadResources;
    // The earlier handler is captured by value because this assignment overwrites the entry it
    // came from. It runs first, since it makes objectPlayer; without a player the camera's target
    // stays as it was.
    hooks.loadResources = [assemble] {
        MatchHooks::Call(assemble);
        if (GameControl::objectPlayer) MainCamera::follow = &GameControl::objectPlayer->transform;
    };
    auto clearOthers = hooks.clearSceneReferences;
    // The HUD is destroyed while the root still leads to its creator; the pointers are nulled
    // after that. As statics they outlive the scene, and a stale one would pass the null tests in
    // the hooks above.
    hooks.clearSceneReferences = [clearOthers] {
        MatchHooks::Call(clearOthers);
        if (UI_Playing_Controller* root = UI_Playing_Controller::instance; root && root->uiPlaying)
            root->uiPlaying->DestroyObject();
        Playing_UI::uiPlayingInstance = nullptr;
        UI_Playing_Controller::instance = nullptr;
        MainCamera::follow = nullptr;
    };
}

}  // namespace

void PresentationContent::BuildMatchScreens() {
    eng::GameObject* view = eng::GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    // A screen narrower than 5:3 sees the court's whole width, and more above and below.
    view->AddComponent<eng::Camera>()->minAspect = eng::UiCanvas::kReferenceWidth / eng::UiCanvas::kReferenceHeight;
    view->AddComponent<MainCamera>();
    view->AddComponent<CameraIntroClip>();

    eng::GameObject* screens = eng::GameObject::Create("UI_Playing_Controller");
    auto* controller = screens->AddComponent<UI_Playing_Controller>();
    screens->AddComponent<MatchBackKey>();
    // The HUD wakes only when its creator first shows it, so a training
    // match never has one.
    eng::GameObject* hudHolder = eng::GameObject::Create("UI_Playing_Creator", screens);
    // Switched off before the creator and the layout are added, so that both are built under an
    // inactive holder.
    hudHolder->SetActive(false);
    controller->uiPlaying = hudHolder->AddComponent<UI_Playing_Creator>();
    eng::Resources::Instantiate(PlayingHudLayout::kPath, hudHolder);
    eng::GameObject* overlayHolder = eng::GameObject::Create("UI_GameOver_UI_Creator", screens);
    controller->uiGameOver = overlayHolder->AddComponent<UI_GameOver_UI_Creator>();
    controller->uiGameOver->uiPlayingCtrl = controller;
}

void PresentationContent::Register() {
    ScreenKit::RegisterTextures();
    eng::Resources::RegisterPrefab(PlayingHudLayout::kPath, &PlayingHudLayout::Build);
    eng::Resources::RegisterPrefab(UI_GameOver_UI_Creator::kOverlayPath, &GameOverLayout::Build);
    eng::World::Instance().AddSceneExtra(HardcourtScene::kName, "presentation", &PresentationContent::BuildMatchScreens);
    auto& hooks = MatchHooks::Get();
    InstallHudCalls(hooks);
    InstallOverlayCalls(hooks);
    InstallSceneCalls(hooks);
}

}  // namespace game
