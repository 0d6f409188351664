#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class UiToggle;

// At most one toggle of the group is on. Unless allowSwitchOff, pressing the
// toggle that is on leaves it on.
class UiToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off (they notify).
    void NotifyToggleOn(UiToggle& on);
    bool AnyOn() const;
    const std::vector<UiToggle*>& toggles() const { return toggles_; }

    ~UiToggleGroup() override;

private:
    friend class UiToggle;
    std::vector<UiToggle*> toggles_;
};

}  // namespace eng
