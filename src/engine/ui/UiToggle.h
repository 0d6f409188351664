#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiSelectable.h"

namespace eng {

class UiGraphic;
class UiToggleGroup;

// An on/off switch. Its `graphic` (a check mark) shows while it is on. In a
// group, turning one on turns the one that was on off first, so listeners
// hear "off" before "on".
class UiToggle : public UiSelectable {
public:
    using Handler = std::function<void(bool)>;

    UiGraphic* graphic = nullptr;

    bool isOn() const { return isOn_; }
    // Changes the state; listeners hear it when `notify` and the state changed.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(UiToggleGroup* group);
    UiToggleGroup* group() const { return group_; }
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }

    void OnClick() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    friend class UiToggleGroup;
    UiToggleGroup* group_ = nullptr;
    std::vector<Handler> handlers_;
};

}  // namespace eng
