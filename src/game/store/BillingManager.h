#pragma once
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// Credits the coin packs the host reports as bought, and the host's 4000-coin
// callback. The host addresses it as "BillingManager"; one lives for the
// whole process.
//
// A purchase report is "<product id>" or "<product id>;<order id>". The host
// verifies purchases, so every report of a known product id is credited,
// whether this process asked for it or the host completes or restores it
// after a restart; a report with an order id is credited once per order id
// (remembered across restarts).
class BillingManager : public eng::Component {
public:
    static constexpr std::string_view kObjectName = "BillingManager";
    static constexpr int GOODS_COUNT = 6;
    static constexpr std::array<std::string_view, GOODS_COUNT> GOODS_ID = {
        "tennis_product_1", "tennis_product_2", "tennis_product_3",
        "tennis_product_4", "tennis_product_5", "tennis_product_6"};
    static constexpr std::array<float, GOODS_COUNT> GOODS_PRICE = {1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    static constexpr std::array<int, GOODS_COUNT> COINS_ADD = {200000,  550000,  1200000,
                                                               2600000, 7000000, 15000000};
    static constexpr int kFinishedCoins = 4000;
    static constexpr std::string_view kCreditedOrdersKey = "credited_order_ids";
    static constexpr size_t kRememberedOrders = 64;
    static constexpr size_t kMaxOrderIdBytes = 96;

    static BillingManager* instance;

    // Asks the host to sell pack id (0..5); others are ignored.
    static void callBilling(int id);
    // The host's report of a bought product.
    static void onPurcaseSuccess(std::string_view report);
    static void TamroPlayerdFinished();
    // The pack of a product id, or -1.
    static int GoodsIndex(std::string_view productId);
    // Makes the object unless one lives.
    static void Launch();

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    static void Credit(int coins);
};

}  // namespace game
