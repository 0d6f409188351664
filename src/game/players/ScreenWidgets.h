#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace game {

// What the autoplayer sees of the screens over the match, found as a person
// finds them: by the panel that is up and the widget on it.
class ScreenWidgets {
public:
    // Whether the widget `child` of the panel named `panel` is shown.
    static bool Shown(std::string_view panel, std::string_view child);
    // The centre, in pixels, of a shown widget that can be tapped.
    static std::optional<glm::vec2> CentreOf(std::string_view panel, std::string_view child);

    ScreenWidgets() = delete;
};

}  // namespace game
