#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GlDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "support/FramePicture.h"

namespace game {
namespace {

// The main menu drawn offscreen at 800 x 480 and read back.
class MenuPicture : public test::MenuTapDriver {
protected:
    void SetUp() override {
        MenuTapDriver::SetUp();
        eng::GlDevice::Options options;
        options.offscreen = true;
        if (!eng::GlDevice::Open(options)) GTEST_SKIP() << "no offscreen GL here";
    }
    void TearDown() override {
        eng::World::Instance().Clear();
        eng::GlDevice::Close();
    }
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * 800 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y).r > 200 && At(x, y).g > 200 && At(x, y).b > 200 ? 1 : 0;
        return n;
    }
    // Reads the frame back, kept as `name`.png where BASELINE_PICTURES names a folder.
    void Grab(const std::string& name) {
        int w = 0, h = 0;
        ASSERT_TRUE(test::ReadFrame(pixels, w, h, name + ".png"));
        ASSERT_EQ(w, 800);
        ASSERT_EQ(h, 480);
    }
    static bool Near(glm::ivec3 a, glm::ivec3 b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    std::vector<uint8_t> pixels;
};

TEST_F(MenuPicture, MainMenuShowsItsPanelsButtonsAndTitle) {
    OpenMenu();
    test::RunFrames(3);
    Grab("main_menu");

    // The Quick Play button's face, beside its label: the accent colour.
    const glm::ivec3 face = At(232, 300);
    EXPECT_NEAR(face.r, 245, 6);
    EXPECT_NEAR(face.g, 140, 6);
    EXPECT_NEAR(face.b, 31, 6);
    // The rounded panel behind the buttons: dark blue over the backdrop.
    const glm::ivec3 panel = At(200, 100);
    EXPECT_LT(panel.r, 40);
    EXPECT_GT(panel.b, panel.r + 15);
    // The panel's corner is rounded: its very corner pixel shows the backdrop.
    EXPECT_NE(At(190, 354), panel);
    // The backdrop beside the panel: a blue sky.
    const glm::ivec3 sky = At(60, 240);
    EXPECT_GT(sky.b, sky.r + 40);
    // White title text, and white labels on the buttons.
    EXPECT_GT(Lit(130, 370, 370, 440), 400);
    EXPECT_GT(Lit(330, 285, 470, 315), 60);
    EXPECT_EQ(Lit(20, 200, 180, 280), 0);  // nothing white on the bare backdrop
}

// The tumbling balls stand clear of the title: no ball's pixel lies in the
// box of the title's letters.
TEST_F(MenuPicture, TheTitleStandsClearOfTheMenuBalls) {
    OpenMenu();
    test::RunFrames(3);
    Grab("main_menu_title");
    const eng::Rect label =
        eng::World::Instance().Find("UI_Control/MainMenu/Title")->GetComponent<eng::UiText>()->ScreenRect();
    int x0 = 800, y0 = 480, x1 = 0, y1 = 0;  // the letters' box
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.yMax()); ++y)
        for (int x = std::max(0, static_cast<int>(label.x)); x < std::min(800, static_cast<int>(label.xMax())); ++x)
            if (Lit(x, y, x + 1, y + 1)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_LT(x0, x1);
    // A ball's yellow-green, lit or in shade; the sky is blue, the letters white.
    const auto ball = [&](int x, int y) {
        const glm::ivec3 c = At(x, y);
        return c.g > 90 && c.r > c.b + 40 && c.g > c.b + 60;
    };
    int anyBall = 0, onTitle = 0;
    const int margin = 10;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) {
            if (!ball(x, y)) continue;
            ++anyBall;
            onTitle += x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin ? 1 : 0;
        }
    EXPECT_GT(anyBall, 1000) << "the balls are drawn";
    EXPECT_EQ(onTitle, 0);
}

