#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// PNG files of what was drawn.
class Screenshot {
public:
    // The screen's current picture (call before GlDevice::Present); false
    // without a device or when the file cannot be written.
    static bool Capture(const std::string& path);
    // RGBA rows given bottom row first, as GL reads them; false when any
    // part of the file could not be written.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp);
};

}  // namespace eng
