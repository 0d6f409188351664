#include "engine/ui/UiButton.h"

namespace eng {

void UiButton::Click() {
    // By index on a copy: a handler may add handlers or destroy this button's object.
    std::vector<Handler> handlers = handlers_;
    for (auto& h : handlers) h();
}

}  // namespace eng
