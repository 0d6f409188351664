#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/render/Rect.h"

namespace eng {
class GameObject;
class GuiText;
}  // namespace eng

namespace game {

class MyButton;
class MyButton_Menu;

// Builders of the legacy screen GUI's dialogs: pictures and texts placed at
// screen fractions (x, y) on a drawing layer, insets in design pixels of the
// 800 x 480 screen, in the menus' colours.
class LegacyLook {
public:
    // A rounded picture; its inset is scaled to the screen when it wakes.
    static eng::GameObject* Picture(eng::GameObject* parent, const std::string& name, glm::vec2 at,
                                    const eng::Rect& inset, const glm::vec4& color, float layer);
    static eng::GuiText* Text(eng::GameObject* parent, const std::string& name, std::string_view text, glm::vec2 at,
                              float layer, int size);
    // A picture with a MyButton that darkens while pressed, and a centred label;
    // the button scales its own inset.
    static MyButton* Button(eng::GameObject* parent, const std::string& name, std::string_view label, glm::vec2 at,
                            const eng::Rect& inset, const glm::vec4& color, float layer);
    // The same with the menus' twin, whose press shows a dark cover picture.
    static MyButton_Menu* MenuButton(eng::GameObject* parent, const std::string& name, std::string_view label,
                                     glm::vec2 at, const eng::Rect& inset, const glm::vec4& color, float layer);

    LegacyLook() = delete;
};

}  // namespace game
