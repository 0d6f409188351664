#include "game/players/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiWidget.h"

namespace game {
namespace {

eng::GameObject* Widget(std::string_view panel, std::string_view child) {
    eng::GameObject* root = eng::World::Instance().Find(panel);
    eng::GameObject* widget = root ? root->FindChild(child) : nullptr;
    return widget && widget->activeInHierarchy() ? widget : nullptr;
}

}  // namespace

bool ScreenWidgets::Shown(std::string_view panel, std::string_view child) { return Widget(panel, child) != nullptr; }

std::optional<glm::vec2> ScreenWidgets::CentreOf(std::string_view panel, std::string_view child) {
    eng::GameObject* widget = Widget(panel, child);
    const eng::UiWidget* ui = widget ? widget->GetComponent<eng::UiWidget>() : nullptr;
    if (!ui) return std::nullopt;
    const eng::Rect r = ui->ScreenRect();
    return glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
}

}  // namespace game
