#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace eng {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// The look shared by the match screens: rounded panels, one accent colour,
// large buttons and white text with a soft shadow, placed in reference units.
class ScreenKit {
public:
    static constexpr glm::vec4 kAccent{0.98f, 0.62f, 0.12f, 1.f};
    static constexpr glm::vec4 kPanel{0.07f, 0.11f, 0.2f, 0.82f};
    static constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
    static constexpr const char* kRoundedTexture = "texture/ui/RoundedPanel";

    struct Place {
        glm::vec2 anchor{0.5f, 0.5f};  // in the parent's rectangle, also the pivot
        glm::vec2 position{0.f};       // offset from the anchor
        glm::vec2 size{100.f, 40.f};
    };

    static void RegisterTextures();

    // An empty placement under `parent`.
    static eng::GameObject* Node(eng::GameObject* parent, const std::string& name, const Place& place);
    static eng::UiImage* Panel(eng::GameObject* parent, const std::string& name, const Place& place,
                               const glm::vec4& color, bool rounded = true);
    static eng::UiText* Label(eng::GameObject* parent, const std::string& name, const std::string& text,
                              float fontSize, const Place& place);
    // An accent button with a centred caption.
    static eng::UiButton* Button(eng::GameObject* parent, const std::string& name, const std::string& caption,
                                 const Place& place, std::function<void()> onClick);

    ScreenKit() = delete;
};

}  // namespace game
