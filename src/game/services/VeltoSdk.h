#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/host/Host.h"
#include "game/services/VeltoSdkSettings.h"

namespace game {

// The game's one bridge to the phone's host: starts the ad services once per
// process, shows full-screen ads and rewarded videos, toasts and store pages,
// and takes the host's callbacks as messages to the object "VeltoSdk". One
// bridge lives for the whole process; a later copy destroys itself.
//
// Other code uses only the statics: VeltoSdk::ShowInterstitial(),
// VeltoSdk::ShowVideoAd(onFinished), VeltoSdk::showToast(text),
// VeltoSdk::RateApp(), VeltoSdk::OpenMoreGame(), VeltoSdk::OnQuitGame().
class VeltoSdk : public eng::Component {
public:
    using Handler = std::function<void()>;

    static constexpr std::string_view kObjectName = "VeltoSdk";
    static constexpr std::string_view watchVideoTimeTag = "watchVideoTime";
    static constexpr std::string_view pre_url = VeltoSdkSettings::developerPagePrefix;
    static constexpr std::string_view kVideoNotReady = "Sorry,video is not ready ,please wait !";

    // Settings (see VeltoSdkSettings).
    std::string adUnitId{VeltoSdkSettings::interstitialAdUnitId};
    std::string adBannerId{VeltoSdkSettings::bannerAdUnitId};
    std::string videoGameId{VeltoSdkSettings::videoAdsGameId};
    std::string dev_name{VeltoSdkSettings::developerName};
    static std::string rewardedVideoAdUnitId;  // empty: no mobile-ads fall-back
    // The cross-promotion object made on the first frame (a resource path; empty: none).
    std::string moregameObj;
    eng::GameObject* curMoreGameObj = nullptr;

    static bool IsAdInitDone;
    static bool IsInitSuc;
    static int curCoin;
    static std::chrono::system_clock::time_point nextWatchDateTime;
    // Game time of the last full-screen request.
    double curTime = 0.0;
    // Raised for a reported purchase; nothing credits through it (BillingManager does).
    static std::function<void(std::string_view)> PaySuccess;
    // Offered to subscribers; nothing raises it.
    static std::function<void()> VideoComplete;
    // The host's clients in use: the interstitial and rewarded-video ones
    // once started, the banner's while one is made.
    static eng::Host* interstitialAd;
    static eng::Host* videoAd;
    static eng::Host* bannerView;
    static eng::Host* bannerAd;

    // The live bridge: the registered one, else the first found in the scenes.
    static VeltoSdk* Instance();
    // Makes the bridge object (with the cross-promotion pages) unless one lives.
    static void Launch();

    // Full-screen ad: shows one when loaded, else asks for one.
    static void ShowInterstitial();
    // Rewarded video; onFinished runs once, after a video watched to the end.
    // While a video is showing, another request is refused.
    static void ShowVideoAd(Handler onFinished);
    static bool IsVideoShowing();
    static void PlayVideo(Handler onFinished) { ShowVideoAd(std::move(onFinished)); }
    // Shows placement p through the video-ads service with its end handlers.
    static void ShowAd(std::string_view placement, Handler finished, Handler skipped = {}, Handler failed = {},
                       Handler onContinue = {});
    static void HandleShowResult(eng::AdResult result);
    static void OnRewardedVideoComplete();
    static void OnAdClosed();
    static void showToast(std::string_view msg);
    static void RateApp();
    static void OpenMoreGame();
    static void OnQuitGame();

    void Awake() override;
    void Start() override;
    // The first frame: the ad services once per process, then the cross-promotion object.
    void OnInit();
    void InitAd();
    void OnDestroy() override;
    static void ResetStatics();

    // Operations nothing in the game calls; they keep the bridge whole for
    // a host (or a screen) that would.
    // A banner: made as a smart banner at the bottom, then loaded, shown,
    // hidden or closed (closing lets it go).
    enum class BannerState { None, Created, Loaded, Shown, Hidden };
    static constexpr int POS_TOP = 0, POS_BTOM = 1;
    static BannerState bannerState;
    static int bannerPosition;
    static void CreateBannerAd();
    static void LoadBannerAd();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void CloseBanner();
    // A rewarded video when one is ready, else a full-screen ad.
    static void ShowInterstitialAndVideoAd(Handler onFinished = {});
    // Either ad service has a video to show.
    static bool IsVideoReady();
    // The video cool-down: an hour from now, kept under "watchVideoTime".
    static constexpr float collingDownTime = 3600.f;
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    // What is left of it as "mm:ss" ("00:00" once over).
    static std::string GetCoolingDownTime();
    // The products the host sells, by index.
    static int GetItemIdx(std::string_view productId);  // -1 for an unknown one
    static bool IsproIdLegal(std::string_view productId);
    static std::string GetProductId(int idx);  // "id is null" outside the list
    static std::string GetProductIdentifier(int idx) { return GetProductId(idx); }
    static std::string GetIteamName(int idx);
    // What the host knows of a product; the host is never asked here, so empty.
    static std::string GetProductInfo(std::string_view productId);
    // Asks the host to sell pack idx (0..5); others are ignored.
    static void PayFor(int idx);
    // The host's "deleteOrderId": it forgets a reported order; this bridge keeps no host activity to ask.
    static void DeleteOrderId(std::string_view orderId);
    static std::string adTag() { return "default"; }
    static void CloseMoreGame();
    static void CloseQuitGame();
    // The video-ads service's state.
    static bool isInitialized() { return IsAdInitDone; }
    static bool isSupported() { return true; }
    static bool isShowing() { return IsVideoShowing(); }
    // Host calls through its own activity, which this bridge never holds: they do nothing.
    static void OnQuit() {}
    static void ToastText(std::string_view /*text*/) {}
    // Read by none of the bridge's calls: the host activity is never set,
    // and the purchase lookups take the products from CoinPacks.
    void* currentActivity = nullptr;
    std::string intouchAppId, intouchAppKey, curGamePackage;
    std::vector<std::string> iapItemOriginId, iapItemIntegrateId, intouchIapItemOriginId;
    static constexpr int TYPE_BIG = 0, TYPE_SMALL = 1;
    static constexpr int AD_DURATION = 120;

private:
    static bool RefusedWhileShowing();
    void RegisterHostMessages();
    void InitVideoAd();
    void OnPaySuccessInTouch(std::string_view argument);
    void OnTestPaySuc();

    static VeltoSdk* _instance;
};

}  // namespace game
