#pragma once
#include <array>
#include <string_view>

namespace game {

// The six coin packs the host sells, by pack number: product id, price in US
// dollars and the coins a purchase credits. Kept with the host bridge, which
// names them to the host; the store's screens and its billing read them too.
struct CoinPacks {
    static constexpr int GOODS_COUNT = 6;
    static constexpr std::array<std::string_view, GOODS_COUNT> GOODS_ID = {
        "tennis_product_1", "tennis_product_2", "tennis_product_3",
        "tennis_product_4", "tennis_product_5", "tennis_product_6"};
    static constexpr std::array<float, GOODS_COUNT> GOODS_PRICE = {1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    static constexpr std::array<int, GOODS_COUNT> COINS_ADD = {200000,  550000,  1200000,
                                                               2600000, 7000000, 15000000};

    // The pack of a product id (exact, case-sensitive), or -1.
    static constexpr int Index(std::string_view productId) {
        for (int i = 0; i < GOODS_COUNT; ++i)
            if (GOODS_ID[static_cast<size_t>(i)] == productId) return i;
        return -1;
    }

    CoinPacks() = delete;
};

}  // namespace game
