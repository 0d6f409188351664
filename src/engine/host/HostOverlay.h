#pragma once
#include <functional>
#include <string>

#include "engine/render/Rect.h"

namespace eng {

// What a phone shows over the game for its host: a toast at the bottom for
// its time, and a full-screen ad with a countdown for its length, which the
// player may close early (the close button or the back key). Runs on
// unscaled time, so it plays out the same when the game's time is stopped
// and on the virtual clock. While an ad shows it takes every touch and key.
class HostOverlay {
public:
    // watched: the ad ran to its end (false: closed early).
    using AdEnd = std::function<void(bool watched)>;

    void ShowToast(std::string text, float seconds);
    // One ad at a time: an ad asked for while another shows ends at once, unwatched.
    void ShowAd(std::string title, float seconds, AdEnd onEnd);

    // At each frame start, after input: closing taps, then the countdowns.
    void Update(float unscaledDelta);
    // Queues the picture on the screen GUI (only on frames that draw).
    void Draw() const;

    bool adShowing() const { return adLeft_ > 0.f; }
    float adSecondsLeft() const { return adLeft_; }
    const std::string& adTitle() const { return adTitle_; }
    const std::string& toastText() const { return toast_; }
    // The close button in window pixels, origin bottom-left, y up.
    static Rect CloseButton();
    void Clear();

private:
    void EndAd(bool watched);
    bool CloseAsked() const;

    std::string toast_;
    float toastLeft_ = 0.f;
    std::string adTitle_;
    float adLeft_ = 0.f;
    AdEnd adEnd_;
};

}  // namespace eng
