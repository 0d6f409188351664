/*
 * Drives ads, rewarded videos, toasts and store pages through the host, mostly from static calls
 * that need no hold on the bridge object. Launch makes the object, Awake registers it with its
 * host messages, and Start runs the one-time ad set-up. Video state sits outside the class in
 * Handlers(): ShowVideoAd and ShowAd refuse while a video runs, store the handlers, number the
 * video and give the host a closure that checks this number before a handler runs. The cool-down
 * lives in nextWatchDateTime and, as UTC text, in the prefs, from which InitVideoAd restores it.
 */
#include "game/services/VeltoSdk.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/CoinPacks.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"

namespace game {
namespace {

using Clock = std::chrono::system_clock;

// The handlers of the video being shown. A handler is taken out when it runs,
// so a host that reports one video twice cannot reward it twice. Each shown
// video has its own number: a late report of an earlier one reaches nothing.
struct VideoHandlers {
    // Used by the rewarded ad unit in ShowVideoAd; the four slots below belong to ShowAd. Both
    // paths share showing and shown, so a video of one kind blocks the other kind too.
    VeltoSdk::Handler mobileAds;
    VeltoSdk::Handler _handleFinished, _handleSkipped, _handleFailed, _onContinue;
    bool showing = false;
    unsigned shown = 0;
};
// Built on first use, so it does not depend on the order in which source files set up their
// globals.
VideoHandlers& Handlers() {
    static VideoHandlers handlers;
    return handlers;
}

// The slot is emptied before the call, so a handler that starts another video can fill the same
// slot and the new handler stays there. An empty slot does nothing.
void RunOnce(VeltoSdk::Handler& slot) {
    if (VeltoSdk::Handler h = std::exchange(slot, {})) h();
}

// Starts the next video; the host's end report passes its number back.
unsigned BeginVideo() {
    VideoHandlers& h = Handlers();
    h.showing = true;
    // The first video gets 1 and the next 2; a report that still carries 1 then fails IsShowing.
    return ++h.shown;
}

// Both tests are needed: after a video ends its number still matches but showing is false, and
// once another has begun showing is true but the number differs.
bool IsShowing(unsigned video) { return Handlers().showing && Handlers().shown == video; }

// Writes UTC, as ParseDateTime reads it, so a change of time zone does not move the saved moment.
// Fractions of a second are lost.
std::string FormatDateTime(Clock::time_point t) {
    const std::time_t seconds = Clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Saved text is untrusted: anything but a plain date and time the clock can
// hold reads as now.
Clock::time_point ParseDateTime(const std::string& text, Clock::time_point fallback) {
    std::tm parts{};
    char rest = 0;
    // The closing %c catches trailing text: "2024-03-05 10:00:00" fills six fields, while one more
    // character makes n 7 and the text is refused.
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon,
                              &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &rest);
    // %2d also accepts a sign, so the lower bounds are needed. Days are checked only against 31;
    // timegm carries the excess over, so 31 February 2023 becomes 3 March.
    const bool plausible = n == 6 && parts.tm_year >= 1970 && parts.tm_year <= 9999 && parts.tm_mon >= 1 &&
                           parts.tm_mon <= 12 && parts.tm_mday >= 1 && parts.tm_mday <= 31 && parts.tm_hour <= 23 &&
                           parts.tm_min <= 59 && parts.tm_sec <= 60 && parts.tm_hour >= 0 && parts.tm_min >= 0 &&
                           parts.tm_sec >= 0;
    // The clock counts nanoseconds in 64 bits: it ends in the year 2262.
    constexpr auto kLatest =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::time_point::max().time_since_epoch()).count();
    // std::tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // -1 marks refused text; accepted dates start in 1970 and give 0 or more. Year 9999 passes the
    // field checks but lies beyond kLatest, and converting it would overflow the clock, so it
    // takes the fallback too.
    const std::time_t seconds = plausible ? timegm(&parts) : -1;
    if (seconds < 0 || seconds > kLatest) {
        eng::Log::Warning("saved video time is not a date; taken as now");
        return fallback;
    }
    return Clock::from_time_t(seconds);
}

const bool kRegistered = eng::RegisterStaticReset(&VeltoSdk::ResetStatics);

}  // namespace

