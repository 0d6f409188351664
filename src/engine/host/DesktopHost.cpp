/*
 * Plays the part of a phone's shop, ad and browser services. Billing and ad requests queue an
 * answer that Update delivers after a delay, as a raised flag or a named message, while a shown ad
 * reports through the overlay when it ends. Showing an ad depends on the flag its earlier request
 * raised, so one asked for too soon is not shown.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/host/BrowserAddress.h"
#include "engine/host/DesktopPurchases.h"
#include "engine/host/HostMessages.h"
#include "engine/host/SystemBrowser.h"

namespace eng {

void DesktopHost::InitBilling() {
    Log::Info("host: billing started (simulated)");
    // Queued ahead of the old purchases with the same delay, and the queue keeps that order, so
    // the game is told billing has started before it hears of them.
    answers_.Add(kAnswerDelay, [] { HostMessages::Post("VeltoSdk", "InitPaySucess"); });
    // Purchases taken before the game last closed, and never answered.
    for (std::string& report : DesktopPurchases::Unanswered()) AnswerPurchase(std::move(report));
}

void DesktopHost::Purchase(std::string_view productId) {
    Log::Info("host: purchase of " + std::string(productId) + " (simulated, always succeeds)");
    overlay_.ShowToast("Bought " + std::string(productId) + " (simulated)", kToastSeconds);
    AnswerPurchase(DesktopPurchases::Take(productId));
}

void DesktopHost::AnswerPurchase(std::string report) {
    answers_.Add(kAnswerDelay, [report = std::move(report)] {
        // Until the delay has passed the purchase counts as unanswered, so a game closed before
        // then hears of it from the next InitBilling.
        DesktopPurchases::Answered(report);
        HostMessages::Post("BillingManager", "onPurcaseSuccess", report);
    });
}

void DesktopHost::InitVideoAds(std::string_view gameId, bool testMode) {
    Log::Info("host: video ads started for game " + std::string(gameId) + (testMode ? " in test mode" : ""));
    answers_.Add(kAnswerDelay, [this] { videoAdsReady_ = true; });
}

void DesktopHost::ShowVideo(std::string title, std::function<void(AdResult)> onEnd) {
    overlay_.ShowAd(std::move(title), kVideoSeconds, [onEnd = std::move(onEnd)](bool watched) {
        Log::Info(watched ? "host: video watched to the end" : "host: video closed early");
        // The handler gets its result either way and first; the named message follows only for a
        // video watched to the end.
        if (onEnd) onEnd(watched ? AdResult::Finished : AdResult::Skipped);
        if (watched) HostMessages::Post("VeltoSdk", "VideoSuc");
    });
}

void DesktopHost::ShowVideoAd(std::string_view placement, std::function<void(AdResult)> onEnd) {
    if (!videoAdsReady_) {
        Log::Warning("host: video ad " + std::string(placement) + " asked for before the service was ready");
        // Queued with no delay instead of called here, so onEnd does not run inside the caller's
        // own call but in a later Update.
        answers_.Add(0.f, [onEnd = std::move(onEnd)] {
            if (onEnd) onEnd(AdResult::Failed);
        });
        return;
    }
    Log::Info("host: showing video ad " + std::string(placement) + " (simulated)");
    ShowVideo("Video ad", std::move(onEnd));
}

void DesktopHost::RequestRewardedVideo(std::string_view adUnitId) {
    Log::Info("host: rewarded video requested for " + std::string(adUnitId));
    answers_.Add(kAnswerDelay, [this] { rewardedLoaded_ = true; });
}

void DesktopHost::ShowRewardedVideo(std::function<void(AdResult)> onEnd) {
    if (!rewardedLoaded_) {
        Log::Warning("host: no rewarded video loaded");
        return;
    }
    // One load serves one showing. The flag drops before the ad opens, and a new request has to
    // raise it again.
    rewardedLoaded_ = false;
    Log::Info("host: showing rewarded video (simulated)");
    ShowVideo("Rewarded video", std::move(onEnd));
}

void DesktopHost::RequestInterstitial(std::string_view adUnitId) {
    Log::Info("host: interstitial requested for " + std::string(adUnitId));
    answers_.Add(kAnswerDelay, [this] { interstitialLoaded_ = true; });
}

void DesktopHost::ShowInterstitial(std::function<void()> onClosed) {
    if (!interstitialLoaded_) {
        Log::Warning("host: no interstitial loaded");
        return;
    }
    interstitialLoaded_ = false;
    Log::Info("host: showing interstitial (simulated)");
    // The overlay's watched flag is ignored, since closing early and running to the end both count
    // as closed.
    overlay_.ShowAd("Advertisement", kInterstitialSeconds, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

void DesktopHost::ShowToast(std::string_view text) {
    Log::Info("host: toast: " + std::string(text));
    overlay_.ShowToast(std::string(text), kToastSeconds);
}

void DesktopHost::OpenUrl(std::string_view address) {
    const std::string web = BrowserAddress::For(address);
    if (web.empty()) {
        // Cut to 128 characters, as a refused address may be of any length.
        Log::Warning("host: not opening " + std::string(address.substr(0, 128)));
        return;
    }
    Log::Info("host: open " + web);
    // Comes before the opener is chosen, so a headless run does not call even one that was put in.
    if (Application::headless) return;
    std::string error;
    const bool opened = openUrl_ ? openUrl_(web, error) : SystemBrowser::Open(web, error);
    if (opened) return;
    Log::Warning("host: could not open " + web + ": " + error);
    overlay_.ShowToast("Open " + web + " in a browser", kToastSeconds);
}

void DesktopHost::Quit() {
    Log::Info("host: quit");
    Application::Quit();
}

void DesktopHost::Update(float unscaledDelta) {
    answers_.Run(unscaledDelta);
    overlay_.Update(unscaledDelta);
}

}  // namespace eng
