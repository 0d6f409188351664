#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/services/CoinPacks.h"

namespace game {

// Credits the coin packs the host reports as bought, and the host's 4000-coin
// callback. The host addresses it as "BillingManager"; one lives for the
// whole process.
//
// A purchase report is "<product id>" or "<product id>;<order id>". The host
// verifies purchases, so every report of a known product id is credited,
// whether this process asked for it or the host completes or restores it
// after a restart; a report with an order id is credited once per order id
// over the life of the save: every credited order id is kept, one key each.
// An empty order id ("<product id>;") is no order id.
class BillingManager : public eng::Component {
public:
    static constexpr std::string_view kObjectName = "BillingManager";
    // The coin packs (CoinPacks) under the names the store's screens use.
    static constexpr int GOODS_COUNT = CoinPacks::GOODS_COUNT;
    static constexpr const auto& GOODS_ID = CoinPacks::GOODS_ID;
    static constexpr const auto& GOODS_PRICE = CoinPacks::GOODS_PRICE;
    static constexpr const auto& COINS_ADD = CoinPacks::COINS_ADD;
    static constexpr int kFinishedCoins = 4000;
    // One key per credited order: the prefix and the order id.
    static constexpr std::string_view kCreditedOrderKeyPrefix = "credited_order:";
    // Earlier saves kept the latest order ids in one list, read still.
    static constexpr std::string_view kCreditedOrdersKey = "credited_order_ids";
    static constexpr size_t kMaxOrderIdBytes = 96;

    static BillingManager* instance;

    // Asks the host to sell pack id (0..5); others are ignored.
    static void callBilling(int id);
    // The host keeps its own billing connection: nothing to open or close here.
    static void createBilling() {}
    static void closeBilling() {}
    // The host's report of a bought product.
    static void onPurcaseSuccess(std::string_view report);
    static void TamroPlayerdFinished();
    // Makes the object unless one lives.
    static void Launch();

    void Awake() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    static void Credit(int coins);
};

}  // namespace game