VeltoSdk* VeltoSdk::_instance = nullptr;
bool VeltoSdk::IsAdInitDone = false;
bool VeltoSdk::IsInitSuc = false;
int VeltoSdk::curCoin = 0;
std::string VeltoSdk::rewardedVideoAdUnitId{VeltoSdkSettings::rewardedVideoAdUnitId};
// Starts at the clock's epoch, so IsCoolingDownOver is true until InitVideoAd loads the saved
// time.
std::chrono::system_clock::time_point VeltoSdk::nextWatchDateTime{};
std::function<void(std::string_view)> VeltoSdk::PaySuccess;
std::function<void()> VeltoSdk::VideoComplete;
eng::Host* VeltoSdk::interstitialAd = nullptr;
eng::Host* VeltoSdk::videoAd = nullptr;
eng::Host* VeltoSdk::bannerView = nullptr;
eng::Host* VeltoSdk::bannerAd = nullptr;
VeltoSdk::BannerState VeltoSdk::bannerState = VeltoSdk::BannerState::None;
int VeltoSdk::bannerPosition = VeltoSdk::POS_BTOM;

// Repeats the starting values of the definitions above and empties the video handlers. A new
// static needs its line here as well, or its value survives the reset.
void VeltoSdk::ResetStatics() {
    _instance = nullptr;
    IsAdInitDone = false;
    IsInitSuc = false;
    curCoin = 0;
    rewardedVideoAdUnitId = std::string(VeltoSdkSettings::rewardedVideoAdUnitId);
    nextWatchDateTime = {};
    PaySuccess = nullptr;
    VideoComplete = nullptr;
    interstitialAd = videoAd = bannerView = bannerAd = nullptr;
    Handlers() = {};
    bannerState = BannerState::None;
    bannerPosition = POS_BTOM;
}

// A found bridge is cached, which can happen before its own Awake has run. A null result is not
// kept, so the next call searches again.
VeltoSdk* VeltoSdk::Instance() {
    if (!_instance) _instance = eng::World::Instance().FindComponent<VeltoSdk>();
    return _instance;
}

void VeltoSdk::Launch() {
    if (Instance()) return;
    eng::GameObject* object = eng::GameObject::Create(std::string(kObjectName));
    // The path is set after the component is added; OnInit reads it from Start, so it must be in
    // place by then.
    object->AddComponent<VeltoSdk>()->moregameObj = std::string(MoreGames::kPrefab);
}

void VeltoSdk::Awake() {
    gameObject().name = std::string(kObjectName);
    // Instance() may have cached this very object already; without the second test the bridge
    // would then destroy itself. A copy returns before it registers any host message.
    if (_instance && _instance != this) {
        eng::Destroy(&gameObject());
        return;
    }
    _instance = this;
    eng::World::Instance().DontDestroyOnLoad(&gameObject());
    RegisterHostMessages();
}

void VeltoSdk::OnDestroy() {
    // A copy being destroyed must not clear the pointer to the bridge that stays.
    if (_instance == this) _instance = nullptr;
}

void VeltoSdk::RegisterHostMessages() {
    OnMessage("InitPaySucess", [](std::string_view) { IsInitSuc = true; });
    OnMessage("OnPaySuccess", [](std::string_view id) {
        if (PaySuccess) PaySuccess(id);
    });
    OnMessage("PaySuccessInTouch", [this](std::string_view arg) { OnPaySuccessInTouch(arg); });
    OnMessage("VideoSuc", [](std::string_view) { eng::Log::Info("Video Suc!!!"); });
    OnMessage("TestVideoSuc", [](std::string_view) { eng::Log::Info("watch video suc!!"); });
    OnMessage("TestPaySuc", [this](std::string_view) { OnTestPaySuc(); });
    OnMessage("ReleaseSdk", [](std::string_view) { eng::Log::Info("OnDestroy!"); });
    OnMessage("OnExit", [](std::string_view) { OnQuit(); });
    OnMessage("ToastTextTest", [](std::string_view text) { ToastText(text); });
}

