#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/SelectPlayerItem.h"
#include "game/menus/SelectPlayerItemList.h"
#include "game/menus/UI_ChoosePlayer.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/players/AIPlayerInfo.h"

namespace game {
namespace {

class OpponentStrip : public testing::TestWithParam<int> {};

// Every identity but the player's, each once.
TEST_P(OpponentStrip, OffersEveryoneButThePlayer) {
    GameData::saveChooseWhichPlayer(GetParam());
    eng::GameObject* o = eng::GameObject::Create("List");
    auto* list = o->AddComponent<SelectPlayerItemList>();
    list->RandAI();
    const std::set<int> offered(SelectPlayerItemList::AI_rand.begin(), SelectPlayerItemList::AI_rand.end());
    EXPECT_EQ(offered.size(), 31u);
    EXPECT_FALSE(offered.count(GetParam()));
    EXPECT_TRUE(*offered.begin() >= 0 && *offered.rbegin() <= 31);
}

INSTANTIATE_TEST_SUITE_P(Players, OpponentStrip, testing::Values(0, 17, 30, 31));

struct StrengthCase {
    int identity;
    const char* first;  // the first line of the card's ratings
};

class OpponentCardStrength : public testing::TestWithParam<StrengthCase> {};

// The card words the opponent's strength order apart from the ranking place
// that the round screen calls "Rank:".
TEST_P(OpponentCardStrength, NamesTheStrengthOrder) {
    eng::GameObject* grid = eng::GameObject::Create("Grid");
    SelectPlayerItem* card = SelectPlayerItem::Build(grid, 0, {0.f, 0.f});
    card->SetPlayer(GetParam().identity, true);
    const std::string& text = card->ratings->text;
    EXPECT_EQ(text.substr(0, text.find('\n')), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Places, OpponentCardStrength,
                         testing::Values(StrengthCase{0, "Strongest player"}, StrengthCase{1, "2nd strongest"},
                                         StrengthCase{2, "3rd strongest"}, StrengthCase{3, "4th strongest"},
                                         StrengthCase{10, "11th strongest"}, StrengthCase{11, "12th strongest"},
                                         StrengthCase{12, "13th strongest"}, StrengthCase{20, "21st strongest"},
                                         StrengthCase{22, "23rd strongest"}, StrengthCase{31, "32nd strongest"}));

using Pickers = test::MenuTapDriver;

// The opponent picker from the main menu's Quick Play, a player chosen.
class OpponentPicker : public test::MenuTapDriver {
protected:
    const std::string picker = "UI_Control/SelectPlayerCreator/SelectPlayer/";
    const std::string strip = picker + "PlayerItemList/";

    void SetUp() override {
        MenuTapDriver::SetUp();
        GameData::saveHasChoosePlayer(1);
        OpenMenu();
        test::RunFrames(1);
        Tap("UI_Control/MainMenu/QuickPlay");
        test::RunSeconds(2.8);
    }
    static eng::Rect RectOf(const std::string& path) {
        eng::GameObject* o = eng::World::Instance().Find(path);
        auto* g = o ? o->GetComponent<eng::UiGraphic>() : nullptr;
        return g ? g->ScreenRect() : eng::Rect{};
    }
    static bool Overlap(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
    // The card whose centre stands at the middle of the screen.
    int CardInFront() const {
        for (int i = 0; i < SelectPlayerItemList::kCards; ++i) {
            const eng::Rect r = RectOf(strip + "Grid/Card" + std::to_string(i));
            if (std::abs(r.x + r.width * 0.5f - 400.f) < 1.f) return i;
        }
        return -1;
    }
    void Press(const std::string& arrow, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(Tap(picker + arrow));
            test::RunFrames(1);
        }
    }
};

// ">" brings the card on the right to the front and "<" the one on the left;
// the strip stops at both ends, and Next takes the card in front.
TEST_F(OpponentPicker, ArrowsMoveTheWayTheyPointAndStopAtTheEnds) {
    Press("Left", 1);
    EXPECT_EQ(SelectPlayerItemList::currentLeftNumber, 0);
    EXPECT_EQ(CardInFront(), 0);
    Press("Right", 1);
    EXPECT_EQ(SelectPlayerItemList::currentLeftNumber, 1);
    EXPECT_EQ(CardInFront(), 1);
    Press("Left", 1);
    EXPECT_EQ(CardInFront(), 0);
    Press("Right", 35);
    EXPECT_EQ(SelectPlayerItemList::currentLeftNumber, 30);
    EXPECT_EQ(CardInFront(), 30);
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_EQ(GameData::readCurrentAINumber(), SelectPlayerItemList::AI_rand[30]);
    EXPECT_TRUE(Shown("UI_Control/QuickPlay/SelectGround/Play"));
}

// Neither the arrows nor the player's badge cover a name or a picture of the
// cards in view, and the frame of the chosen card holds the card in front.
TEST_F(OpponentPicker, NothingCoversACardAndTheCardInFrontIsMarked) {
    Press("Right", 1);
    const eng::Rect chosen = RectOf(strip + "Chosen");
    const eng::Rect front = RectOf(strip + "Grid/Card1");
    EXPECT_TRUE(chosen.x < front.x && chosen.xMax() > front.xMax() && chosen.y < front.y &&
                chosen.yMax() > front.yMax());
    for (const char* cover : {"Left", "Right"}) {
        const eng::Rect arrow = RectOf(picker + cover);
        ASSERT_GT(arrow.width, 0.f);
        for (int card = 0; card < 3; ++card)
            EXPECT_FALSE(Overlap(arrow, RectOf(strip + "Grid/Card" + std::to_string(card))))
                << cover << " covers card " << card;
    }
    const eng::Rect badge = RectOf(strip + "YouPanel");
    for (int card = 0; card < 3; ++card)
        for (const char* part : {"/Name", "/Picture", ""})
            EXPECT_FALSE(Overlap(badge, RectOf(strip + "Grid/Card" + std::to_string(card) + part)))
                << "the badge covers card " << card << part;
}

// A saved female choice shows female names; Next without Female saves male.
TEST_F(Pickers, PlayerPickerShowsTheSavedGenderAndSavesTheFirstCard) {
    GameData::saveIsBoyPlaying(-1);
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/QuickPlay");
    test::RunSeconds(2.8);
    const std::string picker = "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/";
    eng::GameObject* name = eng::World::Instance().Find(picker + "PlayerList/Items/Card0/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<eng::UiText>()->text, AIPlayerInfo::AI_Girl_Name[UI_ChoosePlayerList::AI_rand[0]]);
    const int first = UI_ChoosePlayerList::AI_rand[0];
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_EQ(GameData::readChooseWhichPlayer(), first);
    EXPECT_TRUE(GameData::readIsBoyPlaying());
    EXPECT_TRUE(GameData::readHasChoosePlayer());
    test::RunFrames(2);
    EXPECT_EQ(UI_ChoosePlayer::instance, nullptr);  // the picker built on demand is gone again
}

TEST_F(Pickers, FemaleChoiceIsSaved) {
    OpenMenu();
    test::RunFrames(1);
    Tap("UI_Control/MainMenu/WorldTour");
    test::RunSeconds(2.8);
    const std::string picker = "UI_Control/ChoosePlayerCreator/ChoosePlayer(Clone)/";
    ASSERT_TRUE(Tap(picker + "Female"));
    ASSERT_TRUE(Tap(picker + "PlayerList/Items/Card9"));
    ASSERT_TRUE(Tap(picker + "Next"));
    EXPECT_FALSE(GameData::readIsBoyPlaying());
    EXPECT_EQ(GameData::readChooseWhichPlayer(), UI_ChoosePlayerList::AI_rand[9]);
    test::RunSeconds(0.5);
    EXPECT_TRUE(Shown("UI_Control/SetCreator/ChooseSet/Next"));  // the World Tour goes on to the list
}

}  // namespace
}  // namespace game
