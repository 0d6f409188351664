#pragma once
#include <functional>

#include "app/AppOptions.h"

namespace app {

// The windowed frame loop on SDL2 with a GLES 3 context.
int RunDesktop(const AppOptions& options, const std::function<bool()>& limitReached);

}  // namespace app