void VeltoSdk::OnPaySuccessInTouch(std::string_view argument) {
    // The argument is cut at its semicolons: "p;42;x" raises PaySuccess with "p" and passes "42"
    // on as the order. Without a second semicolon the whole rest is the order; without any, the
    // message is ignored.
    const size_t split = argument.find(';');
    if (split == std::string_view::npos) return;
    if (PaySuccess) PaySuccess(argument.substr(0, split));
    const std::string_view order = argument.substr(split + 1);
    DeleteOrderId(order.substr(0, order.find(';')));
}

void VeltoSdk::OnTestPaySuc() {
    constexpr int kStep = 100;
    if (curCoin <= std::numeric_limits<int>::max() - kStep) curCoin += kStep;  // a flood of test messages cannot wrap it
    showToast("get total coin===" + std::to_string(curCoin));
}

void VeltoSdk::Start() { OnInit(); }

void VeltoSdk::OnInit() {
    // A copy that lost in Awake stops here, so it neither starts the services nor makes a second
    // cross-promotion object.
    if (_instance != this) return;
    // The flag is static and outlives the object: a later bridge in the same process skips this
    // block but still makes its cross-promotion object below.
    if (!IsAdInitDone) {
        IsAdInitDone = true;
        eng::Log::Info("Start InitSDK!");
        eng::Host::Current().InitBilling();
        InitVideoAd();
        InitAd();
    }
    if (!moregameObj.empty()) curMoreGameObj = eng::Resources::Instantiate(moregameObj);
}

// The host is the interstitial client and needs no set-up: the first
// ShowInterstitial asks it for an ad.
void VeltoSdk::InitAd() { interstitialAd = &eng::Host::Current(); }

void VeltoSdk::InitVideoAd() {
    eng::Host& host = eng::Host::Current();
    host.InitVideoAds(videoGameId, VeltoSdkSettings::videoAdsTestMode);
    const Clock::time_point now = Clock::now();
    videoAd = &host;
    // With nothing saved the default is the present second, so the first video has no wait before
    // it.
    const std::string saved = eng::Prefs::Store().GetString(watchVideoTimeTag, FormatDateTime(now));
    nextWatchDateTime = ParseDateTime(saved, now);
    // Asked for at start-up because ShowVideoAd can show this kind only once it has loaded.
    if (!rewardedVideoAdUnitId.empty()) host.RequestRewardedVideo(rewardedVideoAdUnitId);
}

void VeltoSdk::ShowInterstitial() {
    VeltoSdk* sdk = Instance();
    eng::Host& host = eng::Host::Current();
    // A call that finds nothing loaded shows nothing: it only asks, and a later call can show the
    // result. Without a bridge the ad unit comes from the settings.
    if (host.IsInterstitialLoaded()) host.ShowInterstitial(&VeltoSdk::OnAdClosed);
    else host.RequestInterstitial(sdk ? sdk->adUnitId : std::string(VeltoSdkSettings::interstitialAdUnitId));
    if (sdk) sdk->curTime = eng::Time::time();
}

// Asks for the next ad as soon as one closes, so that the following ShowInterstitial can find it
// loaded.
void VeltoSdk::OnAdClosed() {
    VeltoSdk* sdk = Instance();
    eng::Host::Current().RequestInterstitial(sdk ? sdk->adUnitId
                                                 : std::string(VeltoSdkSettings::interstitialAdUnitId));
}

bool VeltoSdk::IsVideoShowing() { return Handlers().showing; }

// Callers ask this before they touch Handlers(), whose slots belong to the video still running.
bool VeltoSdk::RefusedWhileShowing() {
    if (!Handlers().showing) return false;
    eng::Log::Warning("a video is showing already; the request is refused");
    return true;
}

