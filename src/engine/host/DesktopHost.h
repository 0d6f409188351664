#pragma once
#include <functional>
#include <string>

#include "engine/host/AnswerQueue.h"
#include "engine/host/Host.h"
#include "engine/host/HostOverlay.h"

namespace eng {

// The host on a desktop shows what a phone would: toasts over the game for
// their time, and full-screen simulated ads with a countdown for their
// length, which the player may close early (a rewarded video closed early
// reports Skipped and rewards nothing). Every purchase succeeds, with an
// order id, and one the game closed before hearing of is reported again when
// billing starts the next time (DesktopPurchases). Answers come
// after a short delay, by the same handlers and named messages a phone host
// would use, on unscaled time, so a scripted or headless run repeats exactly.
// Addresses open in the desktop's browser, store pages on the store's web
// site; where none can be opened a toast shows the address instead.
class DesktopHost : public Host {
public:
    // Opens a web address; false with the reason when it cannot.
    using UrlOpener = std::function<bool(const std::string& address, std::string& error)>;

    static constexpr float kAnswerDelay = 1.0f;  // unscaled seconds
    static constexpr float kToastSeconds = 3.5f;  // a long toast
    static constexpr float kVideoSeconds = 15.0f;
    static constexpr float kInterstitialSeconds = 5.0f;

    void InitBilling() override;
    void Purchase(std::string_view productId) override;
    void InitVideoAds(std::string_view gameId, bool testMode) override;
    bool IsVideoAdReady() override { return videoAdsReady_; }
    void ShowVideoAd(std::string_view placement, std::function<void(AdResult)> onEnd) override;
    void RequestRewardedVideo(std::string_view adUnitId) override;
    bool IsRewardedVideoLoaded() override { return rewardedLoaded_; }
    void ShowRewardedVideo(std::function<void(AdResult)> onEnd) override;
    void RequestInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialLoaded() override { return interstitialLoaded_; }
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowToast(std::string_view text) override;
    void OpenUrl(std::string_view address) override;
    std::string PackageName() override { return "org.baseline.tennis"; }
    void Quit() override;
    void Update(float unscaledDelta) override;
    void DrawOverlay() override { overlay_.Draw(); }

    // Tests put one in that starts no browser. Headless runs open nothing.
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

    // What is shown over the game now.
    const HostOverlay& overlay() const { return overlay_; }

private:
    void AnswerPurchase(std::string report);
    void ShowVideo(std::string title, std::function<void(AdResult)> onEnd);

    AnswerQueue answers_;
    HostOverlay overlay_;
    bool videoAdsReady_ = false;
    bool rewardedLoaded_ = false;
    bool interstitialLoaded_ = false;
    UrlOpener openUrl_;
};

}  // namespace eng
