/*
 * Update feeds the first touch to Track and then advances the knob with Glide, so a release starts
 * gliding in the same frame. Track follows a press from Began to Ended, and only a press that
 * began on guiMyButton can drag the knob or flip the setting. Flip stores the new value at once,
 * while the on and off faces wait until the glide arrives.
 */
#include "game/menus/UI_MoveTheButton.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiTexture.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/SettingSwitches.h"

namespace game {
namespace {
constexpr float kLeastMoveInches = 0.001f;
}

float UI_MoveTheButton::KnobX() const { return guiTextureDes->transform().localPosition.x; }
void UI_MoveTheButton::SetKnobX(float x) { guiTextureDes->transform().localPosition.x = x; }

void UI_MoveTheButton::ShowSide(bool on) {
    if (guiOn) guiOn->SetEnabled(on);
    if (guiOff) guiOff->SetEnabled(!on);
}

void UI_MoveTheButton::Init() {
    if (currentType < TheBreak || currentType > TheSound) return;
    const bool on = SettingSwitches::IsOn(currentType);
    if (guiTextureDes) SetKnobX(on ? maxXvalue : minXvalue);
    ShowSide(on);
}

void UI_MoveTheButton::Update() {
    // Switching input off also halts a glide where it stands, since Glide is reached only past
    // this test.
    if (!inputEnable || !guiTextureDes || !guiMyButton) return;
    if (eng::Input::touchCount() > 0) Track();
    if (runTrigger) Glide();
}

void UI_MoveTheButton::Track() {
    const eng::Touch touch = eng::Input::GetTouch(0);
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            if (guiMyButton->HitTest(touch.position)) currentState = TouchBegin;
            break;
        case eng::TouchPhase::Moved:
            if (currentState == TouchMove) {
                if (glm::length(touch.deltaPosition) / GlobalDefine::GetDPI() > kLeastMoveInches) {
                    const float width = static_cast<float>(std::max(eng::Screen::width, 1));
                    // On a screen 1000 pixels wide a drag of 10 pixels moves the knob by 0.02,
                    // twice the finger's fraction of the width; the clamp stops it at either end
                    // of the track.
                    SetKnobX(std::clamp(KnobX() + 2.f * touch.deltaPosition.x / width, minXvalue, maxXvalue));
                }
            } else if (currentState == TouchBegin) {
                currentState = TouchMove;
            }
            break;
        case eng::TouchPhase::Ended:
            // TouchBegin passes too, so a tap without any drag also flips the setting.
            if (currentState != NULL_STATE) {
                currentState = TouchEnd;
                Flip();
                currentState = NULL_STATE;
            }
            break;
        case eng::TouchPhase::Canceled:
            // The system took the finger: no decision was made, so nothing flips.
            currentState = NULL_STATE;
            break;
        case eng::TouchPhase::Stationary: break;
    }
}

void UI_MoveTheButton::Flip() {
    runTrigger = true;
    const bool on = !SettingSwitches::IsOn(currentType);
    runRight = on;
    runToDes = on ? maxXvalue : minXvalue;
    SettingSwitches::Set(currentType, on);
}

void UI_MoveTheButton::Glide() {
    // The whole track, 0.8 - 0.673 = 0.127 at speed 1.5, takes about 0.085 s; a knob already
    // dragged to the target end arrives on the first step.
    const float step = runSpeed * eng::Time::deltaTime();
    float x = KnobX() + (runRight ? step : -step);
    if (runRight && x >= maxXvalue) {
        x = maxXvalue;
        runTrigger = false;
        ShowSide(true);
    } else if (!runRight && x <= minXvalue) {
        x = minXvalue;
        runTrigger = false;
        ShowSide(false);
    }
    SetKnobX(x);
}

}  // namespace game