// The opponent picker: the card in front stands in the highlight frame, with
// the arrows in the gaps on both sides, clear of the cards.
TEST_F(MenuPicture, OpponentPickerFramesTheCardInFrontBetweenTheArrows) {
    GameData::saveHasChoosePlayer(1);
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/QuickPlay"));
    test::RunSeconds(2.8);
    ASSERT_TRUE(Tap("UI_Control/SelectPlayerCreator/SelectPlayer/Right"));
    test::RunFrames(2);
    Grab("opponent_picker");
    const glm::ivec3 highlight{250, 215, 80};
    EXPECT_TRUE(Near(At(400 - 105, 240), highlight, 20)) << "left edge of the frame";
    EXPECT_TRUE(Near(At(400 + 105, 240), highlight, 20)) << "right edge of the frame";
    EXPECT_TRUE(Near(At(400, 240 + 155), highlight, 20)) << "top edge of the frame";
    const glm::ivec3 accent{245, 140, 31};
    EXPECT_TRUE(Near(At(400 - 140, 240 - 40), accent)) << "the left arrow";
    EXPECT_TRUE(Near(At(400 + 140, 240 - 40), accent)) << "the right arrow";
    // Between an arrow and the side card: neither arrow nor frame.
    EXPECT_FALSE(Near(At(400 + 175, 240), accent, 40));
    EXPECT_FALSE(Near(At(400 + 175, 240), highlight, 40));
}

// The player picker's highlighted card: a gold frame round a dark face, so
// its white name can be read.
TEST_F(MenuPicture, PlayerPickerHighlightKeepsTheNameReadable) {
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/QuickPlay"));
    test::RunSeconds(2.8);
    const std::string card = "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/PlayerList/Items/Card0";
    eng::GameObject* o = eng::World::Instance().Find(card);
    eng::GameObject* name = eng::World::Instance().Find(card + "/Name");
    ASSERT_TRUE(o && name);
    test::RunFrames(1);
    Grab("player_picker");
    const eng::Rect r = o->GetComponent<eng::UiGraphic>()->ScreenRect();
    const eng::Rect n = name->GetComponent<eng::UiText>()->ScreenRect();
    const int cy = static_cast<int>(r.y + r.height * 0.5f);
    EXPECT_TRUE(Near(At(static_cast<int>(r.x) + 1, cy), {250, 215, 80}, 25)) << "the gold frame";
    const glm::ivec3 face = At(static_cast<int>(r.x) + 8, cy);  // inside the frame, beside the portrait
    EXPECT_LT(face.r + face.g + face.b, 200) << "a dark face behind the name";
    EXPECT_GT(Lit(static_cast<int>(n.x), static_cast<int>(n.y), static_cast<int>(n.xMax()), static_cast<int>(n.yMax())),
              15)
        << "the white name";
}

// The World Tour list: each card shows its own court (a clay court red, a
// grass court green, a hard court in its scheme) with white lines, the cup of
// its kind, gold where it was won, and the labelled entry fee.
TEST_F(MenuPicture, TourListCardsShowTheirCourtCupAndFee) {
    GameData::saveHasChoosePlayer(1);
    RankingData::PerTournament open{};
    open.fill(-1);
    GameData::SaveWorldTourLock(open);
    GameData::saveWorldTourMode(4);  // the window shows tournaments 4 to 7
    GameData::saveWorldTourWinChampion(5);
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/WorldTour"));
    test::RunSeconds(2.8);
    Grab("tour_list");
    const std::string cards = "UI_Control/SetCreator/ChooseSet/ChooseSetList/Set";
    const auto rectOf = [&](int card, const char* part) {
        eng::GameObject* o = eng::World::Instance().Find(cards + std::to_string(card) + "/" + part);
        return o ? o->GetComponent<eng::UiGraphic>()->ScreenRect() : eng::Rect{};
    };
    const auto middle = [&](const eng::Rect& r, float up) {
        return At(static_cast<int>(r.x + r.width * 0.5f), static_cast<int>(r.y + r.height * up));
    };
    const auto lit = [&](const eng::Rect& r) {
        return Lit(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.xMax()), static_cast<int>(r.yMax()));
    };
    for (int card = 4; card <= 7; ++card) {
        const eng::Rect ground = rectOf(card, "Ground");
        ASSERT_GT(ground.width, 0.f) << card;
        // The court inside its lines, between the service line and the net.
        const glm::ivec3 court = At(static_cast<int>(ground.x + ground.width * 0.4f),
                                    static_cast<int>(ground.y + ground.height * 0.6f));
        if (card == 7)
            EXPECT_GT(court.g, court.r + 40) << "the grass court";
        else
            EXPECT_TRUE(court.r > 150 && court.g < 120 && court.b < 90) << "the clay court of card " << card;
        EXPECT_GT(lit(ground), 200) << "white lines on card " << card;
        // The cup's bowl: gold on the won tournament, silver elsewhere.
        const glm::ivec3 cup = middle(rectOf(card, "Cup"), 0.62f);
        if (card == 5)
            EXPECT_GT(cup.r, cup.b + 100) << "the won cup";
        else
            EXPECT_TRUE(cup.r > 120 && std::abs(cup.r - cup.b) < 40) << "the silver cup of card " << card;
        EXPECT_GT(lit(rectOf(card, "PrizeCostName")), 20) << "the fee's label on card " << card;
    }
}

