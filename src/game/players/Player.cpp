#include "game/players/Player.h"

#include "engine/core/StaticReset.h"
#include "game/match/GameLogic.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisScript.h"

namespace game {

int Player::currentMethod = TennisScript::HIT_SERVE_ZHENGPAI;
float Player::actionTime = 0.f;

void Player::SetCurrentMethod(int pattern) {
    currentMethod = pattern;
    ShotInputs::playerCurrentMethod = pattern;  // the shot maths read their own copy
}

// The rally may place the body in the very frame the component is added.
void Player::Awake() { GameLogic::player = &gameObject(); }

void Player::Start() {
    GameLogic::playerHandTransform = hand;
    GameLogic::player = &gameObject();
}

void Player::ResetStatics() {
    currentMethod = TennisScript::HIT_SERVE_ZHENGPAI;
    actionTime = 0.f;
}

static const bool kRegistered = eng::RegisterStaticReset(&Player::ResetStatics);

}  // namespace game
