// What the desktop host shows over the menus, drawn offscreen: a toast for its
// time, and a full-screen ad that the store's video button brings up, which
// pays only when it runs to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/DesktopHost.h"
#include "engine/host/Host.h"
#include "engine/host/HostOverlay.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/services/VeltoSdk.h"
#include "game/store/BillingManager.h"
#include "game/store/UI_Store.h"
#include "support/OffscreenSuite.h"
#include "support/FramePicture.h"

namespace game {
namespace {

constexpr int kWidth = 800, kHeight = 480;

class DesktopHostPicture : public test::OffscreenSuite<kWidth, kHeight> {
protected:
    void SetUp() override {
        OffscreenSuite::SetUp();
        if (IsSkipped()) return;
        RegisterGameContent();
        eng::Host::Set(std::make_unique<eng::DesktopHost>());
        VeltoSdk::Launch();
        BillingManager::Launch();
        ASSERT_TRUE(eng::World::Instance().LoadSceneNow(MenuScene::kName));
        Wait(2.5);  // the menu is up and the host's ad services are ready
    }
    void TearDown() override { eng::RenderSystem::SetSuspended(false); }

    static eng::DesktopHost& Host() { return dynamic_cast<eng::DesktopHost&>(eng::Host::Current()); }
    // Waits without drawing, then draws one frame and reads it back.
    static void Wait(double seconds) {
        eng::RenderSystem::SetSuspended(true);
        test::RunSeconds(seconds);
        eng::RenderSystem::SetSuspended(false);
    }
    std::vector<uint8_t> Frame(const char* name) {
        test::RunFrames(1);
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(test::ReadFrame(pixels, w, h, name));
        return pixels;
    }
    // Pixels bottom-left origin, y up, as touches are given.
    static glm::vec3 At(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.f;
    }
    static int WhiteIn(const std::vector<uint8_t>& pixels, const eng::Rect& r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const glm::vec3 c = At(pixels, x, y);
                n += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
            }
        return n;
    }
    static void TapAt(glm::vec2 at) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
        test::RunFrames(1);
    }
};

TEST_F(DesktopHostPicture, AToastIsDrawnOverTheMenuForItsTime) {
    const eng::Rect box{250.f, 48.f, 300.f, 53.f};  // the middle of the toast's strip
    const std::vector<uint8_t> before = Frame("menu_no_toast.png");
    VeltoSdk::showToast(VeltoSdk::kVideoNotReady);
    const std::vector<uint8_t> shown = Frame("menu_toast.png");
    EXPECT_GT(WhiteIn(shown, box), WhiteIn(before, box) + 40);
    const glm::vec3 strip = At(shown, 160, 53);  // the strip's own dark grey, beside the text
    EXPECT_LT(strip.r + strip.g + strip.b, 0.8f);
    Wait(eng::DesktopHost::kToastSeconds);
    const std::vector<uint8_t> gone = Frame("menu_toast_gone.png");
    EXPECT_EQ(WhiteIn(gone, box), WhiteIn(before, box));
}

TEST_F(DesktopHostPicture, TheStoreVideoCoversTheScreenAndPaysOnlyWhenWatchedToTheEnd) {
    GameData::savePlayerSumCoin(0);
    ASSERT_TRUE(test::TapWidget("UI_Control/MainMenu/Store"));
    Wait(1.0);
    ASSERT_NE(UI_Store::instance, nullptr);
    ASSERT_TRUE(test::TapWidget("UI_Store_Creator/UI_Store/Video"));
    ASSERT_TRUE(Host().overlay().adShowing());
    const std::vector<uint8_t> ad = Frame("store_video_ad.png");
    const glm::vec3 corner = At(ad, 20, 20);  // the whole screen is the ad's
    EXPECT_LT(corner.r + corner.g + corner.b, 0.35f);
    EXPECT_GT(WhiteIn(ad, {0.f, 48.f, 800.f, 58.f}), 40);  // "Ends in 15 s"

    const eng::Rect close = eng::HostOverlay::CloseButton();
    TapAt({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    EXPECT_FALSE(Host().overlay().adShowing());
    Wait(1.0);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    const std::vector<uint8_t> store = Frame("store_after_ad.png");
    EXPECT_GT(At(store, 20, 20).r + At(store, 20, 20).g + At(store, 20, 20).b, 0.35f);

    ASSERT_TRUE(test::TapWidget("UI_Store_Creator/UI_Store/Video"));
    ASSERT_TRUE(Host().overlay().adShowing());
    Wait(eng::DesktopHost::kVideoSeconds - 1.0);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    Wait(1.5);
    EXPECT_FALSE(Host().overlay().adShowing());
    EXPECT_EQ(GameData::readPlayerSumCoin(), UI_Store::GETCOIN_VEDIO);
    EXPECT_EQ(UI_Store::instance->guiTextSumCoin->text, "300");
}

}  // namespace
}  // namespace game
