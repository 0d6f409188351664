/*
 * Restores the time scale before loading, since a pause leaves it at zero, and picks the first
 * screen before the menu loads.
 */
#include "game/presentation/MatchExit.h"

#include "engine/core/Time.h"
#include "game/match/GameControl.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"

namespace game {

void MatchExit::ToMenu(int firstScreen) {
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    UI_Control::loadMainFirstUI = firstScreen;
    GameControl::UnloadResources();
    GameControl::LoadCurrentApplication(GameControl::mainMenu);
}

}  // namespace game
