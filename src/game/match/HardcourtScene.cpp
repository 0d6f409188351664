#include "game/match/HardcourtScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameState.h"
#include "game/match/PrefabPaths.h"

namespace game {

void HardcourtScene::Register() { eng::World::Instance().RegisterScene(kName, &HardcourtScene::Build); }

void HardcourtScene::Build() {
    // The ball comes first: the control component takes it when it wakes.
    eng::GameObject* ball = eng::GameObject::Create("Tennis");
    ball->tag = "Tennis";
    ball->transform.SetPosition({0.f, 10.f, 30.f});  // parked off court until the first serve
    ball->AddComponent<eng::Rigidbody>();

    eng::GameObject* control = eng::GameObject::Create("GameControl");
    GameControl* gameCtrl = control->AddComponent<GameControl>();
    gameCtrl->LandPrefabArr.assign(PrefabPaths::ground.begin(), PrefabPaths::ground.end());
    eng::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
    eng::GameObject::Create("GameState")->AddComponent<GameState>()->gameCtrl = gameCtrl;
}

}  // namespace game
