/*
 * Cycles three pages on a timer by sliding the content from kPageOffset through 0 to -kPageOffset,
 * then jumping back. The dots and UISdkInterstitial::_index follow the page.
 */
#include "game/menus/ScrollViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "game/services/UISdkInterstitial.h"

namespace game {
namespace {
constexpr glm::vec4 kBlack{0.f, 0.f, 0.f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
}  // namespace

void ScrollViewController::Start() {
    distance = kPageOffset;
    UISdkInterstitial::_index = 0;
    Place();
    MarkDot(0);
}

void ScrollViewController::MarkDot(int page) {
    eng::UiImage* dots[] = {dot1, dot2, dot3};
    for (int i = 0; i < 3; ++i)
        if (dots[i]) dots[i]->color = i == page ? kBlack : kWhite;
    UISdkInterstitial::_index = page;
}

void ScrollViewController::Place() {
    if (content) content->transform.localPosition = {distance, 0.f, 0.f};
}

void ScrollViewController::Update() {
    const float dt = eng::Time::deltaTime();
    time += dt;
    // Once the content has moved below 0 this step stops, so it no longer pulls against the slide
    // to the third page.
    if (time > 1.f && distance >= 0.f) {
        distance = eng::SmoothDamp(distance, 0.f, bounceFri, kSmoothTime, dt);
        MarkDot(1);
    }
    if (time > 5.f && time < 10.f) {
        distance = eng::SmoothDamp(distance, -kPageOffset, bounceFri, kSmoothTime, dt);
        // Comes after MarkDot(1), so page 2 wins in a frame where both steps run.
        MarkDot(2);
    }
    if (time > 10.f) {
        distance = kPageOffset;
        MarkDot(0);
        time = 0.f;
    }
    Place();
}

}  // namespace game
