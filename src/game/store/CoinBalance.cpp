/*
 * Changes the saved coin balance and tells screens about it in two ways: a bool flag registered
 * through Watch, and an "addCoins" message to the screen's object. Add only saves, so a caller
 * that wants the screens refreshed calls Notify itself. The flag pointers sit in one process-wide
 * table that Watch fills and Notify reads; until a screen has registered, its flag is skipped.
 */
#include "game/store/CoinBalance.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"

namespace game {
namespace {

struct Receiver {
    CoinBalance::Screen screen;
    std::string_view object;
};
// In the order the notice reaches them.
constexpr std::array<Receiver, 4> kReceivers = {{{CoinBalance::BuyCoin, "UI_BuyCoin"},
                                                 {CoinBalance::ChooseSet, "ChooseSet"},
                                                 {CoinBalance::TourInfo, "TourInfo"},
                                                 {CoinBalance::Store, "UI_Store"}}};

// The screens' flags live as long as the process, so the registry is never reset.
std::array<bool*, 4>& Flags() {
    static std::array<bool*, 4> flags{};
    return flags;
}

// Expects a single screen bit: 1, 2 and 4 go to 0, 1 and 2, and the default takes TourInfo (8) to
// 3. A combined mask would also land on 3, so Notify walks the screens one by one.
size_t Slot(CoinBalance::Screen screen) {
    switch (screen) {
        case CoinBalance::BuyCoin: return 0;
        case CoinBalance::Store: return 1;
        case CoinBalance::ChooseSet: return 2;
        default: return 3;
    }
}

}  // namespace

int CoinBalance::Add(int64_t amount) {
    // Added in 64 bits because an int sum could overflow: 2147483600 + 100 becomes 2147483700 here
    // and is then clamped to INT_MAX. A negative amount stops at 0.
    const int64_t sum = static_cast<int64_t>(GameData::readPlayerSumCoin()) + amount;
    const int balance = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
    GameData::savePlayerSumCoin(balance);
    return balance;
}

void CoinBalance::Notify(unsigned screens, bool send) {
    // Flags are set before any message goes out, so a handler of "addCoins" already sees its flag
    // raised.
    for (Screen s : {BuyCoin, Store, ChooseSet, TourInfo})
        if ((screens & s) && Flags()[Slot(s)]) *Flags()[Slot(s)] = true;
    if (!send) return;
    for (const Receiver& r : kReceivers) {
        if (!(screens & r.screen)) continue;
        if (eng::GameObject* o = eng::World::Instance().FindIncludingInactive(r.object)) o->SendMessage("addCoins");
    }
}

void CoinBalance::Watch(Screen screen, bool* flag) { Flags()[Slot(screen)] = flag; }

}  // namespace game