// Tries the video-ads service first, then the rewarded ad unit. When neither has a video it
// requests one for the ad unit, if that is set, shows the toast and drops onFinished without
// running it.
void VeltoSdk::ShowVideoAd(Handler onFinished) {
    if (RefusedWhileShowing()) return;
    eng::Host& host = eng::Host::Current();
    if (host.IsVideoAdReady()) {
        ShowAd(VeltoSdkSettings::rewardedPlacement, std::move(onFinished));
        return;
    }
    if (!rewardedVideoAdUnitId.empty()) {
        if (host.IsRewardedVideoLoaded()) {
            Handlers().mobileAds = std::move(onFinished);
            // BeginVideo runs while the closure is built, before the host is called, so even a
            // result reported from inside the call finds the video marked as showing.
            host.ShowRewardedVideo([video = BeginVideo()](eng::AdResult result) {
                if (!IsShowing(video)) return;
                if (result == eng::AdResult::Finished) {
                    OnRewardedVideoComplete();
                    return;
                }
                // Must be cleared on this path too, or every later video request would be refused.
                Handlers().showing = false;
                Handlers().mobileAds = nullptr;  // closed early: no reward
            });
            return;
        }
        host.RequestRewardedVideo(rewardedVideoAdUnitId);
    }
    showToast(kVideoNotReady);
}

void VeltoSdk::ShowAd(std::string_view placement, Handler finished, Handler skipped, Handler failed,
                      Handler onContinue) {
    if (RefusedWhileShowing()) return;
    eng::Host& host = eng::Host::Current();
    // When the placement is not ready none of the handlers runs, not even failed or onContinue.
    if (!host.IsVideoAdReady()) {
        eng::Log::Warning("Unable to show ad. The ad placement zone " +
                          std::string(placement.empty() ? "default" : placement) + " is not ready.");
        return;
    }
    VideoHandlers& h = Handlers();
    // Stored only after both checks, so a refused request cannot replace the handlers of the
    // running video.
    h._handleFinished = std::move(finished);
    h._handleSkipped = std::move(skipped);
    h._handleFailed = std::move(failed);
    h._onContinue = std::move(onContinue);
    eng::Log::Info("Showing ad now...");
    host.ShowVideoAd(placement, [video = BeginVideo()](eng::AdResult result) {
        if (IsShowing(video)) HandleShowResult(result);
    });
}

void VeltoSdk::HandleShowResult(eng::AdResult result) {
    // One result ends the video: its handlers are taken out before any runs,
    // so whatever did not run is dropped with it, and a handler may ask for
    // the next video at once.
    VideoHandlers& h = Handlers();
    h.showing = false;
    Handler finished = std::exchange(h._handleFinished, {});
    Handler skipped = std::exchange(h._handleSkipped, {});
    Handler failed = std::exchange(h._handleFailed, {});
    Handler onContinue = std::exchange(h._onContinue, {});
    switch (result) {
        case eng::AdResult::Failed:
            eng::Log::Error("The ad failed to be shown.");
            RunOnce(failed);
            break;
        case eng::AdResult::Skipped:
            eng::Log::Warning("The ad was skipped before reaching the end.");
            RunOnce(skipped);
            break;
        case eng::AdResult::Finished:
            eng::Log::Info("The ad was successfully shown.");
            RunOnce(finished);
            break;
    }
    // Runs after each kind of result, following the result's own handler. It is a local copy, so
    // if that handler started another video, the new video's onContinue is untouched.
    RunOnce(onContinue);
}

void VeltoSdk::OnRewardedVideoComplete() {
    // Cleared before the handler runs, so the handler can ask for another video without being
    // refused.
    Handlers().showing = false;
    RunOnce(Handlers().mobileAds);
}

void VeltoSdk::showToast(std::string_view msg) { eng::Host::Current().ShowToast(msg); }

void VeltoSdk::RateApp() { MoreGames::RateCurApp(); }

void VeltoSdk::OpenMoreGame() {
    // Works without a bridge too: the developer name then comes from the settings.
    VeltoSdk* sdk = Instance();
    const std::string name = sdk ? sdk->dev_name : std::string(VeltoSdkSettings::developerName);
    eng::Host::Current().OpenUrl(std::string(pre_url) + name);
}

void VeltoSdk::OnQuitGame() { QuitGameNormal::ShowUI(); }

void VeltoSdk::CreateBannerAd() {
    bannerView = bannerAd = &eng::Host::Current();
    bannerPosition = POS_BTOM;
    bannerState = BannerState::Created;
}

// Makes the banner first if there is none. Banners already loaded, shown or hidden keep their
// state.
void VeltoSdk::LoadBannerAd() {
    if (bannerState == BannerState::None) CreateBannerAd();
    if (bannerState == BannerState::Created) bannerState = BannerState::Loaded;
}

