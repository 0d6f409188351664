/*
 * Feeds purchase reports to the billing manager and checks the coin balance that results. Reports
 * travel as host messages addressed to an object by name, so a frame has to run before the balance
 * is read. A restart is imitated by clearing the world and resetting the manager's statics while
 * the saved data stays, which is how a remembered order is told from a new one. A known balance is
 * saved before coins are credited, so the expected sums are exact.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/services/HostScript.h"
#include "game/store/BillingManager.h"
#include "game/store/CoinBalance.h"
#include "game/store/UI_Store.h"
#include "support/Frames.h"

namespace {

using game::BillingManager;
using game::GameData;

// Stands for a screen that shows the balance: counts its "addCoins".
struct BalanceScreen : eng::Component {
    int refreshes = 0;
    void Awake() override {
        OnMessage("addCoins", [this](std::string_view) { ++refreshes; });
    }
};

// The object is created as "Billing" but ends up named "BillingManager", the name the posts are
// addressed to; the last test checks this.
BillingManager* MakeBilling() { return eng::GameObject::Create("Billing")->AddComponent<BillingManager>(); }

// Posting queues the message and the frame delivers it, so a caller can read the balance straight
// after this returns.
void Report(const std::string& text) {
    eng::HostMessages::Post("BillingManager", "onPurcaseSuccess", text);
    test::RunFrames(1);
}

// A report is a product id, optionally followed by a semicolon and an order id. The second field
// is the number of coins it should add, with 0 for a report that must be refused.
struct ReportCase {
    const char* report;
    int credited;
};

std::ostream& operator<<(std::ostream& out, const ReportCase& c) { return out << '"' << c.report << '"'; }

class PurchaseReport : public testing::TestWithParam<ReportCase> {};

TEST_P(PurchaseReport, CreditsOnlyAKnownPackWithAGoodOrder) {
    test::UseScriptedHost();
    MakeBilling();
    // Starting above zero lets a refused report show that it left the balance alone, not just that
    // it added nothing.
    GameData::savePlayerSumCoin(1000);
    Report(GetParam().report);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1000 + GetParam().credited);
}

// For example "tennis_product_3;GPA.3" takes the balance from 1000 to 1201000. The refused rows
// cover an unknown product, an empty report, a missing product, a wrong capital, a space inside
// the order id and a space after the product: ids must match exactly, with no trimming or case
// folding.
INSTANTIATE_TEST_SUITE_P(Reports, PurchaseReport,
                         testing::Values(ReportCase{"tennis_product_1;GPA.1", 200000},
                                         ReportCase{"tennis_product_3;GPA.3", 1200000},
                                         ReportCase{"tennis_product_6;GPA.6", 15000000},
                                         ReportCase{"tennis_product_7;GPA.7", 0},
                                         ReportCase{"", 0},
                                         ReportCase{";GPA.8", 0},
                                         ReportCase{"Tennis_product_1;GPA.9", 0},
                                         ReportCase{"tennis_product_1;two words", 0},
                                         ReportCase{"tennis_product_1 ;GPA.10", 0},
                                         // no order id: the host vouches for the product alone
                                         ReportCase{"tennis_product_2", 550000},
                                         ReportCase{"tennis_product_2;", 550000}));

TEST(BillingManager, AnOrderIsCreditedOnceEvenAfterARestart) {
    test::UseScriptedHost();
    MakeBilling();
    GameData::savePlayerSumCoin(0);
    Report("tennis_product_3;GPA.42");
    // The same order id again: the total stays at 1200000 instead of doubling.
    Report("tennis_product_3;GPA.42");
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200000);
    // A new process remembers the order from the saved data.
    eng::World::Instance().Clear();
    BillingManager::ResetStatics();
    MakeBilling();
    Report("tennis_product_3;GPA.42");
    // A new order id for the same product is a new purchase, so the total becomes 2 * 1200000,
    // while the repeat of GPA.42 adds nothing. Orders are told apart by their id, not by the
    // product.
    Report("tennis_product_3;GPA.43");
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2400000);
}

// A host restoring a long purchase history posts every order at once, and
// again at the next start: each is credited once, none dropped or forgotten.
TEST(BillingManager, EveryOrderIsCreditedOnceOverTheLifeOfTheSave) {
    test::UseScriptedHost();
    MakeBilling();
    GameData::savePlayerSumCoin(0);
    // 70 * 200000 is 14000000, far below INT_MAX, so the cap on the balance cannot hide a wrong
    // count.
    constexpr int kOrders = 70;
    auto restoreAll = [] {
        for (int i = 0; i < kOrders; ++i)
            eng::HostMessages::Post("BillingManager", "onPurcaseSuccess", "tennis_product_1;GPA." + std::to_string(i));
        // A single frame has to deliver the whole queue of reports.
        test::RunFrames(1);
    };
    restoreAll();
    EXPECT_EQ(GameData::readPlayerSumCoin(), kOrders * 200000);
    // Flush, then wait: the order ids and the balance are written out before the world and the
    // statics are cleared.
    eng::Prefs::Store().Flush();
    eng::Prefs::Store().WaitForWrites();
    eng::World::Instance().Clear();
    BillingManager::ResetStatics();
    MakeBilling();
    restoreAll();
    EXPECT_EQ(GameData::readPlayerSumCoin(), kOrders * 200000);
}

// Saves from before kept the latest order ids in one list: they still count.
TEST(BillingManager, AnOrderInTheEarlierListIsNotCreditedAgain) {
    test::UseScriptedHost();
    MakeBilling();
    GameData::savePlayerSumCoin(0);
    // The earlier list separates ids with a newline. It is written after the manager is made, so
    // it must still count at that point. GPA.2, the last entry with no newline after it, is
    // refused and GPA.3 is credited, which gives 200000.
    eng::Prefs::Store().SetString(BillingManager::kCreditedOrdersKey, "GPA.1\nGPA.2");
    Report("tennis_product_1;GPA.2");
    Report("tennis_product_1;GPA.3");
    EXPECT_EQ(GameData::readPlayerSumCoin(), 200000);
}

TEST(BillingManager, APackBoughtThroughTheScreenIsCreditedOnce) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    MakeBilling();
    GameData::savePlayerSumCoin(0);
    BillingManager::callBilling(2);
    EXPECT_TRUE(host.WasCalled("Purchase tennis_product_3"));
    test::RunFrames(3);  // the host's answer, then its message
    EXPECT_EQ(GameData::readPlayerSumCoin(), 1200000);
    // Indices past the last pack and below the first must not reach the host, so its record still
    // holds the one request for pack index 2.
    BillingManager::callBilling(6);
    BillingManager::callBilling(-1);
    EXPECT_EQ(test::CountCalls(host, "Purchase tennis_product_3"), 1);
    EXPECT_EQ(host.calls().size(), 1u);
}

// The host may finish a purchase after the game was killed, or restore it on
// the next start: the new process never asked for it, and still pays it.
TEST(BillingManager, APurchaseReportedAfterARestartIsCreditedOnce) {
    test::UseScriptedHost();
    MakeBilling();
    GameData::savePlayerSumCoin(100);
    BillingManager::callBilling(0);  // the process dies before the host answers
    eng::World::Instance().Clear();
    // Drops the host together with its unanswered purchase, so the coins can come from nothing but
    // the report posted below.
    eng::Host::Set(nullptr);
    BillingManager::ResetStatics();
    eng::ScriptedHost& next = test::UseScriptedHost();
    MakeBilling();
    Report("tennis_product_1");
    test::RunFrames(2);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 100 + 200000);
    // Crediting a restored purchase must not ask the new host for anything, least of all for the
    // purchase again.
    EXPECT_TRUE(next.calls().empty());
}

TEST(BillingManager, CreditNotifiesEveryBalanceScreen) {
    test::UseScriptedHost();
    MakeBilling();
    // The object names matter here: the "addCoins" message finds its receivers by them.
    auto* store = eng::GameObject::Create("UI_Store")->AddComponent<BalanceScreen>();
    auto* tour = eng::GameObject::Create("TourInfo")->AddComponent<BalanceScreen>();
    GameData::savePlayerSumCoin(7);
    // This message carries no text and is worth 4000 coins: 7 + 4000 = 4007. Each screen must be
    // told once, and the store's static flag is raised as well.
    eng::HostMessages::Post("BillingManager", "TamroPlayerdFinished");
    test::RunFrames(1);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 4007);
    EXPECT_TRUE(game::UI_Store::coinChange);
    EXPECT_EQ(store->refreshes, 1);
    EXPECT_EQ(tour->refreshes, 1);
}

TEST(BillingManager, TheBalanceNeverWraps) {
    GameData::savePlayerSumCoin(INT_MAX - 10);
    // INT_MAX - 10 + 15000000 does not fit in an int, so the sum stops at INT_MAX. The value
    // returned and the value saved must agree.
    EXPECT_EQ(game::CoinBalance::Add(15000000), INT_MAX);
    EXPECT_EQ(GameData::readPlayerSumCoin(), INT_MAX);
}

TEST(BillingManager, OneManagerForTheProcess) {
    BillingManager* first = MakeBilling();
    MakeBilling();
    test::RunFrames(1);
    EXPECT_EQ(BillingManager::instance, first);
    EXPECT_EQ(first->gameObject().name, "BillingManager");
    std::vector<BillingManager*> all;
    // Counts the managers in the whole scene, since the instance pointer alone would not reveal a
    // second one left behind. The frame run above lets the surplus one go first.
    for (eng::GameObject* root : eng::World::Instance().roots()) root->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 1u);
}

}  // namespace
