/*
 * Runs a press-and-release button over a GuiTexture by polling touches and the mouse. Update turns
 * input into Press, Drag or Release, which test the position and call SetState; SetState then
 * applies the look for the button's type and, when pressed, the sound. The result is left in
 * isClicked for the owner to read and clear. Init must have captured the scaled normal look before
 * a state changes it, so Start, show and SetState all call it.
 */
#include "game/menus/MyButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "engine/ui/GuiTexture.h"
#include "game/match/GlobalDefine.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerUI.h"

namespace game {

int MyButton::idCount = 0;

eng::GuiTexture* MyButton::Texture() const { return gameObject().GetComponent<eng::GuiTexture>(); }

// GlobalDefine::Init comes first because Init, through textureScale, reads
// GlobalDefine::screenScale.
void MyButton::Start() {
    GlobalDefine::Init();
    Init();
}

void MyButton::Init() {
    if (isInit) return;
    isInit = true;
    // Scaling comes before the capture, so the stored insets are in real screen pixels, the units
    // IsPosIn compares with.
    textureScale();
    if (eng::GuiTexture* t = Texture()) {
        normalTexture = t->texture;
        normalPixelInset = t->pixelInset;
    }
    activedPixelInset = normalPixelInset;
    activedPixelInset.y += offset;
    // Numbers follow the order of first initialisation: the first button gets 0, the next 1. The
    // hooks receive this number.
    id = idCount++;
}

// Multiplies the current inset in place, so each further call scales it again; the isInit guard
// keeps Init to one call.
void MyButton::textureScale() {
    if (eng::GuiTexture* t = Texture())
        t->pixelInset =
            eng::GuiElement::Scaled(t->pixelInset, GlobalDefine::screenScale.x, GlobalDefine::screenScale.y);
}

// With two fingers down only an isTwoTouch button reacts, and it follows the second one; three or
// more are ignored.
void MyButton::Update() {
    if (button_state != DISABLE) {
        const int touches = eng::Input::touchCount();
        if (touches == 1)
            touchBehaviour(eng::Input::GetTouch(0));
        else if (touches == 2 && isTwoTouch)
            touchBehaviour(eng::Input::GetTouch(1));
    }
    updateWindowsInput();
}

// A press outside leaves isTouchEnter false, so that finger cannot click the button later by
// sliding onto it.
void MyButton::Press(glm::vec2 at) {
    if (!IsPosIn(at.x, at.y, renderCamera)) return;
    SetState(ACTIVED);
    isTouchEnter = true;
}

// Sliding off shows the normal look but keeps isTouchEnter, so sliding back on presses the button
// again and a release there still counts.
void MyButton::Drag(glm::vec2 at) { SetState(isTouchEnter && IsPosIn(at.x, at.y, renderCamera) ? ACTIVED : NORMAL); }

// The click is decided before isTouchEnter is cleared; clearing it first would lose every click.
void MyButton::Release(glm::vec2 at, bool lifted) {
    // A touch the system takes away (a gesture, a call) is never a click.
    if (lifted && isTouchEnter && IsPosIn(at.x, at.y, renderCamera)) isClicked = true;
    SetState(NORMAL);
    isTouchEnter = false;
}

void MyButton::touchBehaviour(const eng::Touch& touch) {
    switch (touch.phase) {
        case eng::TouchPhase::Began: Press(touch.position); break;
        case eng::TouchPhase::Moved: Drag(touch.position); break;
        case eng::TouchPhase::Ended: Release(touch.position, true); break;
        case eng::TouchPhase::Canceled: Release(touch.position, false); break;
        case eng::TouchPhase::Stationary: break;
    }
}

void MyButton::updateWindowsInput() {
    // A disabled button takes no mouse either; and the mouse is also the
    // first touch, so a press already seen as a touch is not taken twice.
    if (button_state == DISABLE || eng::Input::touchCount() > 0) return;
    const glm::vec2 at = eng::Input::mousePosition();
    // The button-down test comes first, so the opening frame of a press goes to Press and not to
    // Drag, which would find isTouchEnter unset.
    if (eng::Input::GetMouseButtonDown(0))
        Press(at);
    else if (eng::Input::GetMouseButton(0))
        Drag(at);
    else if (eng::Input::GetMouseButtonUp(0))
        Release(at, true);
}

// The object's position is a fraction of the screen and the inset is in pixels. With x = 0.5, a
// width of 800 and an inset of x -50, width 100, the area runs from 350 to 450, edges included. It
// uses the normal inset even while pressed, so the shifted picture does not move the hit area.
bool MyButton::IsPosIn(float x, float y, const eng::Camera* camera) const {
    const glm::vec3 p = gameObject().transform.position();
    const float w = camera ? static_cast<float>(camera->pixelWidth()) : static_cast<float>(eng::Screen::width);
    const float h = camera ? static_cast<float>(camera->pixelHeight()) : static_cast<float>(eng::Screen::height);
    // The area the picture covers: its place plus the whole inset, borders included.
    const float x0 = p.x * w + normalPixelInset.x, y0 = p.y * h + normalPixelInset.y;
    return x >= x0 && x <= x0 + normalPixelInset.width && y >= y0 && y <= y0 + normalPixelInset.height;
}

void MyButton::SetState(int state) {
    Init();
    // Drag asks for a state on every move; this return keeps the press sound and the hooks to one
    // call per change.
    if (state == button_state) return;
    button_state = state;
    switch (state) {
        case NORMAL: SetNormal(); break;
        case DISABLE: SetDisable(); break;
        case ACTIVED: SetActived(); break;
        default: break;
    }
}

void MyButton::SetNormal() {
    if (button_actived_type == NONE) return;
    // An EXTEND button leaves its whole look to the hooks; nothing below touches it.
    if (button_actived_type == EXTEND) {
        if (normalMethod) normalMethod(id);
        return;
    }
    eng::GuiTexture* t = Texture();
    if (!t) return;
    // A scale button never swapped its picture, so there is none to put back.
    if (button_actived_type != CHANGE_SCALE) SwapPicture(false);
    gameObject().transform.localScale = {normalScale.x, normalScale.y, gameObject().transform.localScale.z};
    RestoreColor();
    t->pixelInset = normalPixelInset;
}

void MyButton::SwapPicture(bool pressed) {
    if (eng::GuiTexture* t = Texture()) t->texture = pressed ? activedTexture : normalTexture;
}

void MyButton::RestoreColor() {
    if (eng::GuiTexture* t = Texture()) t->color = normalColor;
}

// Reuses the pressed colour or picture, but plays no sound and leaves the inset alone.
void MyButton::SetDisable() {
    eng::GuiTexture* t = Texture();
    switch (button_actived_type) {
        case CHANGE_COLOR:
            if (t) t->color = activedColor;
            break;
        case CHANGE_TEXTURE: SwapPicture(true); break;
        case EXTEND:
            if (disableMethod) disableMethod(id);
            break;
        default: break;
    }
}

void MyButton::PlayPressSounds() const {
    AudioController* match = AudioController::instance;
    AudioControllerUI* menu = AudioControllerUI::instance;
    if (isPressSound) {
        switch (buttonVoice) {
            case MainButtonVoice:
                if (menu) menu->PlaySound(AudioNameUI::MainMenu_Button);
                break;
            case ButtonPress:
                if (match)
                    match->PlaySound(AudioName::ButtonPress);
                else if (menu)
                    menu->PlaySound(AudioNameUI::ButtonPress);
                break;
            case Coin:
                if (menu) menu->PlaySound(AudioNameUI::Coin);
                break;
            // The reverse preference of ButtonPress: the menu controller is asked first, and the
            // match one only when there is none.
            case BuyPorps:
                if (menu)
                    menu->PlaySound(AudioNameUI::BuyProps);
                else if (match)
                    match->PlaySound(AudioName::BuyProps);
                break;
            default: break;
        }
        if (match)
            match->PlaySound(AudioName::ButtonPress);
        else if (menu)
            menu->PlaySound(AudioNameUI::ButtonPress);
    }
}

void MyButton::SetActived() {
    PlayPressSounds();
    eng::GuiTexture* t = Texture();
    switch (button_actived_type) {
        case CHANGE_SCALE:
            gameObject().transform.localScale = {activedScale.x, activedScale.y, gameObject().transform.localScale.z};
            break;
        case CHANGE_COLOR:
            if (t) t->color = activedColor;
            break;
        case CHANGE_TEXTURE: SwapPicture(true); break;
        case ANIMATED: return;  // no clip of its own to play
        case EXTEND:
            if (activedMethod) activedMethod(id);
            return;
        default: break;
    }
    // Not reached by ANIMATED and EXTEND buttons, which return above and keep their inset.
    if (t) t->pixelInset = activedPixelInset;
}

// Activates the children too, whereas hide switches off only the button's own object. Init runs
// here so the button is ready even before its Start.
void MyButton::show() {
    gameObject().SetActiveRecursively(true);
    Init();
}

void MyButton::hide() { gameObject().SetActive(false); }

// Restarts the numbering only; buttons already initialised keep their ids.
void MyButton::ResetStatics() { idCount = 0; }

static const bool kRegistered = eng::RegisterStaticReset(&MyButton::ResetStatics);

}  // namespace game
