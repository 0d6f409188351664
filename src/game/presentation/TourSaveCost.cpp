/*
 * Controls the save button and charges for its use, working only on static state: the mode and
 * price come from GameRule, the balance from GameData.
 */
#include "game/presentation/TourSaveCost.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/PresentationLinks.h"

namespace game {

void TourSaveCost::ShowButtonForMode(eng::GameObject* button) {
    if (!button) return;
    const int mode = GameRule::currentGameMode;
    if (mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM)
        button->SetActive(true);
    else if (mode == GameRule::QUICK_PLAYER)
        button->SetActive(false);
}

bool TourSaveCost::Pay() {
    const int coins = GameData::readPlayerSumCoin();
    // A balance equal to the price is enough: with both at 500, 0 is stored and the save is paid.
    if (coins >= GameRule::saveCostCoin) {
        GameData::savePlayerSumCoin(coins - GameRule::saveCostCoin);
        return true;
    }
    // The overlay's buttons must not be pressed through the coin screen.
    if (MatchHooks::Ask(PresentationLinks::Get().showBuyCoin, false) && GameOver_UI::instance)
        GameOver_UI::instance->gameObject().SetActive(false);
    // Nothing was deducted on this path, so the call can simply be repeated once there are more
    // coins.
    return false;
}

}  // namespace game
