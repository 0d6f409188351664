#pragma once
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace test {

// A canvas on an 800 x 480 screen, and helpers to place widgets on it.
class UiFixture : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::UiCanvas>();
    }
    void TearDown() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
    }
    // An image of `size` whose centre is at `centre` (reference units).
    eng::GameObject* Panel(const char* name, glm::vec2 centre, glm::vec2 size, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = eng::GameObject::Create(name, parent ? parent : canvas);
        auto* image = o->AddComponent<eng::UiImage>();
        image->size = size;
        // A top-level panel is placed from the canvas's bottom-left, a child from its parent's centre.
        if (!parent) image->anchor = {0.f, 0.f};
        o->transform.localPosition = glm::vec3(centre, 0.f);
        return o;
    }
    void Tap(glm::vec2 at) { Press(at, at); }
    void Press(glm::vec2 from, glm::vec2 to) {
        auto& ui = eng::UiSystem::Instance();
        ui.OnPointer(eng::UiSystem::PointerPhase::Down, from);
        ui.OnPointer(eng::UiSystem::PointerPhase::Move, to);
        ui.OnPointer(eng::UiSystem::PointerPhase::Up, to);
    }

    eng::GameObject* canvas = nullptr;
};

}  // namespace test
