/*
 * Checks the back key in LateUpdate, after the frame's Update calls, so that screens get the first
 * chance to read it.
 */
#include "game/services/RateMoreGame.h"

#include "engine/input/Input.h"
#include "game/services/MoreGames.h"
#include "game/services/VeltoSdk.h"

namespace game {

void RateMoreGame::LateUpdate() {
    if (eng::Input::backKeyUnread()) OnQuit();
}

void RateMoreGame::RateUs() { MoreGames::RateCurApp(); }
void RateMoreGame::OpenMoreGame() { VeltoSdk::OpenMoreGame(); }
void RateMoreGame::OnQuit() { VeltoSdk::OnQuitGame(); }

}  // namespace game
