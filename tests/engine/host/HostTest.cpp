/*
 * Runs the two hosts the game can be given: the desktop one, which imitates a phone's billing and
 * ads with delays and an overlay, and the scripted one, which records calls and answers from
 * fields the test sets. Each test installs a host and then makes receivers for the messages it
 * expects. Answers come back in two ways, through callbacks passed with a call and through
 * messages to a named object. Delayed answers arrive only while frames run, so the tests step time
 * by hand and look just before and just after the moment that matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "Receiver.h"
#include "support/Frames.h"

using namespace eng;
using test::MakeReceiver;

namespace {
// Host::Set takes ownership. Moving the pointer does not move the object, so the reference taken
// beforehand stays good until another host is set.
DesktopHost& UseDesktop() {
    auto host = std::make_unique<DesktopHost>();
    DesktopHost& ref = *host;
    Host::Set(std::move(host));
    return ref;
}
// The reference has the concrete type because the scripted answers and the list of calls belong to
// ScriptedHost and cannot be reached through Host.
ScriptedHost& UseScripted() {
    auto host = std::make_unique<ScriptedHost>();
    ScriptedHost& ref = *host;
    Host::Set(std::move(host));
    return ref;
}
}  // namespace

TEST(Host, TheDesktopHostIsTheDefault) {
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Host::Current()), nullptr);
    // Setting null brings back a desktop host, so Current() still has an object to refer to.
    Host::Set(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Host::Current()), nullptr);
}

TEST(DesktopHost, PurchaseAnswersWithTheBillingMessageAfterADelay) {
    UseDesktop();
    auto* billing = MakeReceiver("BillingManager", {"onPurcaseSuccess"});
    Host::Current().Purchase("tennis_product_3");
    // Half the delay passes without an answer, and a full delay more brings the total to one and a
    // half, well past the moment it is due.
    test::RunSeconds(DesktopHost::kAnswerDelay * 0.5);
    EXPECT_TRUE(billing->got.empty());
    test::RunSeconds(DesktopHost::kAnswerDelay);
    EXPECT_EQ(billing->got, std::vector<std::string>{"onPurcaseSuccess:tennis_product_3;desktop-1"});
}

// As a phone's billing service does, the desktop host reports again, when
// billing starts, a purchase it took before the game closed without its answer.
TEST(DesktopHost, APurchaseTheGameClosedBeforeHearingOfIsReportedAtTheNextStart) {
    UseDesktop();
    Host::Current().Purchase("tennis_product_3");
    // Stopping halfway leaves the purchase taken but not yet answered when the host goes away.
    test::RunSeconds(DesktopHost::kAnswerDelay * 0.5);
    Host::Set(nullptr);  // the game closes; the saved data stays
    UseDesktop();
    // The receiver has to exist before billing starts, since a message for a missing object is
    // dropped.
    auto* billing = MakeReceiver("BillingManager", {"onPurcaseSuccess"});
    Host::Current().InitBilling();
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    // The report after the restart carries the same argument as a direct answer would, including
    // the part after the semicolon.
    EXPECT_EQ(billing->got, std::vector<std::string>{"onPurcaseSuccess:tennis_product_3;desktop-1"});
    // Answered: the start after that reports nothing.
    Host::Set(nullptr);
    UseDesktop();
    Host::Current().InitBilling();
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    // The receiver outlives the change of host, so a second report would show up here as a count
    // of two.
    EXPECT_EQ(billing->got.size(), 1u);
}

TEST(DesktopHost, BillingSetUpAnswersInitPaySucess) {
    UseDesktop();
    auto* bridge = MakeReceiver("VeltoSdk", {"InitPaySucess"});
    Host::Current().InitBilling();
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    EXPECT_EQ(bridge->got, std::vector<std::string>{"InitPaySucess:"});
}

TEST(DesktopHost, AVideoAdShowsForItsLengthAndFinishesOnceWhileTimeIsStopped) {
    DesktopHost& host = UseDesktop();
    auto* bridge = MakeReceiver("VeltoSdk", {"VideoSuc"});
    // With the time scale at zero the set-up delay and the ad's length still have to run out, so
    // both must be counted in unscaled time.
    Time::SetTimeScale(0.f);  // overlays stop play while an ad runs
    host.InitVideoAds("1234567", false);
    EXPECT_FALSE(host.IsVideoAdReady());
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    ASSERT_TRUE(host.IsVideoAdReady());
    std::vector<AdResult> results;
    // The callback keeps a reference to the results, which therefore have to outlive the ad.
    host.ShowVideoAd("rewardedVideo", [&](AdResult r) { results.push_back(r); });
    test::RunSeconds(DesktopHost::kVideoSeconds - 1.0);
    EXPECT_TRUE(host.overlay().adShowing());
    EXPECT_TRUE(results.empty());
    // One second short of the full length leaves 1.0 on the counter. The tolerance covers time
    // advancing in whole frames.
    EXPECT_NEAR(host.overlay().adSecondsLeft(), 1.0, 0.05);
    test::RunSeconds(1.1);
    // A finished ad is reported twice over, by the callback and by the VideoSuc message, and each
    // must come exactly once.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
    EXPECT_EQ(bridge->got, std::vector<std::string>{"VideoSuc:"});
    EXPECT_FALSE(host.overlay().adShowing());
    Time::SetTimeScale(1.f);
}

// Reads the first touch and the keys the way game code does.
struct GameReader : Component {
    int downs = 0, backs = 0;
    void Update() override {
        // The bool adds 0 or 1, so each counter is the number of frames in which the game saw a
        // press.
        downs += Input::GetMouseButtonDown(0);
        backs += Input::GetKeyDown(KeyCode::Escape);
    }
};

// Press and release are fed with no frame between them. The press must still be seen as one, as
// the last check of the early closing test shows.
void Tap(glm::vec2 at) {
    Input::FeedPointerDown(Input::kMousePointer, at);
    Input::FeedPointerUp(Input::kMousePointer, at);
}

glm::vec2 CloseButtonCentre() {
    const Rect r = HostOverlay::CloseButton();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The text only labels the case in test output; the flag picks how the ad is closed.
struct CloseCase {
    const char* how;
    bool backKey;
};
std::ostream& operator<<(std::ostream& out, const CloseCase& c) { return out << c.how; }
class ClosingAVideoEarly : public testing::TestWithParam<CloseCase> {};

TEST_P(ClosingAVideoEarly, ReportsSkippedAndTheGameUnderneathSeesNothing) {
    DesktopHost& host = UseDesktop();
    auto* bridge = MakeReceiver("VeltoSdk", {"VideoSuc"});
    auto* game = GameObject::Create("game")->AddComponent<GameReader>();
    host.RequestRewardedVideo("unit/1");
    // Without this wait nothing would be loaded, and the show call below would do nothing.
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    std::vector<AdResult> results;
    host.ShowRewardedVideo([&](AdResult r) { results.push_back(r); });
    Tap({100.f, 100.f});  // the ad's picture: nothing happens
    test::RunFrames(3);
    EXPECT_TRUE(host.overlay().adShowing());
    if (GetParam().backKey) Input::FeedKeyTap(KeyCode::Escape);
    else Tap(CloseButtonCentre());
    test::RunFrames(3);
    // Closing early gives Skipped, and no VideoSuc is sent, so neither way of reporting can be
    // taken for a watched ad.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_TRUE(bridge->got.empty());
    EXPECT_FALSE(host.overlay().adShowing());
    // Covers the tap on the picture as well as the one on the close button: the overlay keeps both
    // from the game while the ad is up.
    EXPECT_EQ(game->downs, 0);
    EXPECT_EQ(game->backs, 0);
    // The overlay's use of the key counts as reading it, so the press does not linger for the game
    // once the ad has gone.
    EXPECT_FALSE(Input::backKeyUnread());
    Tap({100.f, 100.f});  // the game has its touches back
    test::RunFrames(2);
    EXPECT_EQ(game->downs, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingAVideoEarly,
                         testing::Values(CloseCase{"close button", false}, CloseCase{"back key", true}));

TEST(DesktopHost, AVideoAdBeforeTheServiceIsReadyFails) {
    DesktopHost& host = UseDesktop();
    std::vector<AdResult> results;
    // Video ads were never set up here. This call still reports Failed through its callback, while
    // a rewarded video that is not loaded leaves its callback uncalled.
    host.ShowVideoAd("rewardedVideo", [&](AdResult r) { results.push_back(r); });
    test::RunFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_FALSE(host.overlay().adShowing());
}

TEST(DesktopHost, RewardedVideoAndInterstitialLoadOnRequestAndAreUsedOnce) {
    DesktopHost& host = UseDesktop();
    int rewards = 0, closes = 0;
    host.ShowRewardedVideo([&](AdResult r) { rewards += r == AdResult::Finished; });  // nothing loaded: nothing happens
    host.ShowInterstitial([&] { ++closes; });
    EXPECT_FALSE(host.overlay().adShowing());
    host.RequestRewardedVideo("unit/1");
    host.RequestInterstitial("unit/2");
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    ASSERT_TRUE(host.IsRewardedVideoLoaded());
    ASSERT_TRUE(host.IsInterstitialLoaded());
    host.ShowRewardedVideo([&](AdResult r) { rewards += r == AdResult::Finished; });
    // The loaded ad is used up when it starts and not when it ends, so another has to be requested
    // before the next showing.
    EXPECT_FALSE(host.IsRewardedVideoLoaded());
    EXPECT_EQ(host.overlay().adTitle(), "Rewarded video");
    // The video has to be over before the next call, because an ad asked for while another is up
    // ends unseen.
    test::RunSeconds(DesktopHost::kVideoSeconds + 0.1);
    host.ShowInterstitial([&] { ++closes; });
    EXPECT_FALSE(host.IsInterstitialLoaded());
    EXPECT_EQ(host.overlay().adTitle(), "Advertisement");
    test::RunSeconds(DesktopHost::kInterstitialSeconds + 0.1);
    EXPECT_EQ(rewards, 1);
    // The counter is still at one although ShowInterstitial was called twice, so the call made
    // with nothing loaded never ran its callback.
    EXPECT_EQ(closes, 1);
}

TEST(DesktopHost, AnAdAskedForWhileOneShowsEndsAtOnceUnwatched) {
    DesktopHost& host = UseDesktop();
    host.RequestRewardedVideo("unit/1");
    host.RequestInterstitial("unit/2");
    test::RunSeconds(DesktopHost::kAnswerDelay + 0.1);
    std::vector<AdResult> results;
    int closes = 0;
    host.ShowRewardedVideo([&](AdResult r) { results.push_back(r); });
    // The callback runs inside this call, before any frame, so a caller waiting for the close is
    // not left hanging. The video already on screen keeps its title and runs to its end.
    host.ShowInterstitial([&] { ++closes; });
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(host.overlay().adTitle(), "Rewarded video");
    test::RunSeconds(DesktopHost::kVideoSeconds + 0.1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
}

TEST(DesktopHost, ToastShowsForAWhile) {
    DesktopHost& host = UseDesktop();
    host.ShowToast("get total coin===100");
    EXPECT_EQ(host.overlay().toastText(), "get total coin===100");
    // Looks a tenth of a second before the toast ends and then a tenth after.
    test::RunSeconds(DesktopHost::kToastSeconds - 0.1);
    EXPECT_EQ(host.overlay().toastText(), "get total coin===100");
    test::RunSeconds(0.2);
    EXPECT_EQ(host.overlay().toastText(), "");
}

TEST(DesktopHost, QuitEndsTheApplication) {
    UseDesktop();
    // The flag is static, so it is cleared beforehand to make the check meaningful and again
    // afterwards so that it does not reach other tests.
    Application::quitRequested = false;
    Host::Current().Quit();
    EXPECT_TRUE(Application::quitRequested);
    Application::quitRequested = false;
}

struct Address {
    const char* asked;
    const char* opened;  // in the browser; "" when refused
};
void PrintTo(const Address& a, std::ostream* os) { *os << a.asked; }

class DesktopAddress : public testing::TestWithParam<Address> {};

// Web addresses open as they are and the phone's store pages on the store's
// web site; anything else (a file, a command) is refused with a warning.
TEST_P(DesktopAddress, OpensInTheBrowserOnlyWebAndStorePages) {
    DesktopHost& host = UseDesktop();
    std::vector<std::string> opened;
    // Stands in for the browser, so the test launches nothing. Returning true says that the
    // address was taken, which is why no toast is expected.
    host.SetUrlOpener([&](const std::string& address, std::string&) {
        opened.push_back(address);
        return true;
    });
    int refusals = 0;
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        // Counts only warnings that contain this phrase, so other log lines during the call do not
        // matter.
        refusals += level == LogLevel::Warning && m.find("not opening") != std::string_view::npos;
    });
    host.OpenUrl(GetParam().asked);
    // The sink refers to a local counter, so it is removed before that goes out of scope.
    Log::RemoveSink(sink);
    const std::string expected = GetParam().opened;
    EXPECT_EQ(opened, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    EXPECT_EQ(refusals, expected.empty() ? 1 : 0);
    EXPECT_EQ(host.overlay().toastText(), "");
}

// Store addresses for details, search and dev keep their query and only change their front part. A
// space or a line break is refused even behind a web scheme, and the empty address counts as a
// refusal with its own warning.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DesktopAddress,
    testing::Values(Address{"https://example.org/a?b=c", "https://example.org/a?b=c"},
                    Address{"http://example.org", "http://example.org"},
                    Address{"market://details?id=org.baseline.tennis",
                            "https://play.google.com/store/apps/details?id=org.baseline.tennis"},
                    Address{"market://search?q=pub:Baseline%20Studio",
                            "https://play.google.com/store/search?q=pub:Baseline%20Studio"},
                    Address{"market://dev?id=123", "https://play.google.com/store/apps/dev?id=123"},
                    Address{"market://launch?id=x", ""}, Address{"file:///etc/passwd", ""},
                    Address{"xdg-open; rm -rf /", ""}, Address{"https://example.org/a b", ""},
                    Address{"https://example.org/\nx", ""}, Address{"", ""}));

// With no browser to hand the address to, the player sees it in a toast.
TEST(DesktopHost, AnAddressNoBrowserTakesShowsInAToast) {
    DesktopHost& host = UseDesktop();
    // Returning false with a reason plays a system where no browser can be started. The toast then
    // shows the converted web address and not the store address that was asked for.
    host.SetUrlOpener([](const std::string&, std::string& error) {
        error = "no xdg-open on the PATH";
        return false;
    });
    host.OpenUrl("market://details?id=com.fine_game");
    EXPECT_EQ(host.overlay().toastText(),
              "Open https://play.google.com/store/apps/details?id=com.fine_game in a browser");
}

// Headless runs (and so the tests that run the game that way) open nothing.
TEST(DesktopHost, AHeadlessRunOpensNoAddress) {
    DesktopHost& host = UseDesktop();
    bool opened = false;
    // The assignment is also the return value, so the opener notes that it was called and reports
    // success at once.
    host.SetUrlOpener([&](const std::string&, std::string&) { return opened = true; });
    Application::headless = true;
    host.OpenUrl("https://example.org");
    Application::headless = false;
    EXPECT_FALSE(opened);
}

TEST(ScriptedHost, RecordsCallsAndAnswersOnTheNextFrame) {
    ScriptedHost& host = UseScripted();
    auto* billing = MakeReceiver("BillingManager", {"onPurcaseSuccess"});
    // Set before the call, so that the ad has its scripted result to give on the next frame.
    host.videoAdAnswer = AdResult::Skipped;
    std::vector<AdResult> results;
    Host::Current().Purchase("tennis_product_1");
    Host::Current().ShowVideoAd("rewardedVideo", [&](AdResult r) { results.push_back(r); });
    Host::Current().ShowToast("hi");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(billing->got.empty());
    test::RunFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    // The scripted host sends the bare product name, without the semicolon and second part that
    // the desktop host adds.
    EXPECT_EQ(billing->got, std::vector<std::string>{"onPurcaseSuccess:tennis_product_1"});
    // Each entry is the name of the call and its argument, in the order the calls were made.
    EXPECT_EQ(host.calls(),
              (std::vector<std::string>{"Purchase tennis_product_1", "ShowVideoAd rewardedVideo", "ShowToast hi"}));
}

TEST(ScriptedHost, ScriptedFailuresGiveNoAnswer) {
    ScriptedHost& host = UseScripted();
    auto* billing = MakeReceiver("BillingManager", {"onPurcaseSuccess"});
    host.purchasesSucceed = false;
    // Emptying the answer means that the ad reports no result at all, which is different from
    // scripting a failed one.
    host.rewardedVideoAnswer.reset();
    host.rewardedVideoLoaded = true;
    int rewards = 0;
    bool ended = false;
    host.Purchase("tennis_product_2");
    host.ShowRewardedVideo([&](AdResult r) { rewards += r == AdResult::Finished; });
    host.ShowVideoAd("rewardedVideo", [&](AdResult) { ended = true; });  // no scripted end
    // Answers come on the next frame, so three frames leave room for one that should not be there.
    test::RunFrames(3);
    EXPECT_TRUE(billing->got.empty());
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ended);
    // Showing uses up the loaded ad even when no result ever follows.
    EXPECT_FALSE(host.rewardedVideoLoaded);
    EXPECT_TRUE(host.WasCalled("ShowRewardedVideo"));
}

TEST(ScriptedHost, AnAnswerMayAskAgain) {
    ScriptedHost& host = UseScripted();
    host.interstitialLoaded = true;
    int closes = 0;
    host.ShowInterstitial([&] {
        ++closes;
        // Calls back into the host while it is handing out its answers, so delivery has to cope
        // with a new call arriving from inside a callback.
        host.RequestInterstitial("unit/2");  // the next ad is asked for as soon as one closes
    });
    test::RunFrames(2);
    // Asking for the next ad does not show it, so a second frame brings no second close.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(host.WasCalled("RequestInterstitial unit/2"));
}
