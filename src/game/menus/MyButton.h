#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"

namespace eng {
class Camera;
class GuiTexture;
class Texture;
}  // namespace eng

namespace game {

// A touch button of the legacy screen GUI, polled by its owner: it changes
// its picture, colour, scale or inset while pressed and sets isClicked when
// a press that began on it also ends on it. Sits on an object with a GuiTexture.
// Its menu twin (MyButton_Menu) differs only in the hooks marked virtual.
class MyButton : public eng::Component {
public:
    enum ButtonVoice : int { NONE_VOICE = 0, MainButtonVoice = 1, ButtonPress = 2, Coin = 3, BuyPorps = 4 };
    enum ButtonState : int { NORMAL = 0, DISABLE = 1, ACTIVED = 2 };
    enum ButtonActiveType : int {
        NONE = 0,
        CHANGE_SCALE = 1,
        CHANGE_COLOR = 2,
        CHANGE_TEXTURE = 3,
        ANIMATED = 4,
        EXTEND = 5
    };
    using Hook = std::function<void(int id)>;
    using NormalMethod = Hook;
    using ActivedMethdod = Hook;
    using DisableMethod = Hook;

    static int idCount;

    int buttonVoice = ButtonPress;
    int button_state = NORMAL;
    int button_actived_type = CHANGE_TEXTURE;
    std::shared_ptr<eng::Texture> normalTexture, activedTexture;
    glm::vec3 activedScale{0.01f, 0.01f, 0.f};
    glm::vec3 normalScale{0.f};
    glm::vec4 activedColor{64 / 255.f, 64 / 255.f, 64 / 255.f, 128 / 255.f};
    glm::vec4 normalColor{128 / 255.f, 128 / 255.f, 128 / 255.f, 128 / 255.f};
    float offset = 0.f;  // pixels the pressed picture moves up
    eng::Rect normalPixelInset, activedPixelInset;
    NormalMethod normalMethod;
    ActivedMethdod activedMethod;
    DisableMethod disableMethod;
    int id = 0;
    const eng::Camera* renderCamera = nullptr;
    bool isTouchEnter = false;
    bool isClicked = false;  // set by a completed click; the owner clears it
    bool isTwoTouch = false;
    bool isPressSound = true;
    bool isInit = false;

    void Start() override;
    void Update() override;

    void Init();
    void SetState(int state);
    void SetNormal();
    void SetDisable();
    void SetActived();
    virtual bool IsPosIn(float x, float y, const eng::Camera* camera) const;
    bool IsPosIn(const glm::vec3& position) const { return IsPosIn(position.x, position.y, renderCamera); }
    void textureScale();
    void touchBehaviour(const eng::Touch& touch);
    void updateWindowsInput();
    void show();
    void hide();

    static void ResetStatics();

protected:
    eng::GuiTexture* Texture() const;
    virtual void PlayPressSounds() const;
    // The pressed (or disabled) picture, or the normal one.
    virtual void SwapPicture(bool pressed);
    virtual void RestoreColor();

private:
    void Press(glm::vec2 at);
    void Drag(glm::vec2 at);
    void Release(glm::vec2 at, bool lifted);
};

}  // namespace game
