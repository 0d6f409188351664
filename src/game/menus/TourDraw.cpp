/*
 * Fills and shrinks the round table in place. FirstRound seats everyone, Advance pairs the winners
 * into half as many rows, and SemiFinal and Final settle the last two steps. All of them rely on
 * column 0 holding each row's winner and on row 0 starting with the player.
 */
#include "game/menus/TourDraw.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Random.h"
#include "game/players/AIPlayerInfo.h"

namespace game {
namespace {

constexpr int kMaxTries = 256;

int Strength(int identity) { return AIPlayerInfo::capacityRank[AIPlayerInfo::CheckedSlot(identity)]; }

}  // namespace

void TourDraw::GapRule(Table& t, int row) {
    auto& r = t[row];
    // A smaller place is stronger. Places 9 and 5 are swapped to 5 and 9; places 6 and 5 stay as
    // drawn, so the weaker one advances.
    if (std::abs(Strength(r[0]) - Strength(r[1])) >= 2 && Strength(r[1]) < Strength(r[0])) std::swap(r[0], r[1]);
}

void TourDraw::FirstRound(Table& t, int player, bool grandSlam, const std::array<int, kPoolSize>& ranking) {
    std::array<int, kPoolSize> pool{};
    for (int i = 0; i < kPoolSize; ++i) pool[i] = i;
    t[0][0] = player;
    // The first opponent holds one of ranking places 23 to 31.
    // A damaged saved ranking could hold the player in all of those places:
    // the tries are bounded and then any other identity is taken.
    int opponent = -1;
    for (int tries = 0; tries < kMaxTries && opponent < 0; ++tries) {
        const int k = eng::Random::Range(22, 31);
        if (ranking[k] != player) opponent = AIPlayerInfo::CheckedSlot(ranking[k]);
    }
    if (opponent < 0) opponent = (player + 1) % kPoolSize;
    t[0][1] = opponent;

    // Slots 0..29 take the 30 other identities, each once.
    const int live = kPoolSize - 2;
    // Identities 30 and 31 fill the slots of the two already seated. With player 4 and opponent 9,
    // slot 4 gets 31 and slot 9 gets 30; if one of the seated is itself 30 or 31, the other number
    // is used.
    if (player < live) pool[player] = opponent == live + 1 ? live : live + 1;
    if (opponent < live) pool[opponent] = player == live ? live + 1 : live;

    if (!grandSlam) eng::Random::SeedFromClock();
    const int lastRow = grandSlam ? 15 : 7;
    for (int r = 1; r <= lastRow; ++r) {
        // The last live slot: 29 for row 1, then two fewer for each row, as each takes two
        // identities.
        const int top = kPoolSize - 1 - 2 * r;
        const int v = eng::Random::Range(0, top);
        t[r][0] = pool[v];
        pool[v] = pool[top];
        const int w = eng::Random::Range(0, top - 1);
        t[r][1] = pool[w];
        pool[w] = pool[top - 1];
        GapRule(t, r);
    }
}

void TourDraw::Advance(Table& t, int lastRow, int threshold) {
    for (int r = 1; r <= lastRow; ++r) {
        if (Strength(t[r][0]) > threshold) {
            // Row 1's winner becomes the player's opponent in the pairing below, so the chosen one
            // trades places with it. If nobody is beyond the threshold, row 1's own winner stays.
            std::swap(t[r][0], t[1][0]);
            break;
        }
    }
    const int newLastRow = (lastRow + 1) / 2 - 1;
    for (int a = 0; a <= newLastRow; ++a) {
        // Row a reads rows 2a and 2a+1, which no earlier pass has overwritten. Sixteen rows become
        // eight, eight become four.
        const int first = t[2 * a][0], second = t[2 * a + 1][0];
        t[a] = {first, second};
    }
    for (int a = 1; a <= newLastRow; ++a) GapRule(t, a);
}

void TourDraw::SemiFinal(Table& t, int player) {
    const int d = eng::Random::Range(2, 4);
    // Copied out first, since rows 0 and 1 are overwritten below.
    const int w1 = t[1][0], w2 = t[2][0], w3 = t[3][0];
    if (d == 2) {
        t[0] = {player, w1};
        t[1] = {w2, w3};
    } else {
        t[0] = {player, w2};
        t[1] = {w1, w3};
    }
    // Here the stronger always advances, even when only one place apart, unlike in GapRule.
    if (Strength(t[1][1]) < Strength(t[1][0])) std::swap(t[1][0], t[1][1]);
}

void TourDraw::Final(Table& t) { t[0][1] = t[1][0]; }

}  // namespace game
