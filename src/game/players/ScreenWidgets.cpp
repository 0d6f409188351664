/*
 * Finds a widget by panel and child name and hands it out only while it is active in the
 * hierarchy. Shown and CentreOf both go through Widget, which shares one list of lookups between
 * them and empties it when the world's hierarchy version changes.
 */
#include "game/players/ScreenWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiWidget.h"

namespace game {

eng::GameObject* ScreenWidgets::Widget(std::string_view panel, std::string_view child) {
    const eng::World& world = eng::World::Instance();
    if (world.hierarchyVersion() != version_) {
        // The list holds raw pointers, so it must be dropped before any is used under a new
        // version; a stale next_ is caught by the bounds check.
        lookups_.clear();
        version_ = world.hierarchyVersion();
    }
    auto matches = [&](const Lookup& l) { return l.panel == panel && l.child == child; };
    // The screens are asked about in the same order every frame, so the
    // lookup after the last one asked is most often the one wanted.
    auto it = next_ < lookups_.size() && matches(lookups_[next_])
                  ? lookups_.begin() + static_cast<std::ptrdiff_t>(next_)
                  : std::find_if(lookups_.begin(), lookups_.end(), matches);
    if (it == lookups_.end()) {
        eng::GameObject* root = world.Find(panel);
        // A miss is stored as null too, so an absent widget is not searched for again until the
        // version changes.
        lookups_.push_back({std::string(panel), std::string(child), root ? root->FindChild(child) : nullptr});
        it = lookups_.end() - 1;
    }
    next_ = static_cast<size_t>(it - lookups_.begin()) + 1;
    eng::GameObject* widget = it->widget;
    return widget && widget->activeInHierarchy() ? widget : nullptr;
}

bool ScreenWidgets::Shown(std::string_view panel, std::string_view child) { return Widget(panel, child) != nullptr; }

std::optional<glm::vec2> ScreenWidgets::CentreOf(std::string_view panel, std::string_view child) {
    eng::GameObject* widget = Widget(panel, child);
    const eng::UiWidget* ui = widget ? widget->GetComponent<eng::UiWidget>() : nullptr;
    if (!ui) return std::nullopt;
    const eng::Rect r = ui->ScreenRect();
    return glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
}

}  // namespace game
