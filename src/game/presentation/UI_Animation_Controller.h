#pragma once
#include "engine/core/Component.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// Plays the motion of one of the match HUD's transient elements on request
// and holds how long the HUD keeps each kind of element up.
class UI_Animation_Controller : public eng::Component {
public:
    enum animationObject : int {
        BigScoresBackground_front = 0,
        BreakPoint_font,
        SpeedUI_font,
        Hit_good_front,
        Hit_early_front,
        Hit_late_front,
        Topspin_show,
        Backspin_show,
    };

    static constexpr float CENTER_DURATION = 0.5f, CENTER_INTERVAL = 0.5f;
    static constexpr float TOPLEFT_DURATION = 0.8f, TOPLEFT_INTERVAL = 0.5f;
    static constexpr float RIGHTBOTTOM_DURATION = 0.4f, RIGHTBOTTOM_INTERVAL = 0.3f;
    static constexpr float kSlideDistance = 40.f;  // reference units along the element's down direction

    eng::UiImage* bigScoresBackground = nullptr;
    eng::UiImage* breakPoint = nullptr;
    eng::UiImage* speedUI = nullptr;
    eng::UiImage* hitGood = nullptr;
    eng::UiImage* hitEarly = nullptr;
    eng::UiImage* hitLate = nullptr;
    eng::UiImage* Topspin = nullptr;
    eng::UiImage* Backspin = nullptr;
    eng::UiText* objectMiddleText = nullptr;
    eng::UiText* breakPointText = nullptr;
    eng::UiText* speedServe = nullptr;

    // Until the first frame these hold the construction values.
    float hitOccasionTime = 1.f;
    float middleShowTime = 1.f;
    float topspinShowTime = 1.f;

    // Starts the element's sequence; never stops one still running on it and
    // never makes the element visible (the HUD does that first).
    void Play(int animation_object);
    // Stops the motions running on the caption's, the break-point banner's or
    // the speed banner's elements, leaving each where it stands.
    void StopAnimation(int animation_object);
    // Stops the motions of the three banner backdrops.
    void StopAllAnimation();

    void Start() override;
};

}  // namespace game
