/*
 * Turns an element id into a slide, for the break-point and speed banners, or a fade, for the
 * rest, and starts it through Tween_Tool. The returned sequence is dropped, so stopping goes
 * through the tween manager by the element's game object instead. An id outside the enum does
 * nothing.
 */
#include "game/presentation/UI_Animation_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/presentation/Tween_Tool.h"

namespace game {
namespace {

// The element must be in its resting place when this is called, because the return leg ends
// wherever it stood. With up at (0, 1, 0), an element at y = 100 goes to y = 60 in 0.8 s, holds
// for 0.5 s and is back at 100 after 2.1 s.
void Slide(eng::Component* element) {
    if (!element) return;
    eng::Transform& t = element->transform();
    const glm::vec3 out = t.localPosition - UI_Animation_Controller::kSlideDistance * t.up();
    Tween_Tool::MoveInOut(&t, UI_Animation_Controller::TOPLEFT_DURATION, UI_Animation_Controller::TOPLEFT_INTERVAL, out);
}

void Fade(TweenTarget element, float duration, float interval) {
    if (element.graphic) Tween_Tool::FadeInOut(element, duration, interval);
}

void Stop(eng::Component* element) {
    if (element) eng::TweenManager::Kill(element->gameObject());
}

}  // namespace

void UI_Animation_Controller::Start() {
    topspinShowTime = 2.1f;
    hitOccasionTime = 1.1f;
    middleShowTime = 1.5f;
}

void UI_Animation_Controller::Play(int animation_object) {
    switch (animation_object) {
        case BigScoresBackground_front:
            Fade(bigScoresBackground, CENTER_DURATION, CENTER_INTERVAL);
            Fade(objectMiddleText, CENTER_DURATION, CENTER_INTERVAL);
            break;
        case BreakPoint_font:
            Slide(breakPointText);
            Slide(breakPoint);
            break;
        case SpeedUI_font:
            Slide(speedUI);
            Slide(speedServe);
            break;
        case Hit_good_front: Fade(hitGood, RIGHTBOTTOM_DURATION, RIGHTBOTTOM_INTERVAL); break;
        case Hit_early_front: Fade(hitEarly, RIGHTBOTTOM_DURATION, RIGHTBOTTOM_INTERVAL); break;
        case Hit_late_front: Fade(hitLate, RIGHTBOTTOM_DURATION, RIGHTBOTTOM_INTERVAL); break;
        case Topspin_show: Fade(Topspin, TOPLEFT_DURATION, TOPLEFT_INTERVAL); break;
        case Backspin_show: Fade(Backspin, TOPLEFT_DURATION, TOPLEFT_INTERVAL); break;
        default: break;
    }
}

void UI_Animation_Controller::StopAnimation(int animation_object) {
    switch (animation_object) {
        case BigScoresBackground_front: Stop(bigScoresBackground); break;
        case BreakPoint_font:
            Stop(breakPoint);
            Stop(breakPointText);
            break;
        case SpeedUI_font:
            Stop(speedUI);
            Stop(speedServe);
            break;
        default: break;
    }
}

void UI_Animation_Controller::StopAllAnimation() {
    Stop(bigScoresBackground);
    Stop(breakPoint);
    Stop(speedUI);
}

}  // namespace game
