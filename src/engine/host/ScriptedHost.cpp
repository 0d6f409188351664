/*
 * Logs the calls made to it and turns the scripted flags into delayed answers. A call that has an
 * answer puts a closure in answers_ instead of calling back directly, so the caller has returned
 * before its handler runs. Update drains that queue, and without it no answer arrives. Billing
 * answers go through HostMessages, while ad answers call the handler they were given.
 */
#include "engine/host/ScriptedHost.h"

#include <algorithm>

#include "engine/host/HostMessages.h"

namespace eng {

void ScriptedHost::Record(std::string_view call, std::string_view argument) {
    std::string line(call);
    if (!argument.empty()) line.append(" ").append(argument);
    calls_.push_back(std::move(line));
}

// Matches a whole line: after Purchase("p1"), "Purchase p1" is found but "Purchase" alone is not.
bool ScriptedHost::WasCalled(std::string_view call) const {
    return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

void ScriptedHost::InitBilling() {
    Record("InitBilling");
    answers_.Add(0.f, [] { HostMessages::Post("VeltoSdk", "InitPaySucess"); });
}

void ScriptedHost::Purchase(std::string_view productId) {
    Record("Purchase", productId);
    // With purchasesSucceed off the purchase is still recorded, but no message follows.
    if (purchasesSucceed)
        answers_.Add(0.f,
                     [id = std::string(productId)] { HostMessages::Post("BillingManager", "onPurcaseSuccess", id); });
}

void ScriptedHost::InitVideoAds(std::string_view gameId, bool testMode) {
    Record("InitVideoAds", std::string(gameId) + (testMode ? " test" : ""));
}

bool ScriptedHost::IsVideoAdReady() {
    Record("IsVideoAdReady");
    return videoAdReady;
}

void ScriptedHost::ShowVideoAd(std::string_view placement, std::function<void(AdResult)> onEnd) {
    Record("ShowVideoAd", placement);
    // Does not look at videoAdReady and does not clear it. The answer is copied now, so changing
    // videoAdAnswer later does not alter a video already shown.
    if (videoAdAnswer && onEnd)
        answers_.Add(0.f, [onEnd = std::move(onEnd), result = *videoAdAnswer] { onEnd(result); });
}

void ScriptedHost::RequestRewardedVideo(std::string_view adUnitId) { Record("RequestRewardedVideo", adUnitId); }

bool ScriptedHost::IsRewardedVideoLoaded() {
    Record("IsRewardedVideoLoaded");
    return rewardedVideoLoaded;
}

void ScriptedHost::ShowRewardedVideo(std::function<void(AdResult)> onEnd) {
    Record("ShowRewardedVideo");
    if (!rewardedVideoLoaded) return;
    // A loaded video is used up by one showing, even when no answer is scripted; the test must set
    // the flag again for the next one.
    rewardedVideoLoaded = false;
    if (rewardedVideoAnswer && onEnd)
        answers_.Add(0.f, [onEnd = std::move(onEnd), result = *rewardedVideoAnswer] { onEnd(result); });
}

void ScriptedHost::RequestInterstitial(std::string_view adUnitId) { Record("RequestInterstitial", adUnitId); }

bool ScriptedHost::IsInterstitialLoaded() {
    Record("IsInterstitialLoaded");
    return interstitialLoaded;
}

void ScriptedHost::ShowInterstitial(std::function<void()> onClosed) {
    Record("ShowInterstitial");
    if (!interstitialLoaded) return;
    interstitialLoaded = false;
    // With closeInterstitialOnShow off, the ad counts as shown but its handler is dropped.
    if (closeInterstitialOnShow) answers_.Add(0.f, std::move(onClosed));
}

void ScriptedHost::ShowToast(std::string_view text) { Record("ShowToast", text); }
void ScriptedHost::OpenUrl(std::string_view address) { Record("OpenUrl", address); }

std::string ScriptedHost::PackageName() {
    Record("PackageName");
    return packageName;
}

void ScriptedHost::Quit() { Record("Quit"); }
void ScriptedHost::Update(float unscaledDelta) { answers_.Run(unscaledDelta); }

}  // namespace eng
