/*
 * Reads colours back for the picture tests, either straight from the screen or through a saved
 * PNG, both addressed from the bottom-left and scaled to 0..1.
 */
#include "RenderFixture.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/render/Screenshot.h"

namespace test {

glm::vec4 RenderTest::Pixel(int x, int y) {
    uint8_t p[4] = {};
    eng::GlDevice::BindScreen();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

glm::vec4 Png::At(const glm::vec3& p) const {
    // Rows are stored top first, so y is flipped: in a picture 96 high, y = 0 reads row 95.
    int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    // Points off the picture give -1, which matches no real colour.
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::vec4(-1.f);
    const uint8_t* q = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return glm::vec4(q[0], q[1], q[2], q[3]) / 255.f;
}

bool Png::CaptureScreen(Png& out) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("baseline_render_test_" + std::to_string(::getpid()) + ".png")).string();
    if (!eng::Screenshot::Capture(path)) return false;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &n, 4);
    // Removed before the result is checked, so a failed load leaves no file behind.
    std::remove(path.c_str());
    if (!data) return false;
    out.rgba.assign(data, data + static_cast<size_t>(out.width) * out.height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace test