void VeltoSdk::ShowBannerAd() {
    // From None this passes through Created and Loaded before Shown; a hidden banner goes straight
    // back to Shown.
    if (bannerState == BannerState::None || bannerState == BannerState::Created) LoadBannerAd();
    bannerState = BannerState::Shown;
}

void VeltoSdk::HideBannerAd() {
    // The test keeps a banner that was never shown from being marked Hidden, which would let
    // ShowBannerAd skip the loading step.
    if (bannerState == BannerState::Shown) bannerState = BannerState::Hidden;
}

void VeltoSdk::CloseBanner() {
    bannerState = BannerState::None;
    bannerView = bannerAd = nullptr;
}

// Tests the same two sources as ShowVideoAd, so the two must change together.
bool VeltoSdk::IsVideoReady() {
    eng::Host& host = eng::Host::Current();
    return host.IsVideoAdReady() || (!rewardedVideoAdUnitId.empty() && host.IsRewardedVideoLoaded());
}

// When the full-screen ad is chosen, onFinished is dropped without running: it belongs to the
// video alone.
void VeltoSdk::ShowInterstitialAndVideoAd(Handler onFinished) {
    if (IsVideoReady())
        ShowVideoAd(std::move(onFinished));
    else
        ShowInterstitial();
}

void VeltoSdk::SetLastWatchTime() {
    nextWatchDateTime = Clock::now() + std::chrono::seconds(static_cast<int>(collingDownTime));
    // Saved as an end time, not a start time, so the wait goes on counting while the game is
    // closed.
    eng::Prefs::Store().SetString(watchVideoTimeTag, FormatDateTime(nextWatchDateTime));
}

bool VeltoSdk::IsCoolingDownOver() { return Clock::now() >= nextWatchDateTime; }

std::string VeltoSdk::GetCoolingDownTime() {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(nextWatchDateTime - Clock::now()).count();
    // A saved time far ahead (a clock set back, a forged value) still reads as at most the cool-down.
    const int seconds = static_cast<int>(std::clamp<long long>(left, 0, static_cast<long long>(collingDownTime)));
    char text[16];
    // 125 seconds left gives "02:05", and the full hour gives "60:00" because minutes are not
    // carried into hours.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int VeltoSdk::GetItemIdx(std::string_view productId) { return CoinPacks::Index(productId); }

bool VeltoSdk::IsproIdLegal(std::string_view productId) { return GetItemIdx(productId) >= 0; }

std::string VeltoSdk::GetProductId(int idx) {
    // The range is tested before the cast, which would turn a negative index into a huge one. The
    // answer outside the list is ordinary text, so a caller cannot test for an empty string.
    if (idx < 0 || idx >= CoinPacks::GOODS_COUNT) return "id is null";
    return std::string(CoinPacks::GOODS_ID[static_cast<size_t>(idx)]);
}

std::string VeltoSdk::GetIteamName(int idx) {
    // Uses the same index as GOODS_ID, so the two CoinPacks tables must keep the same order.
    if (idx < 0 || idx >= CoinPacks::GOODS_COUNT) return {};
    return std::to_string(CoinPacks::COINS_ADD[static_cast<size_t>(idx)]) + " coins";
}

std::string VeltoSdk::GetProductInfo(std::string_view) { return {}; }

// Only starts the sale. The coins are added when the host reports the purchase to BillingManager.
void VeltoSdk::PayFor(int idx) {
    if (idx >= 0 && idx < CoinPacks::GOODS_COUNT)
        eng::Host::Current().Purchase(CoinPacks::GOODS_ID[static_cast<size_t>(idx)]);
}

void VeltoSdk::DeleteOrderId(std::string_view) {}

void VeltoSdk::CloseMoreGame() {
    // Does nothing when no promotion page object exists.
    if (MoreGames* more = MoreGames::Instance()) more->CloseMoreGames();
}

void VeltoSdk::CloseQuitGame() {
    if (QuitGameNormal* quit = QuitGameNormal::Instance()) quit->UnShowUI();
}

}  // namespace game
