#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiSelectable.h"

namespace eng {

// Calls its click handlers, in the order they were added, when a press that
// began on it also ends on it.
class UiButton : public UiSelectable {
public:
    using Handler = std::function<void()>;
    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    // As a completed press would (the handlers run even if not interactable).
    void Click();

    void OnClick() override { Click(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace eng
