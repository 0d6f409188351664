#include "game/services/QuitGameNormal.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&QuitGameNormal::ResetStatics);
}

QuitGameNormal* QuitGameNormal::_instance = nullptr;

void QuitGameNormal::ResetStatics() { _instance = nullptr; }

QuitGameNormal* QuitGameNormal::Instance() { return _instance; }

void QuitGameNormal::Awake() {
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

void QuitGameNormal::ShowUI() {
    if (_instance && _instance->quitgameObj) _instance->quitgameObj->SetActiveRecursively(true);
}

void QuitGameNormal::UnShowUI() {
    if (quitgameObj) quitgameObj->SetActiveRecursively(false);
}

bool QuitGameNormal::isShowing() const { return quitgameObj && quitgameObj->activeInHierarchy(); }

void QuitGameNormal::RateApp() { VeltoSdk::RateApp(); }
void QuitGameNormal::MoreGame() { VeltoSdk::OpenMoreGame(); }
void QuitGameNormal::QuitGame() { eng::Host::Current().Quit(); }

}  // namespace game
