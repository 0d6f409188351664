/*
 * Turns the other toggles off when one goes on.
 */
#include "engine/ui/UiToggleGroup.h"

#include <algorithm>

#include "engine/ui/UiToggle.h"

namespace eng {

UiToggleGroup::~UiToggleGroup() {
    // Toggles that outlive the group must not reach into its list.
    for (UiToggle* t : toggles_) t->group_ = nullptr;
}

void UiToggleGroup::NotifyToggleOn(UiToggle& on) {
    // A copy, because listeners may change the group's membership.
    std::vector<UiToggle*> others = toggles_;
    for (UiToggle* t : others)
        if (t != &on) t->SetIsOn(false);
}

bool UiToggleGroup::AnyOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const UiToggle* t) { return t->isOn(); });
}

}  // namespace eng
