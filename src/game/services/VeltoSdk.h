#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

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
    void OnDestroy() override;
    static void ResetStatics();

private:
    static bool RefusedWhileShowing();
    void RegisterHostMessages();
    void InitVideoAd();
    void OnPaySuccessInTouch(std::string_view argument);
    void OnTestPaySuc();

    static VeltoSdk* _instance;
};

}  // namespace game
