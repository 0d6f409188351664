#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/render/Screenshot.h"

namespace test {

// Reads the drawn frame back (RGBA, bottom row first); where BASELINE_PICTURES
// names a folder, also keeps it there as `name`, to look at by eye.
inline bool ReadFrame(std::vector<uint8_t>& pixels, int& width, int& height, const std::string& name) {
    if (!eng::GlDevice::ReadPixels(pixels, width, height)) return false;
    if (const char* dir = std::getenv("BASELINE_PICTURES"))
        eng::Screenshot::WritePng(std::string(dir) + "/" + name, width, height, pixels);
    return true;
}

}  // namespace test
