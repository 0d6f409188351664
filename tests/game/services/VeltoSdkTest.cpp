/*
 * Drives the bridge between the game and its host services: start-up, interstitials, rewarded
 * videos, payments, store pages and the quit question. Videos come from two services, one offered
 * through videoAdReady and one through rewardedVideoLoaded; a case sets what the scripted host
 * will answer, asks for a video with a reward callback and runs frames for the answer to arrive.
 * Much of the bridge's state is static and is used even where no bridge object exists, so the
 * cases count on starting with fresh values.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/content/HostBridgeContent.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/VeltoSdk.h"
#include "game/services/VeltoSdkSettings.h"
#include "game/services/HostScript.h"
#include "support/Frames.h"

namespace {

using eng::AdResult;
using game::VeltoSdk;

// The given name only tells what the object was called before: the bridge renames its object to
// "VeltoSdk", the name that host messages are addressed to.
VeltoSdk* MakeBridge(const std::string& name = "Bridge") {
    return eng::GameObject::Create(name)->AddComponent<VeltoSdk>();
}

TEST(VeltoSdk, NamesItsObjectAndKeepsTheFirstBridge) {
    VeltoSdk* first = MakeBridge("first");
    EXPECT_EQ(first->gameObject().name, "VeltoSdk");
    EXPECT_TRUE(first->gameObject().persistent());
    VeltoSdk* second = MakeBridge("second");
    test::RunFrames(1);
    EXPECT_EQ(VeltoSdk::Instance(), first);
    // The second bridge may be gone after the frame, so its pointer is compared with null and not
    // followed. What counts is that the component found in the world is the first one.
    EXPECT_TRUE(second == nullptr || eng::World::Instance().FindComponent<VeltoSdk>() == first);
    // Inactive objects are searched too, so a switched-off duplicate under the same name cannot
    // hide.
    EXPECT_EQ(eng::World::Instance().FindIncludingInactive("VeltoSdk"), &first->gameObject());
}

TEST(VeltoSdk, StartsTheServicesOncePerProcess) {
    // Must come before the bridge is made, or its start-up calls would go to another host and the
    // counts would be 0.
    eng::ScriptedHost& host = test::UseScriptedHost();
    test::LogCapture log;
    MakeBridge();
    test::RunFrames(2);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Start InitSDK!"));
    EXPECT_EQ(test::CountCalls(host, "InitVideoAds " + std::string(game::VeltoSdkSettings::videoAdsGameId)), 1);
    EXPECT_EQ(test::CountCalls(host, "InitBilling"), 1);
    EXPECT_EQ(test::CountCalls(host, "RequestRewardedVideo " + VeltoSdk::rewardedVideoAdUnitId), 1);
    // The bridge goes with a scene that held it, and a new one wakes: no second start.
    eng::Destroy(&VeltoSdk::Instance()->gameObject());
    // The old bridge has to be gone before the next is made; otherwise the new one would be the
    // duplicate and would not start at all.
    test::RunFrames(1);
    MakeBridge();
    test::RunFrames(2);
    // Still 1 with a second bridge running, so the mark that the services have started outlives
    // the bridge object.
    EXPECT_EQ(test::CountCalls(host, "InitBilling"), 1);
    EXPECT_TRUE(VeltoSdk::IsInitSuc);  // the host's answer to the billing set-up
}

// Takes the saved text as its parameter; the bridge has to fall back to the current time for each
// of them.
class ABadSavedVideoTime : public testing::TestWithParam<const char*> {};

// Not a date, or one past the end of the clock's range (the year 2262).
TEST_P(ABadSavedVideoTime, ReadsAsNow) {
    test::UseScriptedHost();
    // Saved before the bridge is made, because the bridge reads the time while it starts.
    eng::Prefs::Store().SetString(VeltoSdk::watchVideoTimeTag, GetParam());
    MakeBridge();
    test::RunFrames(1);
    const auto now = std::chrono::system_clock::now();
    // The bridge took its own reading of the clock a little earlier, so the two are compared with
    // a margin of five seconds.
    EXPECT_LT(std::chrono::abs(now - VeltoSdk::nextWatchDateTime), std::chrono::seconds(5));
}

// The first text has month 13 and day 99. The next two are real dates too late for a clock that
// counts nanoseconds in 64 bits, which ends on 2262-04-11. The last is the second before 1970, a
// real date that must read as now as well.
INSTANTIATE_TEST_SUITE_P(Texts, ABadSavedVideoTime,
                         testing::Values("2026-13-99 xx", "2262-04-12 00:00:00", "9999-12-31 23:59:59",
                                         "1969-12-31 23:59:59"));

TEST(VeltoSdk, AGoodSavedVideoTimeIsRead) {
    test::UseScriptedHost();
    eng::Prefs::Store().SetString(VeltoSdk::watchVideoTimeTag, "2030-01-02 03:04:05");
    MakeBridge();
    test::RunFrames(1);
    const std::time_t t = std::chrono::system_clock::to_time_t(VeltoSdk::nextWatchDateTime);
    // The text is read as UTC: 2030-01-01 00:00:00 is 1893456000, one day adds 86400, and 03:04:05
    // adds 11045. Read as local time, the result would change with the machine's time zone.
    EXPECT_EQ(t, 1893553445);
}

TEST(VeltoSdk, FirstInterstitialOnlyLoadsAndClosingLoadsTheNext) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    // Nothing is loaded yet, so this call has to turn into a request and show nothing.
    VeltoSdk::ShowInterstitial();
    EXPECT_EQ(test::CountCalls(host, "ShowInterstitial"), 0);
    EXPECT_EQ(test::CountCalls(host, "RequestInterstitial " + std::string(game::VeltoSdkSettings::interstitialAdUnitId)),
              1);
    // Loading is set by hand, as if the request had been answered. The second request must then
    // come from the closing, which the frame below delivers.
    host.interstitialLoaded = true;
    VeltoSdk::ShowInterstitial();
    EXPECT_EQ(test::CountCalls(host, "ShowInterstitial"), 1);
    test::RunFrames(1);  // closed
    EXPECT_EQ(test::CountCalls(host, "RequestInterstitial " + std::string(game::VeltoSdkSettings::interstitialAdUnitId)),
              2);
}

// One way a video can end, with the rewards it pays and the log line that must report it.
struct VideoEnd {
    AdResult result;
    int rewards;
    eng::LogLevel level;
    const char* line;
};

// A scoped enum has no stream output of its own, so its number is printed to name the case.
std::ostream& operator<<(std::ostream& out, const VideoEnd& c) { return out << "result " << static_cast<int>(c.result); }

class VideoAdsEnd : public testing::TestWithParam<VideoEnd> {};

TEST_P(VideoAdsEnd, OnlyAFinishedVideoRewards) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    test::LogCapture log;
    host.videoAdReady = true;
    // The answer is set before the video is asked for and comes back while the frames run, so the
    // reward is checked after them.
    host.videoAdAnswer = GetParam().result;
    int rewards = 0;
    VeltoSdk::ShowVideoAd([&] { ++rewards; });
    EXPECT_TRUE(host.WasCalled("ShowVideoAd rewardedVideo"));
    test::RunFrames(2);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_TRUE(log.Has(GetParam().level, GetParam().line));
    // A host that reports the same video again rewards nothing more.
    VeltoSdk::HandleShowResult(GetParam().result);
    // The callback is spent by the first report. A second Finished must leave the count at 1, not
    // raise it to 2.
    EXPECT_EQ(rewards, GetParam().rewards);
}

INSTANTIATE_TEST_SUITE_P(
    Results, VideoAdsEnd,
    testing::Values(VideoEnd{AdResult::Finished, 1, eng::LogLevel::Info, "The ad was successfully shown."},
                    VideoEnd{AdResult::Skipped, 0, eng::LogLevel::Warning, "The ad was skipped before reaching the end."},
                    VideoEnd{AdResult::Failed, 0, eng::LogLevel::Error, "The ad failed to be shown."}));

TEST(VeltoSdk, MobileAdsVideoRewardsOnceWhenLoaded) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    // Only this service has a video, so the request must fall through to it instead of ending in
    // the toast.
    host.rewardedVideoLoaded = true;
    int rewards = 0;
    VeltoSdk::ShowVideoAd([&] { ++rewards; });
    EXPECT_TRUE(host.WasCalled("ShowRewardedVideo"));
    EXPECT_FALSE(host.WasCalled("ShowToast " + std::string(VeltoSdk::kVideoNotReady)));
    test::RunFrames(1);
    EXPECT_EQ(rewards, 1);
    // Reports the same video as complete once more, with no new request behind it, so there is
    // nothing left to pay.
    VeltoSdk::OnRewardedVideoComplete();
    EXPECT_EQ(rewards, 1);
}

// Two taps on two video buttons: the second is refused while the first video
// shows, and each watched video pays the button that asked for it.
TEST(VeltoSdk, AVideoRequestWhileOneShowsIsRefused) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    test::LogCapture log;
    host.videoAdReady = true;
    host.videoAdAnswer = AdResult::Finished;
    int first = 0, second = 0;
    VeltoSdk::ShowVideoAd([&] { ++first; });
    // True straight after the request, before any frame has run; that is what makes the second tap
    // below refusable.
    EXPECT_TRUE(VeltoSdk::IsVideoShowing());
    VeltoSdk::ShowVideoAd([&] { ++second; });
    EXPECT_EQ(test::CountCalls(host, "ShowVideoAd rewardedVideo"), 1);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "a video is showing already; the request is refused"));
    test::RunFrames(2);
    EXPECT_EQ(first, 1);
    // The refused callback must be dropped, not queued or put in place of the first, or the first
    // video would pay the wrong button.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(VeltoSdk::IsVideoShowing());
    VeltoSdk::ShowVideoAd([&] { ++second; });
    test::RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// One way a video of the mobile ads service can end, with the rewards it pays.
struct MobileAdsEnd {
    AdResult result;
    int rewards;
};

std::ostream& operator<<(std::ostream& out, const MobileAdsEnd& c) {
    return out << "result " << static_cast<int>(c.result);
}

class MobileAdsVideoEnd : public testing::TestWithParam<MobileAdsEnd> {};

TEST_P(MobileAdsVideoEnd, OnlyAWatchedVideoPaysAndTheNextMayShow) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    host.rewardedVideoLoaded = true;
    host.rewardedVideoAnswer = GetParam().result;
    int first = 0, second = 0;
    VeltoSdk::ShowVideoAd([&] { ++first; });
    host.videoAdReady = true;  // the other service gets ready meanwhile
    VeltoSdk::ShowVideoAd([&] { ++second; });
    // The second request is refused although its own service is ready, so one video blocks both
    // services.
    EXPECT_EQ(test::CountCalls(host, "ShowVideoAd rewardedVideo"), 0);
    test::RunFrames(2);
    EXPECT_EQ(first, GetParam().rewards);
    EXPECT_EQ(second, 0);
    host.videoAdAnswer = AdResult::Finished;
    // Shows that the first video has released the bridge, even after a skip that paid nothing.
    // This request goes to the other service and pays only its own callback.
    VeltoSdk::ShowVideoAd([&] { ++second; });
    test::RunFrames(2);
    EXPECT_EQ(first, GetParam().rewards);
    EXPECT_EQ(second, 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, MobileAdsVideoEnd,
                         testing::Values(MobileAdsEnd{AdResult::Finished, 1}, MobileAdsEnd{AdResult::Skipped, 0}));

TEST(VeltoSdk, NoVideoReadyShowsTheToastAndAsksForOne) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    int rewards = 0;
    VeltoSdk::ShowVideoAd([&] { ++rewards; });
    EXPECT_TRUE(host.WasCalled("ShowToast Sorry,video is not ready ,please wait !"));
    EXPECT_TRUE(host.WasCalled("RequestRewardedVideo " + VeltoSdk::rewardedVideoAdUnitId));

    // Forgets the calls of the first half, so the toast found below must come from the second
    // request.
    host.ClearCalls();
    // With no ad unit there is nothing to load or to ask about: the player still gets the toast,
    // but the host sees neither a query nor a request.
    VeltoSdk::rewardedVideoAdUnitId.clear();
    VeltoSdk::ShowVideoAd([&] { ++rewards; });
    EXPECT_TRUE(host.WasCalled("ShowToast Sorry,video is not ready ,please wait !"));
    EXPECT_EQ(test::CountCalls(host, "IsRewardedVideoLoaded"), 0);
    // Compares only the start of the call, so a request for whatever unit id would be caught.
    for (const std::string& call : host.calls()) EXPECT_NE(call.rfind("RequestRewardedVideo", 0), 0u) << call;
    test::RunFrames(2);
    EXPECT_EQ(rewards, 0);
}

TEST(VeltoSdk, ShowAdWithTheServiceNotReadyWarnsWithThePlacement) {
    test::UseScriptedHost();
    test::LogCapture log;
    // A placement given as an empty text is reported under the name "default".
    VeltoSdk::ShowAd("", [] {});
    VeltoSdk::ShowAd("bonus", [] {});
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "Unable to show ad. The ad placement zone default is not ready."));
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "Unable to show ad. The ad placement zone bonus is not ready."));
}

TEST(VeltoSdk, HostMessagesReachTheBridgeAndNoneChangesTheCoins) {
    test::UseScriptedHost();
    test::LogCapture log;
    MakeBridge();
    game::GameData::savePlayerSumCoin(500);
    std::vector<std::string> paid;
    // Collects the paid ids in order of arrival. Each is copied into a string, as a string_view
    // may not outlive the call.
    VeltoSdk::PaySuccess = [&](std::string_view id) { paid.emplace_back(id); };
    eng::World& world = eng::World::Instance();
    // PaySuccessInTouch needs the closing semicolon and takes it off: product 2 is paid, while
    // product 3, sent without one, is ignored. OnPaySuccess takes the bare id.
    world.PostMessage("VeltoSdk", "PaySuccessInTouch", "tennis_product_2;");
    world.PostMessage("VeltoSdk", "PaySuccessInTouch", "tennis_product_3");
    world.PostMessage("VeltoSdk", "OnPaySuccess", "tennis_product_4");
    eng::HostMessages::Post("VeltoSdk", "VideoSuc");
    eng::HostMessages::Post("VeltoSdk", "TestVideoSuc");
    eng::HostMessages::Post("VeltoSdk", "ReleaseSdk");
    eng::HostMessages::Post("VeltoSdk", "OnExit");
    eng::HostMessages::Post("VeltoSdk", "ToastTextTest", "hello");
    test::RunFrames(2);
    EXPECT_EQ(paid, (std::vector<std::string>{"tennis_product_2", "tennis_product_4"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Video Suc!!!"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "watch video suc!!"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "OnDestroy!"));
    // A message name that the bridge does not handle would leave such a line in the log.
    for (const auto& line : log.lines) EXPECT_EQ(line.second.find("has no receiver"), std::string::npos) << line.second;
    // The payments and both video messages came through, yet the balance is still the 500 saved at
    // the start. A host message by itself pays no coins.
    EXPECT_EQ(game::GameData::readPlayerSumCoin(), 500);
}

TEST(VeltoSdk, TestPaymentsCountUpInToasts) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    MakeBridge();
    // Each message adds 100 to a running total, so three of them give toasts of 100, 200 and 300.
    // The "x" has no part in the sum.
    for (int i = 0; i < 3; ++i) eng::World::Instance().PostMessage("VeltoSdk", "TestPaySuc", "x");
    test::RunFrames(1);
    EXPECT_TRUE(host.WasCalled("ShowToast get total coin===100"));
    EXPECT_TRUE(host.WasCalled("ShowToast get total coin===200"));
    EXPECT_TRUE(host.WasCalled("ShowToast get total coin===300"));
}

TEST(VeltoSdk, StorePagesUseTheSettings) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    host.packageName = "org.baseline.tennis";
    VeltoSdk::RateApp();
    VeltoSdk::OpenMoreGame();
    EXPECT_TRUE(host.WasCalled("OpenUrl " + std::string(game::VeltoSdkSettings::detailsPagePrefix) +
                               "org.baseline.tennis"));
    EXPECT_TRUE(host.WasCalled("OpenUrl " + std::string(game::VeltoSdkSettings::developerPagePrefix) +
                               std::string(game::VeltoSdkSettings::developerName)));
    host.ClearCalls();
    // Spaces and a semicolon cannot be part of a package id, so no address may be built from this
    // name and no page opens.
    host.packageName = "evil;rm -rf";
    VeltoSdk::RateApp();
    for (const std::string& call : host.calls()) EXPECT_NE(call.rfind("OpenUrl", 0), 0u) << call;
}

TEST(VeltoSdk, BackToTheQuitDialogThroughTheBridge) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    game::HostBridgeContent::Register();
    VeltoSdk::Launch();
    // Launch is expected to bring the quit dialog along with the bridge, so after these frames the
    // dialog exists but is hidden.
    test::RunFrames(2);
    game::QuitGameNormal* quit = game::QuitGameNormal::Instance();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isShowing());
    // The host's quit request has to open the dialog at once, with no frame in between, and must
    // not quit by itself.
    VeltoSdk::OnQuitGame();
    EXPECT_TRUE(quit->isShowing());
    quit->UnShowUI();
    EXPECT_FALSE(quit->isShowing());
    quit->QuitGame();
    EXPECT_TRUE(host.WasCalled("Quit"));
}

}  // namespace
