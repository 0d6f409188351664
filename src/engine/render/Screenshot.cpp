#include "engine/render/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"

namespace eng {

bool Screenshot::Capture(const std::string& path) {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!GlDevice::ReadPixels(pixels, w, h)) {
        Log::Error("no picture to save to " + path);
        return false;
    }
    // The window's alpha is meaningless in a picture file.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return WritePng(path, w, h, pixels);
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // Every write is checked: a full disk must not pass for a saved picture.
    struct Sink {
        std::FILE* file;
        bool ok = true;
    } sink{file};
    auto write = [](void* context, void* data, int size) {
        auto* s = static_cast<Sink*>(context);
        s->ok = s->ok && std::fwrite(data, 1, static_cast<size_t>(size), s->file) == static_cast<size_t>(size);
    };
    // PNG rows run top to bottom.
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(write, &sink, width, height, 4, rgba.data(), width * 4) != 0;
    const bool closed = std::fclose(file) == 0;
    return encoded && sink.ok && closed;
}

}  // namespace eng
