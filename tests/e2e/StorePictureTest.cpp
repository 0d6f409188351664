// The store's buy confirmation drawn offscreen: the dim covers every tile and
// the preview beside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiGraphic.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/store/ForBuyGoodWindow.h"
#include "game/store/Store.h"
#include "game/store/UI_Store.h"
#include "support/OffscreenSuite.h"
#include "support/FramePicture.h"

namespace game {
namespace {

constexpr int kWidth = 800, kHeight = 480;
const std::string kStore = "UI_Store_Creator/UI_Store/";

class StorePicture : public test::OffscreenSuite<kWidth, kHeight> {
protected:
    std::vector<uint8_t> Frame(const char* name) {
        // The frame has to run before the read, so that the picture shows what the last tap
        // changed.
        test::RunFrames(1);
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(test::ReadFrame(pixels, w, h, name));
        return pixels;
    }
    // The brightness at the centre of the widget at `path` (window pixels, y up).
    static float Brightness(const std::vector<uint8_t>& pixels, eng::Rect r) {
        const int x = static_cast<int>(r.x + r.width * 0.5f), y = static_cast<int>(r.y + r.height * 0.5f);
        // Four bytes per pixel, row by row: the centre (400, 240) is at (240 x 800 + 400) x 4 =
        // 769600. The point must lie inside the frame, as the index is not range-checked.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
        // The mean of red, green and blue from 0 to 1, alpha left out: 51, 102 and 153 give 306 /
        // 765 = 0.4.
        return (p[0] + p[1] + p[2]) / (3.f * 255.f);
    }
    static eng::Rect RectOf(const std::string& path) {
        eng::GameObject* o = eng::World::Instance().Find(path);
        auto* g = o ? o->GetComponent<eng::UiGraphic>() : nullptr;
        return g ? g->ScreenRect() : eng::Rect{};
    }
};

TEST_F(StorePicture, TheConfirmationDimsEveryTileAndThePreview) {
    RegisterGameContent();
    // Exactly the price of the first racket, so its buy button leads to the confirmation and not
    // to the offer for a player short of coins.
    GameData::savePlayerSumCoin(Store::racketCost[0]);
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(MenuScene::kName));
    test::RunSeconds(0.5);
    ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/Store"));
    test::RunSeconds(1.0);
    ASSERT_NE(UI_Store::instance, nullptr);
    std::vector<std::string> parts{kStore + "Preview/Frame"};
    for (int i = 0; i < 7; ++i) parts.push_back(kStore + "Grid/StoreItem" + std::to_string(i) + "/BuyButton");
    std::vector<eng::Rect> rects;
    // Measured once, before the window opens, so both pictures are sampled at the same points.
    for (const std::string& p : parts) rects.push_back(RectOf(p));
    const std::vector<uint8_t> open = Frame("store_open.png");

    ASSERT_TRUE(test::TapWidget(kStore + "Grid/StoreItem0/BuyButton"));
    ASSERT_TRUE(UI_Store::instance->forBuyGoodWindow->isShowing());
    const std::vector<uint8_t> asking = Frame("store_confirmation.png");
    const eng::Rect window = RectOf(kStore + "ForBuyGoodWindow/Panel");
    int dimmed = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const eng::Rect& r = rects[i];
        const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        if (window.Contains(centre.x, centre.y)) continue;  // under the window's own panel
        // Relative to the same spot before, so dark and bright parts are held to one rule: 0.6 has
        // to fall below 0.3.
        EXPECT_LT(Brightness(asking, r), Brightness(open, r) * 0.5f) << parts[i] << " is not dimmed";
        ++dimmed;
    }
    // Keeps the loop from passing by skipping: of the eight parts sampled, at most three may lie
    // behind the panel.
    EXPECT_GE(dimmed, 5);  // the preview, the top-right tile and the bottom row at least
}

}  // namespace
}  // namespace game
