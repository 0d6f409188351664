// The menus' dialogs and the promotion page drawn offscreen over the screens
// that open them: each dialog's panel hides what lies behind it, so its text
// reads the same over any screen, the dim around it darkens everything else,
// and the page's sliding pictures stay inside their window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiGraphic.h"
#include "game/menus/MenuTapDriver.h"
#include "game/services/HostScript.h"
#include "game/services/MoreGames.h"
#include "game/services/UISdkInterstitial.h"
#include "game/services/VeltoSdk.h"
#include "support/FramePicture.h"
#include "support/OffscreenSuite.h"
#include "support/PanelPixels.h"

namespace game {
namespace {

constexpr int kWidth = 800, kHeight = 480;

// The menu scene with the host bridge, drawn offscreen and read back.
class MenuOverlayPicture : public test::OffscreenSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (IsSkipped()) return;
        RegisterGameContent();
        test::UseScriptedHost();
        VeltoSdk::Launch();
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(MenuScene::kName));
        test::RunSeconds(0.5);
    }
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    std::vector<uint8_t> pixels;
};

using PromotionPicture = MenuOverlayPicture;

struct DialogCase {
    const char* name;
    std::function<void()> open;  // from the main menu
    const char* dialog;          // the object holding the panel and its widgets
};

std::ostream& operator<<(std::ostream& out, const DialogCase& c) { return out << c.name; }

class DialogPicture : public MenuOverlayPicture, public testing::WithParamInterface<DialogCase> {};

TEST_P(DialogPicture, HidesTheScreenBehindIt) {
    GetParam().open();
    test::RunFrames(2);
    int w = 0, h = 0;
    ASSERT_TRUE(test::ReadFrame(pixels, w, h, std::string(GetParam().name) + ".png"));
    eng::GameObject* dialog = eng::World::Instance().Find(GetParam().dialog);
    ASSERT_TRUE(dialog && dialog->activeInHierarchy());
    eng::GameObject* panel = dialog->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    const eng::Rect frame = panel->GetComponent<eng::UiGraphic>()->ScreenRect();
    test::PanelPixels read(pixels, kWidth);
    EXPECT_EQ(read.ShowingThrough(*dialog, *panel), 0) << "pixels of the panel that show the screen behind";
    EXPECT_GT(read.checked, 2000);
    // Round the panel the screen is dimmed: no label, picture or 3D preview there stays bright.
    for (int y = 0; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2) {
            if (x >= frame.x - 2 && x < frame.xMax() + 2 && y >= frame.y - 2 && y < frame.yMax() + 2) continue;
            const glm::ivec3 c = At(x, y);
            ASSERT_LT(c.r + c.g + c.b, 3 * 110) << "at " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, DialogPicture,
    testing::Values(
        DialogCase{"quit_dialog", [] { eng::Input::FeedKeyTap(eng::KeyCode::Escape); }, "MoreGames/QuitGameCanvas"},
        DialogCase{"reset_dialog",
                   [] {
                       ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/Settings"));
                       test::RunSeconds(1.0);
                       ASSERT_TRUE(test::TapWidget("UI_Control/Setting/Reset"));
                   },
                   "UI_Control/Setting/WithdrawData"},
        DialogCase{"coin_shortage_dialog",
                   [] {
                       ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/Store"));
                       test::RunSeconds(1.0);
                       // The dearest racket, beyond the starting coins.
                       ASSERT_TRUE(test::TapWidget("UI_Store_Creator/UI_Store/Grid/StoreItem6/BuyButton"));
                   },
                   "UI_BuyCoin_Creator"},
        DialogCase{"buy_confirmation",
                   [] {
                       ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/Store"));
                       test::RunSeconds(1.0);
                       ASSERT_TRUE(test::TapWidget("UI_Store_Creator/UI_Store/Grid/StoreItem0/BuyButton"));
                   },
                   "UI_Store_Creator/UI_Store/ForBuyGoodWindow"}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// The promotion page's pictures slide under a window that clips them: mid-slide
// the panel beside the window shows its own colour only.
TEST_F(PromotionPicture, TheSlidingPicturesStayInsideTheirWindow) {
    MoreGames* more = MoreGames::Instance();
    ASSERT_NE(more, nullptr);
    more->ShowLocalAd();
    auto* page = more->popAdObj->GetComponent<UISdkInterstitial>();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 600 && !(page->distance > 100.f && page->distance < UISdkInterstitial::kStart - 100.f); ++i)
        test::RunFrames(1);
    ASSERT_LT(page->distance, UISdkInterstitial::kStart) << "the strip is sliding";
    int w = 0, h = 0;
    ASSERT_TRUE(test::ReadFrame(pixels, w, h, "promotion_sliding.png"));
    const auto rectOf = [&](const char* part) {
        return more->popAdObj->FindChild(part)->GetComponent<eng::UiGraphic>()->ScreenRect();
    };
    const eng::Rect panel = rectOf("Panel"), window = rectOf("Picture");
    const glm::ivec3 face = At(static_cast<int>(panel.x) + 14, static_cast<int>(window.y) + 4);
    int beside = 0, showing = 0;
    // Left and right of the window, along its lower half (the close button is higher).
    for (int y = static_cast<int>(window.y) + 2; y < static_cast<int>(window.y + window.height * 0.5f); ++y)
        for (int x = static_cast<int>(panel.x) + 14; x < static_cast<int>(panel.xMax()) - 14; ++x) {
            if (x >= window.x - 2 && x < window.xMax() + 2) continue;
            ++beside;
            showing += Near(At(x, y), face, 2) ? 0 : 1;
        }
    EXPECT_GT(beside, 3000);
    EXPECT_EQ(showing, 0) << "picture pixels outside the window";
}

}  // namespace
}  // namespace game
