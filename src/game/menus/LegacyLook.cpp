/*
 * Assembles dialog pieces from two basic parts, a tinted rounded picture (Face) and a centred
 * text. Picture adds the component that scales the inset, while both button builders go through
 * ButtonFace and leave the face's inset in design pixels for the button to scale. Each face must
 * be scaled by just one of the two, or it would grow twice.
 */
#include "game/menus/LegacyLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/GuiTexture.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/GUITestureScale.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MyButton.h"
#include "game/menus/MyButton_Menu.h"

namespace game {
namespace {

// The legacy GUI's tint: grey 0.5 leaves a picture as it is.
glm::vec4 Tint(const glm::vec4& color) { return color * glm::vec4(0.5f, 0.5f, 0.5f, 1.f); }

eng::GameObject* Face(eng::GameObject* parent, const std::string& name, glm::vec2 at, const eng::Rect& inset,
                      const glm::vec4& color, float layer) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->transform.localPosition = {at.x, at.y, layer};
    o->transform.localScale = {0.f, 0.f, 1.f};  // the size is the inset
    auto* t = o->AddComponent<eng::GuiTexture>();
    t->texture = MenuLook::RoundedTexture();
    // White {1, 1, 1, 1} is stored as {0.5, 0.5, 0.5, 1}; alpha is not halved, so transparency
    // stays as the caller gave it.
    t->color = Tint(color);
    t->pixelInset = inset;
    return o;
}

}  // namespace

eng::GameObject* LegacyLook::Picture(eng::GameObject* parent, const std::string& name, glm::vec2 at,
                                     const eng::Rect& inset, const glm::vec4& color, float layer) {
    // Face stores the inset before the scaling component is added, so that component finds the
    // design pixels whenever it wakes.
    eng::GameObject* o = Face(parent, name, at, inset, color, layer);
    o->AddComponent<GUITestureScale>();
    return o;
}

eng::GuiText* LegacyLook::Text(eng::GameObject* parent, const std::string& name, std::string_view text,
                               glm::vec2 at, float layer, int size) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->transform.localPosition = {at.x, at.y, layer};
    auto* t = o->AddComponent<eng::GuiText>();
    t->text = std::string(text);
    // Design pixels of the 800 x 480 screen, grown with the pictures but never stretched.
    if (!GlobalDefine::initPara) GlobalDefine::Init();
    // The smaller factor keeps the text inside a picture stretched more one way than the other:
    // factors 2 and 1.5 turn size 24 into 36.
    t->fontSize = static_cast<int>(
        std::lround(static_cast<float>(size) * std::min(GlobalDefine::screenScaleX, GlobalDefine::screenScaleY)));
    t->anchor = eng::TextAnchor::MiddleCenter;
    return t;
}

namespace {

eng::GameObject* ButtonFace(eng::GameObject* parent, const std::string& name, std::string_view label, glm::vec2 at,
                            const eng::Rect& inset, const glm::vec4& color, float layer) {
    eng::GameObject* face = Face(parent, name, at, inset, color, layer);
    // The label sits at the face's place, one layer up; the face has no size of its own.
    LegacyLook::Text(face, "Text", label, {0.f, 0.f}, 1.f, 24);
    return face;
}

}  // namespace

MyButton* LegacyLook::Button(eng::GameObject* parent, const std::string& name, std::string_view label, glm::vec2 at,
                             const eng::Rect& inset, const glm::vec4& color, float layer) {
    eng::GameObject* face = ButtonFace(parent, name, label, at, inset, color, layer);
    auto* button = face->AddComponent<MyButton>();
    button->button_actived_type = MyButton::CHANGE_COLOR;
    // Taken from the texture, not from the color argument, because Face has already tinted it.
    // White is thus 0.5 at rest and 0.35 while pressed, with the same alpha.
    button->normalColor = face->GetComponent<eng::GuiTexture>()->color;
    button->activedColor = button->normalColor * glm::vec4(0.7f, 0.7f, 0.7f, 1.f);
    return button;
}

MyButton_Menu* LegacyLook::MenuButton(eng::GameObject* parent, const std::string& name, std::string_view label,
                                      glm::vec2 at, const eng::Rect& inset, const glm::vec4& color, float layer) {
    eng::GameObject* face = ButtonFace(parent, name, label, at, inset, color, layer);
    // Under the label, over the face; no picture while not pressed.
    eng::GameObject* cover = Picture(face, "Pressed", {0.f, 0.f}, inset, {0.f, 0.f, 0.f, 0.2f}, 0.5f);
    auto* button = face->AddComponent<MyButton_Menu>();
    button->button_actived_type = MyButton::CHANGE_TEXTURE;
    button->relativeGUI = cover->GetComponent<eng::GuiTexture>();
    // The first entry is the look at rest, none, and the second the pressed one. The cover's
    // texture must be copied here before the next line clears it, or the press would have nothing
    // to show.
    button->buttonTexture = {nullptr, button->relativeGUI->texture};
    button->relativeGUI->texture = nullptr;
    return button;
}

}  // namespace game
