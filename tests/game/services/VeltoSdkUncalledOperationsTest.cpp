// The bridge's operations that nothing in the game calls yet: banner,
// cool-down, product queries and the mixed full-screen request.
#include <gtest/gtest.h>

#include <chrono>

#include "HostScript.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/services/VeltoSdk.h"
#include "game/services/VeltoSdkSettings.h"
#include "game/store/BillingManager.h"
#include "support/Frames.h"

namespace game {
namespace {

using Banner = VeltoSdk::BannerState;

TEST(BridgeBanner, MadeAtTheBottomShownHiddenAndClosed) {
    VeltoSdk::ShowBannerAd();  // shown at once: made and loaded on the way
    EXPECT_EQ(VeltoSdk::bannerState, Banner::Shown);
    EXPECT_EQ(VeltoSdk::bannerPosition, VeltoSdk::POS_BTOM);
    VeltoSdk::HideBannerAd();
    EXPECT_EQ(VeltoSdk::bannerState, Banner::Hidden);
    VeltoSdk::LoadBannerAd();  // an existing banner is not loaded again
    EXPECT_EQ(VeltoSdk::bannerState, Banner::Hidden);
    VeltoSdk::ShowBannerAd();
    EXPECT_EQ(VeltoSdk::bannerState, Banner::Shown);
    VeltoSdk::CloseBanner();
    EXPECT_EQ(VeltoSdk::bannerState, Banner::None);
    VeltoSdk::HideBannerAd();
    EXPECT_EQ(VeltoSdk::bannerState, Banner::None);
}

// The cool-down lives in a static and in the saved data; this follows it from no video watched,
// through one watched, to a new start.
TEST(BridgeCoolDown, AnHourFromTheLastVideoSavedAndReadBack) {
    test::UseScriptedHost();
    EXPECT_TRUE(VeltoSdk::IsCoolingDownOver());
    EXPECT_EQ(VeltoSdk::GetCoolingDownTime(), "00:00");
    VeltoSdk::SetLastWatchTime();
    EXPECT_FALSE(VeltoSdk::IsCoolingDownOver());
    const std::string left = VeltoSdk::GetCoolingDownTime();
    // A second may tick over between setting the time and reading it, so both the full hour and
    // one second less are accepted.
    EXPECT_TRUE(left == "60:00" || left == "59:59") << left;
    const auto saved = VeltoSdk::nextWatchDateTime;

    // Clearing the static leaves the saved data as the one source for the value. Without this the
    // comparison below would pass even if nothing had been read back.
    VeltoSdk::nextWatchDateTime = {};
    eng::GameObject::Create("Bridge")->AddComponent<VeltoSdk>();
    test::RunFrames(1);  // a new start reads the saved time
    // Less than a second of difference is allowed, so a saved form that drops the fraction of a
    // second still passes.
    EXPECT_LT(std::chrono::abs(VeltoSdk::nextWatchDateTime - saved), std::chrono::seconds(1));

    VeltoSdk::nextWatchDateTime = std::chrono::system_clock::now() + std::chrono::hours(24 * 365);
    EXPECT_EQ(VeltoSdk::GetCoolingDownTime(), "60:00");  // a time far ahead reads as the whole cool-down
}

TEST(BridgeProducts, TheCoinPacksByIndex) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    host.purchasesSucceed = false;
    for (int i = 0; i < BillingManager::GOODS_COUNT; ++i) {
        const std::string id(BillingManager::GOODS_ID[i]);
        EXPECT_EQ(VeltoSdk::GetProductId(i), id);
        EXPECT_EQ(VeltoSdk::GetProductIdentifier(i), id);
        EXPECT_EQ(VeltoSdk::GetItemIdx(id), i);
        EXPECT_TRUE(VeltoSdk::IsproIdLegal(id));
    }
    EXPECT_EQ(VeltoSdk::GetIteamName(0), "200000 coins");
    // The two indices just outside the valid range of 0 to GOODS_COUNT - 1. The lookups answer
    // with fixed texts; PayFor gives no answer, so its effect is judged from the host's record
    // below.
    for (int idx : {-1, BillingManager::GOODS_COUNT}) {
        EXPECT_EQ(VeltoSdk::GetProductId(idx), "id is null");
        EXPECT_EQ(VeltoSdk::GetIteamName(idx), "");
        VeltoSdk::PayFor(idx);
    }
    EXPECT_EQ(VeltoSdk::GetItemIdx("tennis_product_9"), -1);
    EXPECT_FALSE(VeltoSdk::IsproIdLegal(""));
    EXPECT_EQ(VeltoSdk::GetProductInfo("tennis_product_1"), "");
    EXPECT_EQ(VeltoSdk::adTag(), "default");
    // Has to come before PayFor(0): it shows that the out-of-range payments did not fall back to
    // the first pack, and after the next line that request is expected.
    EXPECT_FALSE(host.WasCalled("Purchase tennis_product_1"));
    VeltoSdk::PayFor(0);
    EXPECT_TRUE(host.WasCalled("Purchase tennis_product_1"));
}

TEST(BridgeMixedAd, AReadyVideoElseAFullScreenAd) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    EXPECT_FALSE(VeltoSdk::IsVideoReady());
    VeltoSdk::ShowInterstitialAndVideoAd();
    // With no video ready the call turns into one full-screen request. It is made without a
    // callback here, so the callback is optional.
    EXPECT_EQ(test::CountCalls(host, "RequestInterstitial " + std::string(VeltoSdkSettings::interstitialAdUnitId)), 1);
    host.videoAdReady = true;
    host.videoAdAnswer = eng::AdResult::Finished;
    EXPECT_TRUE(VeltoSdk::IsVideoReady());
    int paid = 0;
    // The callback counts pay-outs. It needs frames to run because the host's answer does not
    // arrive within the call, and a count of exactly 1 also rules out a double reward.
    VeltoSdk::ShowInterstitialAndVideoAd([&paid] { ++paid; });
    test::RunFrames(2);
    EXPECT_EQ(paid, 1);
    host.videoAdReady = false;
    // A second source of video: with the first one off, a loaded rewarded video is enough to
    // report ready, but just while its ad unit id is not empty, as the last check shows.
    host.rewardedVideoLoaded = true;
    EXPECT_TRUE(VeltoSdk::IsVideoReady());
    VeltoSdk::rewardedVideoAdUnitId.clear();  // the mobile-ads fall-back switched off
    EXPECT_FALSE(VeltoSdk::IsVideoReady());
}

}  // namespace
}  // namespace game
