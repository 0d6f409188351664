/*
 * Holds an on/off state and keeps the group's list and the toggle's group pointer in step. Clicks
 * go through SetIsOn.
 */
#include "engine/ui/UiToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiToggleGroup.h"

namespace eng {

void UiToggle::Awake() {
    UiSelectable::Awake();
    ShowGraphic();
}

// Leaves the group, whose list would otherwise keep a dangling pointer.
void UiToggle::OnDestroy() { SetGroup(nullptr); }

void UiToggle::SetGroup(UiToggleGroup* group) {
    if (group_) {
        auto& list = group_->toggles_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    group_ = group;
    if (group_) {
        group_->toggles_.push_back(this);
        // A toggle that joins while on turns the others off.
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void UiToggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    // isOn_ is already set here, so the others' listeners see this toggle on.
    if (on && group_) group_->NotifyToggleOn(*this);
    ShowGraphic();
    if (!notify) return;
    std::vector<Handler> handlers = handlers_;
    for (auto& h : handlers) h(on);
}

void UiToggle::OnClick() {
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void UiToggle::ShowGraphic() {
    if (graphic) graphic->color.a = isOn_ ? 1.f : 0.f;
}

}  // namespace eng
