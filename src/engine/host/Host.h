#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// How a video ad of the video-ads service ended.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// The services of the phone's host application: two ad services (a video-ads
// service with named placements, and a mobile-ads service with a rewarded-video
// client and a full-screen interstitial client), billing, toasts, addresses and
// quitting. Completion handlers run later on the main loop; they may outlive
// the component that asked, so they must not hold raw pointers to components.
// The host's own messages (purchase done, ...) reach the game through
// HostMessages, by object name and method.
class Host {
public:
    virtual ~Host() = default;

    // Billing: the host answers a set-up with "InitPaySucess" and a bought
    // product with "onPurcaseSuccess" (the product id) to "BillingManager".
    virtual void InitBilling() = 0;
    virtual void Purchase(std::string_view productId) = 0;

    // Video-ads service.
    virtual void InitVideoAds(std::string_view gameId, bool testMode) = 0;
    virtual bool IsVideoAdReady() = 0;
    virtual void ShowVideoAd(std::string_view placement, std::function<void(AdResult)> onEnd) = 0;

    // Mobile-ads rewarded-video client; onEnd runs once when the shown video
    // goes away: Finished when it was watched to the end (the reward event),
    // Skipped when it was closed early.
    virtual void RequestRewardedVideo(std::string_view adUnitId) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void ShowRewardedVideo(std::function<void(AdResult)> onEnd) = 0;

    // Mobile-ads interstitial client; onClosed runs when the shown ad is closed.
    virtual void RequestInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

    virtual void ShowToast(std::string_view text) = 0;
    virtual void OpenUrl(std::string_view address) = 0;
    virtual std::string PackageName() = 0;  // this app's id on the app store
    virtual void Quit() = 0;

    // Runs once a frame on the main loop, before messages are delivered.
    virtual void Update(float unscaledDelta) = 0;
    // Runs once a frame before the screen GUI is drawn: a host that shows
    // things over the game (toasts, ads) queues them there.
    virtual void DrawOverlay() {}

    // The host in use: the desktop host unless another was set.
    static Host& Current();
    static void Set(std::unique_ptr<Host> host);
    static void ResetStatics();
};

}  // namespace eng
