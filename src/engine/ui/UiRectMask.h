#pragma once
#include "engine/ui/UiWidget.h"

namespace eng {

// Clips the widgets under it to its rectangle: what lies outside is neither
// drawn nor touched. A window over a sliding strip of pictures is one.
class UiRectMask : public UiWidget {};

}  // namespace eng
