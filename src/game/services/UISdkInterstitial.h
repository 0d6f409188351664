#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// The promotional page: a strip of three large pictures that slides from
// one promoted game to the next every 3 s, with the current game's icon,
// title and a review count, and buttons to open or download it, see every
// game, close the page or quit.
class UISdkInterstitial : public eng::Component {
public:
    static constexpr float kStart = 892.f;  // the strip's offset on the first game
    static constexpr float bounceFri = 3000.f;
    static constexpr float kShowSeconds = 3.f;
    static constexpr float kPicturesDelay = 0.1f;

    eng::GameObject* content = nullptr;
    float distance = kStart;
    float time = 0.f;
    eng::UiImage *dot1 = nullptr, *dot2 = nullptr, *dot3 = nullptr;  // the page dots
    std::array<eng::UiImage*, 3> pop_image{};  // the picture slots of the strip
    eng::UiImage* pop_icon = nullptr;
    eng::UiText* pop_name = nullptr;
    eng::UiText* pop_pinglun = nullptr;
    std::array<std::string, 3> pinglunNum;
    static int _index;
    static UISdkInterstitial* _instance;

    // A made-up review count "(n / 1000,n mod 1000)" for n drawn from [1000, 5000),
    // the part after the comma always three digits.
    static std::string GetPinglunNum();
    static std::string FormatPinglun(int n);

    // Open the store page of the game on show.
    void OpenBigURL();
    void OpenCurBannerUrl() { OpenBigURL(); }
    void OnDownloadClick();
    void OnBtnCloseClick();
    void QuitGame_BtnYes();
    void QuitGame_BtnNo() { OnBtnCloseClick(); }
    void QuitGame_BtnMoreGame();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    eng::Routine PlacePictures();
    void MarkDot(int current);
};

}  // namespace game
