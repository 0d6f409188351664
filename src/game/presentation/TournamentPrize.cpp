/*
 * Turns the round counter of the running tournament into a coin prize and credits coins to the
 * saved balance. The two are separate steps: OfRoundReached only reads GameRule, and nothing is
 * credited until an amount is handed to Pay.
 */
#include "game/presentation/TournamentPrize.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/SaturatingAdd.h"
#include "game/match/GameRule.h"

namespace game {

int TournamentPrize::RoundToThousands(int value) {
    const int remainder = value % 1000;
    // Integer division drops the remainder: 1400 gives 1000, while 1401 becomes 2401 and gives
    // 2000.
    return (remainder <= 400 ? value : value + 1000) / 1000 * 1000;
}

void TournamentPrize::Pay(int coins) {
    // A negative amount counts as 0, so paying can't lower the balance.
    GameData::savePlayerSumCoin(SaturatingAdd(GameData::readPlayerSumCoin(), std::max(coins, 0)));
}

int TournamentPrize::OfRoundReached() {
    int prize = 0;
    if (GameRule::currentGameMode == GameRule::WT_1000) {
        // Paid rounds start at 1 here but at 0 in the Grand Slam below.
        switch (GameRule::WT1000CurrentMatch) {
            case 1: prize = GameRule::coinWTSixteenPlace; break;
            case 2: prize = GameRule::coinWTEightPlace; break;
            case 3: prize = GameRule::coinWTFourPlace; break;
            case 4: prize = GameRule::coinWTSecondPlace; break;
            case 5: prize = GameRule::coinWTChampionPlace; break;
            default: break;
        }
    } else if (GameRule::currentGameMode == GameRule::GRAND_SLIM) {
        switch (GameRule::GSCurrentMatch) {
            case 0: prize = GameRule::coinGSThirtyTwoPlace; break;
            case 1: prize = GameRule::coinGSSixteenPlace; break;
            case 2: prize = GameRule::coinGSEightPlace; break;
            case 3: prize = GameRule::coinGSFourPlace; break;
            case 4: prize = GameRule::coinGSSecondPlace; break;
            case 5: prize = GameRule::coinGSChampionPlace; break;
            default: break;
        }
    }
    return RoundToThousands(prize);
}

}  // namespace game
