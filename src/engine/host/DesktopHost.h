#pragma once
#include <string>

#include "engine/host/AnswerQueue.h"
#include "engine/host/Host.h"

namespace eng {

// The host on a desktop: every ad is simulated and watched to the end, every
// purchase succeeds, and each answer comes after a short delay, by the same
// handlers and named messages a phone host would use. Toasts and ads are shown
// as an overlay text that the UI may draw.
class DesktopHost : public Host {
public:
    static constexpr float kAnswerDelay = 1.0f;  // unscaled seconds
    static constexpr float kToastSeconds = 3.5f;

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

    // What a simulated ad or toast shows now; empty when nothing is shown.
    const std::string& overlayText() const { return overlay_; }

private:
    void ShowOverlay(std::string text, float seconds);

    AnswerQueue answers_;
    bool videoAdsReady_ = false;
    bool rewardedLoaded_ = false;
    bool interstitialLoaded_ = false;
    std::string overlay_;
    float overlayLeft_ = 0.f;
};

}  // namespace eng
