/*
 * Shows and hides the quit dialog and carries out its buttons. Opening is static and goes through
 * the registered instance, while closing comes from a button, the back key or QuitGame; both end
 * in SetShown, the one place that switches the panel and logs the change.
 */
#include "game/services/QuitGameNormal.h"

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&QuitGameNormal::ResetStatics);
}

QuitGameNormal* QuitGameNormal::_instance = nullptr;

void QuitGameNormal::ResetStatics() { _instance = nullptr; }

QuitGameNormal* QuitGameNormal::Instance() { return _instance; }

void QuitGameNormal::Awake() {
    // The first copy wins; a later one removes its whole game object.
    if (_instance && _instance != this) {
        eng::Destroy(&gameObject());
        return;
    }
    _instance = this;
    eng::World::Instance().DontDestroyOnLoad(&gameObject());
}

void QuitGameNormal::Start() {
    if (!_instance) _instance = this;
}

void QuitGameNormal::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void QuitGameNormal::Update() {
    if (isShowing() && eng::Input::GetKeyDown(eng::KeyCode::Escape)) UnShowUI();
}

void QuitGameNormal::ShowUI() {
    if (_instance) _instance->SetShown(true);
}

void QuitGameNormal::UnShowUI() { SetShown(false); }

void QuitGameNormal::SetShown(bool shown) {
    if (!quitgameObj) return;
    // Logged on a real change only, so closing a closed dialog emits nothing. It must run before
    // the switch below, which alters activeSelf.
    if (quitgameObj->activeSelf() != shown) eng::EventLog::Emit("dialog").Str("name", "quit").Bool("shown", shown);
    quitgameObj->SetActiveRecursively(shown);
}

// Tests the whole hierarchy, so a dialog under a switched-off parent counts as hidden.
bool QuitGameNormal::isShowing() const { return quitgameObj && quitgameObj->activeInHierarchy(); }

void QuitGameNormal::RateApp() { VeltoSdk::RateApp(); }
void QuitGameNormal::MoreGame() { VeltoSdk::OpenMoreGame(); }
void QuitGameNormal::QuitGame() {
    // Closing first puts the dialog's closing event ahead of the quit request.
    UnShowUI();
    eng::Host::Current().Quit();
}

}  // namespace game
