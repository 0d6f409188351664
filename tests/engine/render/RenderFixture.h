#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/Frames.h"

namespace test {

// Picture tests share one offscreen 160 x 96 device; each test builds its scene
// in a fresh world and draws it through the real frame loop.
class RenderTest : public testing::Test {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 96;

    static void SetUpTestSuite() {
        eng::GlDevice::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        ASSERT_TRUE(eng::GlDevice::Open(options));
        eng::RenderSystem::Instance();
    }
    static void TearDownTestSuite() { eng::GlDevice::Close(); }

protected:
    void SetUp() override {
        // Each test starts from reset statics; the suite's device keeps its size.
        eng::Screen::width = kWidth;
        eng::Screen::height = kHeight;
        if (!eng::GlDevice::isOpen()) GTEST_SKIP() << "no offscreen GL ES 3.0";
    }

    // A camera at `position` looking at `target`.
    static eng::Camera* MakeCamera(const glm::vec3& position, const glm::vec3& target = glm::vec3(0.f)) {
        auto* object = eng::GameObject::Create("Camera");
        object->tag = "MainCamera";
        object->transform.localPosition = position;
        object->transform.LookAt(target);
        return object->AddComponent<eng::Camera>();
    }

    static std::shared_ptr<eng::Material> Unlit(const glm::vec4& color) {
        return eng::Material::Make(color, nullptr, eng::Material::Shading::Unlit);
    }

    static eng::MeshRenderer* MakeRenderer(const char* name, std::shared_ptr<eng::Mesh> mesh,
                                           std::shared_ptr<eng::Material> material,
                                           const glm::vec3& position = glm::vec3(0.f)) {
        auto* object = eng::GameObject::Create(name);
        object->transform.localPosition = position;
        return object->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    }

    static void Draw() { RunFrames(1); }

    // The screen's pixel at (x, y) from the bottom-left, 0..1 per channel.
    static glm::vec4 Pixel(int x, int y);
    static glm::vec4 Pixel(const glm::vec3& screenPoint) {
        return Pixel(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
};

// A picture written by Screenshot::Capture and read back from the file.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, as stored
    // The pixel at (x, y) counted from the bottom-left, like the screen.
    glm::vec4 At(const glm::vec3& screenPoint) const;
    static bool CaptureScreen(Png& out);
};

// Colours compare to within two steps of 255.
inline testing::AssertionResult SameColor(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 2.5f / 255.f) {
    glm::vec3 d = glm::abs(glm::vec3(actual) - glm::vec3(expected));
    if (d.r <= tolerance && d.g <= tolerance && d.b <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                       << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace test
