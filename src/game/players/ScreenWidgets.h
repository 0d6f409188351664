#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// What the autoplayer sees of the screens over the match, found as a person
// finds them: by the panel that is up and the widget on it. What was found
// is kept until the scene's objects change, so asking every frame costs
// little more than the widget's rectangle.
class ScreenWidgets {
public:
    // Whether the widget `child` of the panel named `panel` is shown.
    bool Shown(std::string_view panel, std::string_view child);
    // The centre, in pixels, of a shown widget that can be tapped.
    std::optional<glm::vec2> CentreOf(std::string_view panel, std::string_view child);

private:
    struct Lookup {
        std::string panel, child;
        eng::GameObject* widget;  // null: not there
    };
    eng::GameObject* Widget(std::string_view panel, std::string_view child);

    std::vector<Lookup> lookups_;
    size_t next_ = 0;  // the lookup after the one last asked for
    uint64_t version_ = 0;
};

}  // namespace game
