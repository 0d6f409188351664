// The match HUD drawn over the court offscreen, checked at a few pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/content/GameContent.h"
#include "game/match/GameRule.h"
#include "game/match/HardcourtScene.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/Withdraw.h"
#include "game/presentation/Playing_UI.h"
#include "support/Frames.h"
#include "support/OffscreenSuite.h"
#include "support/FramePicture.h"
#include "support/PanelPixels.h"

namespace game {
namespace {

constexpr int kWidth = 800, kHeight = 480;

class HudPicture : public test::OffscreenSuite<kWidth, kHeight> {
protected:
    void TearDown() override { eng::RenderSystem::SetSuspended(false); }

    // A quick match played undrawn up to its first serve, then drawn again.
    void OpenQuickMatchAtItsFirstServe() {
        RegisterGameContent();
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName));
        eng::RenderSystem::SetSuspended(true);
        test::RunFrames(329);
        eng::RenderSystem::SetSuspended(false);
    }

    std::vector<uint8_t> Frame(const char* name) {
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(test::ReadFrame(pixels, w, h, name));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        return pixels;
    }
    // From the top-left corner, as the layout is read.
    static glm::vec3 At(const std::vector<uint8_t>& pixels, int x, int yFromTop) {
        const int y = kHeight - 1 - yFromTop;
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.f;
    }
    static int White(const std::vector<uint8_t>& pixels, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const glm::vec3 c = At(pixels, x, y);
                n += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f ? 1 : 0;
            }
        return n;
    }
};

TEST_F(HudPicture, ScoreBoardAndPauseButtonOverTheCourt) {
    eng::Screen::width = kWidth;
    eng::Screen::height = kHeight;
    ASSERT_NO_FATAL_FAILURE(OpenQuickMatchAtItsFirstServe());
    test::RunFrames(1);
    const std::vector<uint8_t> shown = Frame("hud_shown.png");
    ASSERT_NE(Playing_UI::uiPlayingInstance, nullptr);
    Playing_UI::uiPlayingInstance->Hide();
    test::RunFrames(1);
    const std::vector<uint8_t> hidden = Frame("hud_hidden.png");

    // The board: a dark blue panel at the top left, the points on the accent colour.
    const glm::vec3 board = At(shown, 150, 70);
    EXPECT_LT(board.r, 0.3f);
    EXPECT_GT(board.b, board.r);
    const glm::vec3 points = At(shown, 262, 36);
    EXPECT_GT(points.r, 0.8f);
    EXPECT_GT(points.r, points.b + 0.4f);
    // White figures: the points and the player's label.
    EXPECT_GT(White(shown, 258, 16, 312, 50), 10);
    EXPECT_GT(White(shown, 42, 16, 100, 50), 10);
    // The pause button at the top right.
    const glm::vec3 pause = At(shown, 782, 44);
    EXPECT_GT(pause.r, 0.8f);
    EXPECT_GT(White(shown, 736, 26, 776, 66), 10);
    // Hidden, the court shows there; the middle of the court is the same either way.
    EXPECT_GT(glm::length(At(shown, 262, 36) - At(hidden, 262, 36)), 0.2f);
    EXPECT_LT(glm::length(At(shown, 400, 300) - At(hidden, 400, 300)), 0.02f);

    // The pause screen dims the court and offers its buttons on the right.
    Playing_UI::uiPlayingInstance->Show(Playing_UI::uiPlayingInstance->uiPlayingCtrl);
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    test::RunFrames(1);
    const std::vector<uint8_t> paused = Frame("paused.png");
    const glm::vec3 court = At(hidden, 560, 440), dimmed = At(paused, 560, 440);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.7f * (court.r + court.g + court.b));
    const glm::vec3 button = At(paused, 490, 160);
    EXPECT_GT(button.r, 0.8f);
    EXPECT_GT(button.r, button.b + 0.4f);
    EXPECT_GT(White(paused, 560, 135, 660, 185), 20);  // "Continue"
}

// The retire dialog over the pause panel: its own panel hides the buttons
// behind it, and the shade round it darkens them.
TEST_F(HudPicture, TheRetireDialogHidesThePausePanelBehind) {
    ASSERT_NO_FATAL_FAILURE(OpenQuickMatchAtItsFirstServe());
    ASSERT_NE(Playing_UI::uiPlayingInstance, nullptr);
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    GameOver_UI* over = GameOver_UI::instance;
    ASSERT_NE(over, nullptr);
    over->uiGamePause->OnClick_WithDraw();
    test::RunFrames(1);
    const std::vector<uint8_t> asking = Frame("retire_dialog.png");
    eng::GameObject* dialog = over->uiWithdraw->gameObject().FindChild("Dialog");
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    test::PanelPixels read(asking, kWidth);
    EXPECT_EQ(read.ShowingThrough(*dialog, *dialog), 0) << "pixels of the dialog that show the panel behind";
    EXPECT_GT(read.checked, 2000);
    const glm::vec3 behind = At(asking, 720, 160);  // the pause panel's Continue, right of the dialog
    EXPECT_LT(behind.r, 0.45f) << "the button behind is shaded";
}

}  // namespace
}  // namespace game
