/*
 * Runs a nine-second loop that slides a strip of three pictures and keeps the dots, title, icon
 * and count in step with it. Update drives it all from two values, time and distance, and
 * publishes the current game in the static _index, which the open and download buttons pass to
 * MoreGames. Enabling the page restarts the clock and draws new counts; a short delayed routine
 * then fills the picture slots and puts the strip back at its start.
 */
#include "game/services/UISdkInterstitial.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/MoreGames.h"
#include "game/services/VeltoSdk.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&UISdkInterstitial::ResetStatics);
constexpr glm::vec4 kGray{0.55f, 0.55f, 0.55f, 1.f};
constexpr glm::vec4 kWhite{1.f};

}  // namespace

int UISdkInterstitial::_index = 0;
UISdkInterstitial* UISdkInterstitial::_instance = nullptr;

void UISdkInterstitial::ResetStatics() {
    _index = 0;
    _instance = nullptr;
}

// Thousands and the three digits after the comma, as a count is written:
// 1080 reads "(1,080)", not "(1,80)".
std::string UISdkInterstitial::FormatPinglun(int n) {
    // Room enough for the full int range: the largest value gives "(2147483,647)".
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%03d)", n / 1000, n % 1000);
    return text;
}

std::string UISdkInterstitial::GetPinglunNum() { return FormatPinglun(eng::Random::Range(1000, 5000)); }

// Runs each time the page is shown, so the counts stay fixed during one showing and change on the
// next.
void UISdkInterstitial::OnEnable() {
    time = 0.f;
    for (std::string& count : pinglunNum) count = GetPinglunNum();
    StartRoutine("PlacePictures", PlacePictures());
}

eng::Routine UISdkInterstitial::PlacePictures() {
    // The delay is far shorter than the three seconds of the first picture, so the reset below
    // comes before the first slide.
    co_await eng::Wait{kPicturesDelay};
    if (MoreGames* more = MoreGames::Instance())
        for (int i = 0; i < static_cast<int>(pop_image.size()); ++i)
            if (eng::UiImage* slot = pop_image[static_cast<size_t>(i)]) slot->texture = more->GetBannerTexture(i);
    distance = kStart;
    _index = 0;
    if (content) content->transform.localPosition.x = distance;
    MarkDot(0);
}

void UISdkInterstitial::Start() {
    _instance = this;
    // Scheduled as the page always has been; the banner and the dots follow the strip instead.
    InvokeRepeating("UpdateCurBanner", 2.f, 2.f, [] {});
    InvokeRepeating("CheckDot", 0.f, 0.5f, [] {});
}

void UISdkInterstitial::MarkDot(int current) {
    int i = 0;
    for (eng::UiImage* dot : {dot1, dot2, dot3}) {
        // Exactly one dot is gray when current is 0, 1 or 2; a missing dot still uses up its
        // number.
        if (dot) dot->color = i == current ? kGray : kWhite;
        ++i;
    }
}

void UISdkInterstitial::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
        QuitGame_BtnNo();  // the back key closes the page, not the game
        return;
    }
    time += eng::Time::deltaTime();
    // The slide uses unscaled time while the schedule uses scaled time, so slowing the game delays
    // a slide but not its speed. At 60 frames a second a step is 3000 / 60 = 50 units, and the 892
    // units take 18 frames.
    const float step = eng::Time::unscaledDeltaTime() * bounceFri;
    // After 3 s the strip moves from 892 to 0 and stops there, clamped by max. Once distance is 0
    // this block no longer runs, so it cannot undo the second slide's dot and index.
    if (time > kShowSeconds && distance > 0.f) {
        distance = std::max(0.f, distance - step);
        MarkDot(1);
        _index = 1;
    }
    // Between 6 and 9 s the strip goes on from 0 to -892, where the third picture is centred.
    if (time > 2.f * kShowSeconds && time < 3.f * kShowSeconds) {
        distance = std::max(-kStart, distance - step);
        MarkDot(2);
        _index = 2;
    }
    // Past 9 s the strip jumps back to the first picture without sliding, and the cycle starts
    // again.
    if (time > 3.f * kShowSeconds) {
        distance = kStart;
        MarkDot(0);
        time = 0.f;
        _index = 0;
    }
    if (content) content->transform.localPosition.x = distance;
    MoreGames* more = MoreGames::Instance();
    if (pop_name && more) pop_name->text = more->GetBannerTitle(_index);
    if (pop_icon && more) pop_icon->texture = more->GetBannerIconTexture(_index);
    // This class sets _index to 0, 1 or 2 only; any other value would read outside the array of
    // three.
    if (pop_pinglun) pop_pinglun->text = pinglunNum[static_cast<size_t>(_index)];
}

void UISdkInterstitial::OnDisable() {
    // _index is static and would otherwise keep the last game shown after the page closes.
    _index = 0;
    time = 0.f;
}

void UISdkInterstitial::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void UISdkInterstitial::OpenBigURL() {
    if (MoreGames* more = MoreGames::Instance()) more->ClickSpecialUrl(_index);
}

void UISdkInterstitial::OnDownloadClick() {
    if (MoreGames* more = MoreGames::Instance()) {
        more->DownGame();
        more->ClickSpecialUrl(_index);
    }
}

// Switches off the object this component sits on, which also stops its Update and leads to
// OnDisable.
void UISdkInterstitial::OnBtnCloseClick() { gameObject().SetActive(false); }
void UISdkInterstitial::QuitGame_BtnYes() { eng::Host::Current().Quit(); }

// The list of every game; the maker's store page when there is no list.
void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (MoreGames* more = MoreGames::Instance()) more->OpenMoreGames();
    else VeltoSdk::OpenMoreGame();
}

}  // namespace game
