#pragma once
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace eng {
class GuiTexture;
}

namespace game {

// A drag switch of the legacy screen GUI for tie-break, music or sound: the
// finger drags the knob along its track, and lifting it flips the setting
// once, whatever the knob's place, and sends the knob gliding to the side
// of the new value. x positions are fractions of the screen.
class UI_MoveTheButton : public eng::Component {
public:
    enum buttonState : int { NULL_STATE = 0, TouchBegin = 1, TouchMove = 2, TouchEnd = 3 };
    // The same values as SettingSwitches' settings.
    enum buttonType : int { NULL_TYPE = 0, TheBreak = 1, TheMusic = 2, TheSound = 3 };

    float maxXvalue = 0.8f;    // the knob on the on side
    float minXvalue = 0.673f;  // and on the off side
    float runSpeed = 1.5f;     // screen widths per second
    float runToDes = 0.f;
    bool runTrigger = false;
    bool runRight = false;
    eng::GuiTexture* guiMyButton = nullptr;  // the touch area
    eng::GuiTexture* guiTextureDes = nullptr;  // the knob
    eng::GuiTexture* guiOn = nullptr;
    eng::GuiTexture* guiOff = nullptr;
    eng::Rect desRect{};  // nothing reads it: the knob's place is guiTextureDes's
    int currentState = NULL_STATE;
    int currentType = NULL_TYPE;
    bool inputEnable = false;

    // The knob and the faces show the saved value.
    void Init();
    void SetButtonEnable(bool enable) { inputEnable = enable; }

    void Update() override;

private:
    void Track();
    void Flip();
    void Glide();
    void ShowSide(bool on);
    float KnobX() const;
    void SetKnobX(float x);
};

}  // namespace game
