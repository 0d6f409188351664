/*
 * Stacks the rows that have an active face into the topmost places, in the order they were added,
 * and resizes the panel to match. SetPanel and AddRow record the built geometry that Arrange works
 * from, so calling it again does not drift.
 */
#include "game/presentation/ButtonColumn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiWidget.h"

namespace game {

void ButtonColumn::SetPanel(eng::UiWidget* panel) {
    panel_ = panel;
    if (!panel) return;
    builtHeight_ = panel->size.y;
    builtTop_ = panel->transform().localPosition.y + (1.f - panel->pivot.y) * builtHeight_;
}

void ButtonColumn::AddRow(std::initializer_list<eng::GameObject*> faces) {
    rows_.emplace_back(faces);
    places_.push_back(rows_.back().empty() ? 0.f : rows_.back().front()->transform.localPosition.y);
}

void ButtonColumn::Arrange() const {
    size_t shown = 0;
    for (const std::vector<eng::GameObject*>& row : rows_) {
        bool any = false;
        for (const eng::GameObject* face : row) any = any || face->activeSelf();
        if (!any) continue;
        for (eng::GameObject* face : row) face->transform.localPosition.y = places_[shown];
        ++shown;
    }
    if (!panel_ || shown == 0) return;
    // With places -70, -140, -210 and -280 and three rows shown, 360 becomes 360 - 70 = 290.
    const float height = builtHeight_ - (places_[shown - 1] - places_.back());
    panel_->size.y = height;
    panel_->transform().localPosition.y = builtTop_ - (1.f - panel_->pivot.y) * height;
}

}  // namespace game