// The round screen of an entered tournament: its cup, and the entry fee
// labelled beside the coin icon until it is paid.
TEST_F(MenuPicture, RoundScreenShowsTheCupAndTheLabelledFee) {
    GameData::saveHasChoosePlayer(1);
    GameData::saveChooseWhichPlayer(12);
    OpenMenu();
    test::RunFrames(1);
    ASSERT_TRUE(Tap("UI_Control/MainMenu/WorldTour"));
    test::RunSeconds(2.8);
    ASSERT_TRUE(Tap("UI_Control/SetCreator/ChooseSet/Next"));
    test::RunFrames(2);
    Grab("round_screen");
    const std::string info = "UI_Control/WorldTour/TourInfo/";
    const auto rectOf = [&](const std::string& part) {
        eng::GameObject* o = eng::World::Instance().Find(info + part);
        return o ? o->GetComponent<eng::UiGraphic>()->ScreenRect() : eng::Rect{};
    };
    const eng::Rect cup = rectOf("Cup");
    ASSERT_GT(cup.width, 0.f);
    const glm::ivec3 bowl = At(static_cast<int>(cup.x + cup.width * 0.5f), static_cast<int>(cup.y + cup.height * 0.62f));
    EXPECT_TRUE(bowl.r > 120 && std::abs(bowl.r - bowl.b) < 40) << "the silver cup of a 1000 event";
    const eng::Rect icon = rectOf("CoinIcon");
    EXPECT_TRUE(Near(At(static_cast<int>(icon.x + icon.width * 0.5f), static_cast<int>(icon.y + icon.height * 0.5f)),
                     {250, 215, 80}, 25))
        << "the fee's coin icon";
    for (const char* label : {"PrizeName", "CostCoinName", "Prize", "CostCoin"}) {
        const eng::Rect r = rectOf(label);
        EXPECT_GT(Lit(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.xMax()), static_cast<int>(r.yMax())),
                  20)
            << label;
    }
}

// The tumbling balls' picture covers the screen, but only the parts of it
// round the balls are drawn: as they fly, every texel of theirs lies in the
// area their camera notes, and that area is a small part of the screen.
TEST_F(MenuPicture, TheBallPictureIsDrawnOnlyRoundTheBalls) {
    OpenMenu();
    test::RunFrames(2);
    eng::GameObject* eye = eng::World::Instance().Find("UI_Control/MainMenu/BallStage/BallCamera");
    ASSERT_NE(eye, nullptr);
    const std::shared_ptr<eng::RenderTarget> target = eye->GetComponent<eng::Camera>()->targetTexture;
    ASSERT_NE(target, nullptr);
    const int w = target->width(), h = target->height();
    std::vector<uint8_t> texels;
    for (int frame = 0; frame < 6; ++frame) {
        test::RunSeconds(0.5);
        const eng::CoveredArea& area = target->texture()->drawnArea();
        ASSERT_FALSE(area.whole());
        int covered = 0;
        for (int i = 0; i < area.count(); ++i)
            covered += (area.box(i).x1 - area.box(i).x0) * (area.box(i).y1 - area.box(i).y0);
        EXPECT_LT(covered, w * h / 6) << "frame " << frame;
        ASSERT_TRUE(target->ReadPixels(texels));
        int drawn = 0, outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &texels[(static_cast<size_t>(y) * w + x) * 4];
                if (!(p[0] | p[1] | p[2] | p[3])) continue;
                ++drawn;
                bool inside = false;
                for (int i = 0; i < area.count(); ++i) {
                    const eng::CoveredArea::Box& b = area.box(i);
                    inside |= x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                }
                outside += inside ? 0 : 1;
            }
        EXPECT_GT(drawn, 3000) << "frame " << frame;
        EXPECT_EQ(outside, 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace game
