/*
 * Opens the store for whichever menu asked and closes it again. Open makes the creator if there is
 * none, and Show raises the loading overlay and starts WaitShow, which builds the screen a frame
 * later and shows it after a short delay. Closing through hide destroys the screen and passes
 * whichCall to returnToCaller; HideNotReturn leaves out that last step.
 */
#include "game/store/UI_Store_Creator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/menus/UI_Background.h"
#include "game/menus/UI_GameLoading.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/UI_Store.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&UI_Store_Creator::ResetStatics);

UI_GameLoading* Loading() { return eng::World::Instance().FindComponent<UI_GameLoading>(); }

}  // namespace

UI_Store_Creator* UI_Store_Creator::instance = nullptr;
std::function<void(int)> UI_Store_Creator::returnToCaller;

void UI_Store_Creator::ResetStatics() {
    instance = nullptr;
    returnToCaller = nullptr;
}

UI_Store_Creator* UI_Store_Creator::Open(int currentCall) {
    if (!instance) eng::GameObject::Create("UI_Store_Creator")->AddComponent<UI_Store_Creator>();
    instance->Show(currentCall);
    return instance;
}

void UI_Store_Creator::Awake() {
    if (!instance) instance = this;
    // An existing dialog is reused; either way the next line takes it from the shared instance.
    if (!UI_BuyCoin_Creator::instance) eng::Resources::Instantiate(UI_BuyCoin_Creator::kPath, &gameObject());
    uiBuyCoin = UI_BuyCoin_Creator::instance;
}

void UI_Store_Creator::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UI_Store_Creator::Show(int currentCall) {
    if (UI_GameLoading* loading = Loading()) loading->Show();
    gameObject().SetActive(true);
    whichCall = currentCall;
    // Stopping the routine by name first leaves a single WaitShow when the store is opened twice
    // in quick succession, and it runs with the latest whichCall.
    StopRoutine("WaitShow");
    StartRoutine("WaitShow", WaitShow());
}

eng::Routine UI_Store_Creator::WaitShow() {
    eng::Log::Info("1111");
    // Lets a frame pass with the overlay up before the screen is built.
    co_await eng::NextFrame{};
    if (!UI_Store::instance) {
        store = creator.createUI(&gameObject(), kScreenPath);
        // Kept inactive until UI_Store::Show turns it on after the delay.
        if (store) store->SetActive(false);
    }
    if (UI_GameLoading* loading = Loading()) loading->Hide();
    co_await eng::Wait{kShowDelay};
    if (objectBackground) objectBackground->SetActiveRecursively(true);
    else if (UI_Background* background = eng::World::Instance().FindComponent<UI_Background>()) background->Show(0);
    if (UI_Store* screen = UI_Store::instance) {
        screen->creator = this;
        screen->Show(uiBuyCoin);
    }
}

void UI_Store_Creator::DestroyScreen() {
    // Comes first, because a store closed during the 0.35 second delay would otherwise still be
    // shown by the waiting routine.
    StopRoutine("WaitShow");
    creator.ojUI = store;
    creator.desdroyUI();
    store = nullptr;
}

void UI_Store_Creator::hide() {
    DestroyScreen();
    // Tested because calling an empty std::function throws.
    if (returnToCaller) returnToCaller(whichCall);
    else eng::Log::Warning("store closed with no screen to return to");
}

void UI_Store_Creator::HideNotReturn() { DestroyScreen(); }

void UI_Store_Creator::SetButtonEnable(bool /*enable*/) {
    if (UI_Store::instance && UI_Store::instance->storeItemList) UI_Store::instance->storeItemList->SetAllButtonEnable();
}

bool UI_Store_Creator::isShowing() const { return gameObject().activeInHierarchy(); }

}  // namespace game
