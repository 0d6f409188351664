#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// The menus' one look: rounded panels in a dark blue, one orange accent,
// large buttons for a thumb, white text with a soft shadow. Every screen
// builds its widgets through these helpers. Positions are reference units
// from the parent's centre.
class MenuLook {
public:
    static constexpr glm::vec4 kAccent{0.96f, 0.55f, 0.12f, 1.f};
    static constexpr glm::vec4 kPanel{0.07f, 0.12f, 0.22f, 0.88f};
    static constexpr glm::vec4 kPanelLight{0.16f, 0.25f, 0.42f, 0.95f};
    static constexpr glm::vec4 kDim{0.f, 0.f, 0.f, 0.6f};
    // A dialog's panel over the dim: opaque, so nothing behind shows through its text.
    static constexpr glm::vec4 kDialog{kPanel.x, kPanel.y, kPanel.z, 1.f};
    static constexpr glm::vec4 kHighlight{1.f, 0.85f, 0.3f, 0.9f};
    // Text on the light highlight, where white cannot be read.
    static constexpr glm::vec4 kInk{0.1f, 0.08f, 0.05f, 1.f};

    // A white rounded rectangle with its slice border, shared by every panel.
    static std::shared_ptr<eng::Texture> RoundedTexture();
    // A white disc (coins, balls).
    static std::shared_ptr<eng::Texture> DiscTexture();

    // An empty holder object (a screen, a group) at `centre`.
    static eng::GameObject* Group(eng::GameObject* parent, std::string name, glm::vec2 centre = {0.f, 0.f});
    static eng::UiImage* Panel(eng::GameObject* parent, std::string name, glm::vec2 centre, glm::vec2 size,
                               const glm::vec4& color = kPanel);
    // A plain (square-cornered) picture, for portraits and lines.
    static eng::UiImage* Picture(eng::GameObject* parent, std::string name, glm::vec2 centre, glm::vec2 size,
                                 std::shared_ptr<eng::Texture> texture, const glm::vec4& color = glm::vec4(1.f));
    static eng::UiText* Label(eng::GameObject* parent, std::string name, std::string_view text, glm::vec2 centre,
                              glm::vec2 size, float fontSize = 24.f);
    // A rounded accent button with a centred label; the label is the child "Text".
    // It clicks when pressed; one named "Back" makes the back sound.
    static eng::UiButton* Button(eng::GameObject* parent, std::string name, std::string_view text, glm::vec2 centre,
                                 glm::vec2 size, std::function<void()> onClick, const glm::vec4& color = kAccent);

    static void ResetStatics();
};

}  // namespace game
