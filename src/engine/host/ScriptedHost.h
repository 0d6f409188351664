#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/host/AnswerQueue.h"
#include "engine/host/Host.h"

namespace eng {

// A host for tests: records every call as a line ("Purchase tennis_product_1",
// "ShowVideoAd rewardedVideo", ...) and answers as scripted. Readiness flags are
// set by the test; answers run at the next frame start, as a phone's would.
class ScriptedHost : public Host {
public:
    // Scripted state.
    bool videoAdReady = false;
    bool rewardedVideoLoaded = false;
    bool interstitialLoaded = false;
    std::optional<AdResult> videoAdAnswer;  // how a shown video ad ends; none: it never ends
    std::optional<AdResult> rewardedVideoAnswer = AdResult::Finished;  // how a shown rewarded video ends
    bool closeInterstitialOnShow = true;
    bool purchasesSucceed = true;  // a purchase answers "onPurcaseSuccess"
    std::string packageName = "org.baseline.test";

    const std::vector<std::string>& calls() const { return calls_; }
    bool WasCalled(std::string_view call) const;
    void ClearCalls() { calls_.clear(); }

    void InitBilling() override;
    void Purchase(std::string_view productId) override;
    void InitVideoAds(std::string_view gameId, bool testMode) override;
    bool IsVideoAdReady() override;
    void ShowVideoAd(std::string_view placement, std::function<void(AdResult)> onEnd) override;
    void RequestRewardedVideo(std::string_view adUnitId) override;
    bool IsRewardedVideoLoaded() override;
    void ShowRewardedVideo(std::function<void(AdResult)> onEnd) override;
    void RequestInterstitial(std::string_view adUnitId) override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowToast(std::string_view text) override;
    void OpenUrl(std::string_view address) override;
    std::string PackageName() override;
    void Quit() override;
    void Update(float unscaledDelta) override;

private:
    void Record(std::string_view call, std::string_view argument = {});
    std::vector<std::string> calls_;
    AnswerQueue answers_;
};

}  // namespace eng
