#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// Changes of the coin balance outside a match, and the notice every screen
// that shows the balance waits for. Screens register their static
// `coinChange` flag once (Watch); a change sets the flags it names and sends
// "addCoins" to those screens' objects when they exist.
class CoinBalance {
public:
    enum Screen : unsigned { BuyCoin = 1, Store = 2, ChooseSet = 4, TourInfo = 8, All = 15 };

    // Adds coins (clamped so the balance never wraps), saves and flushes.
    // Returns the new balance.
    static int Add(int64_t amount);
    // Sets the registered flags of `screens`; with `send`, also sends
    // "addCoins" to those of their objects that exist.
    static void Notify(unsigned screens, bool send = false);
    static void Watch(Screen screen, bool* flag);

    CoinBalance() = delete;
};

}  // namespace game
