#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiGraphic.h"
#include "game/content/GameContent.h"
#include "game/menus/MenuScene.h"
#include "support/Frames.h"

namespace test {

// A tap at the centre of the widget at `path` (an active object with a graphic),
// through the real input and frame loop.
inline bool TapWidget(const std::string& path) {
    eng::GameObject* o = eng::World::Instance().Find(path);
    if (!o) return false;
    auto* g = o->GetComponent<eng::UiGraphic>();
    if (!g) return false;
    const eng::Rect r = g->ScreenRect();
    const glm::vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
    RunFrames(1);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
    RunFrames(1);
    return true;
}

// Starts the game's content on an 800 x 480 screen and taps the menus'
// widgets by their object paths, through the real input and frame loop.
class MenuTapDriver : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        game::RegisterGameContent();
    }

    void OpenMenu() { ASSERT_TRUE(eng::World::Instance().LoadSceneNow(game::MenuScene::kName)); }

    static bool Shown(const std::string& path) { return eng::World::Instance().Find(path) != nullptr; }

    static bool Tap(const std::string& path) { return TapWidget(path); }
};

}  // namespace test
