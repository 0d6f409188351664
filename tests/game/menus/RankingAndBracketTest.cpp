/*
 * Tests two tournament screens, each built on a bare canvas without loading a scene. The ranking
 * tests write points, let GameData rank them and read the rows after Show. The bracket tests set
 * the mode, the round and the marker slot, then call MoveTennis for the marker's path or Show for
 * the line colours. Those inputs are static, so each bracket test sets the mode and round it
 * depends on before calling the screen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/RankingItem.h"
#include "game/menus/UI_ProcessShow.h"
#include "game/menus/UI_Ranking.h"
#include "game/menus/UI_TourInfoChangeTexture.h"

namespace game {
namespace {

class RankingTable : public testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::UiCanvas>();
        table = UI_Ranking::Build(canvas);
    }
    // Points that rank identity i at place order[i] (1-based).
    static void RankBy(const std::array<int, 32>& place) {
        // A reference to GameData's own scores: the loop edits them in place, and the save below
        // takes no argument.
        auto& scores = GameData::readAICurrentScores();
        // Place 1 gets (33 - 1) x 100 = 3200 points and place 32 gets 100. The places must be a
        // permutation of 1 to 32, or two identities would tie.
        for (int i = 0; i < 32; ++i) scores[i] = (33 - place[i]) * 100;
        GameData::saveAICurrentScores();
        GameData::ScoresSystemRanking();
    }
    UI_Ranking* table = nullptr;
};

TEST_F(RankingTable, PlayerRowSaysYouWithArrowsAgainstThePlacesBefore) {
    GameData::saveChooseWhichPlayer(20);
    std::array<int, 32> before{}, now{};
    for (int i = 0; i < 32; ++i) before[i] = now[i] = i + 1;
    RankBy(before);
    // Must stand between the two rankings: the arrows compare the new places with this snapshot.
    GameData::saveScoresRankingBefore();
    // Identity 4 moves from place 5 to 3; identities 2 and 3 drop one place each.
    now[4] = 3;
    now[2] = 4;
    now[3] = 5;
    RankBy(now);
    table->Show();
    // Rows are indexed by place minus one, so row 2 is identity 4 with 3000 points, up from place
    // 5, and row 3 is identity 2, down from place 3 to 4.
    EXPECT_EQ(table->rankingItemList[2]->arrow(), UI_Ranking::UP);
    EXPECT_EQ(table->rankingItemList[3]->arrow(), UI_Ranking::DOWN);
    EXPECT_EQ(table->rankingItemList[0]->arrow(), UI_Ranking::SAME);
    RankingItem* playerRow = table->rankingItemList[20];
    EXPECT_EQ(playerRow->name->text, "You");
    EXPECT_EQ(playerRow->Ranking->text, "21");
    EXPECT_TRUE(playerRow->backgroundPlayer->activeSelf());
    EXPECT_FALSE(playerRow->backgroundAI->activeSelf());
    EXPECT_FALSE(table->rankingItemList[0]->backgroundPlayer->activeSelf());
}

TEST_F(RankingTable, WithoutASnapshotNoRowMoves) {
    std::array<int, 32> places{};
    // Reverses the order: identity 31 comes first and identity 0 last. No identity stands at its
    // index plus one, so comparing with that order by default would put an arrow on every row.
    for (int i = 0; i < 32; ++i) places[i] = 32 - i;
    RankBy(places);
    table->Show();
    for (RankingItem* row : table->rankingItemList) EXPECT_EQ(row->arrow(), UI_Ranking::SAME);
}

class Bracket : public testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::UiCanvas>();
        show = UI_ProcessShow::Build(canvas);
    }
    // Judges a group by its first image alone, so guiRes must not be empty.
    bool Yellow(UI_TourInfoChangeTexture* group) const { return group->guiRes.front()->texture == show->line_yello; }
    UI_ProcessShow* show = nullptr;
};

TEST_F(Bracket, GrandSlamQuarterFinalMarkerPath) {
    GameRule::currentGameMode = GameRule::GRAND_SLIM;
    GameRule::GSCurrentMatch = 2;
    UI_ProcessShow::randNum = 13;
    show->MoveTennis();
    EXPECT_FLOAT_EQ(show->startMovePosition.x, 0.118f);
    EXPECT_FLOAT_EQ(show->startMovePosition.y, 0.467f);
    // The middle point shares its y with the end: the marker goes right to x = 0.1331 at y =
    // 0.467, down to 0.4535, then right to 0.15.
    EXPECT_FLOAT_EQ(show->secondMovePosition.x, 0.1331f);
    EXPECT_FLOAT_EQ(show->secondMovePosition.y, 0.4535f);
    EXPECT_FLOAT_EQ(show->endMovePosition.x, 0.15f);
    EXPECT_FLOAT_EQ(show->endMovePosition.y, 0.4535f);
    // The marker travels right, then down, then right to the end, and stops.
    show->runTriggle = true;
    // Update is called directly with steps of 1/60 s. The limit of 600 steps, 10 s of game time,
    // ends the loop even if the marker never arrives.
    for (int i = 0; i < 600 && show->runTriggle; ++i) {
        eng::Time::BeginFrame(1.f / 60.f);
        show->Update();
    }
    EXPECT_FALSE(show->runTriggle);
    EXPECT_NEAR(show->MarkerPosition().x, 0.15f, 1e-4f);
    EXPECT_NEAR(show->MarkerPosition().y, 0.4535f, 1e-4f);
}

TEST_F(Bracket, ThousandQuarterFinalColoursTheRoundsReached) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 2;
    show->Show();
    EXPECT_FALSE(show->firstHorizontal->activeSelf());
    // In round 2 the horizontal groups 1 and 2 and the vertical group 1 are yellow; the later ones
    // must keep their other texture.
    EXPECT_TRUE(Yellow(show->objectHorizontalBlack[1]));
    EXPECT_TRUE(Yellow(show->objectHorizontalBlack[2]));
    for (int h = 3; h <= 5; ++h) EXPECT_FALSE(Yellow(show->objectHorizontalBlack[h])) << h;
    EXPECT_TRUE(Yellow(show->objectverticalBlack[1]));
    for (int v = 2; v <= 4; ++v) EXPECT_FALSE(Yellow(show->objectverticalBlack[v])) << v;
}

TEST_F(Bracket, FirstRoundDrawsTheMarkerSlotAndHoldsStill) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 1;
    show->MoveTennis();
    EXPECT_FALSE(show->runTriggle);
    // The test sets no slot itself; 0 to 15 are the 16 slots of a 1000 event's first column.
    EXPECT_GE(UI_ProcessShow::randNum, 0);
    EXPECT_LE(UI_ProcessShow::randNum, 15);
    EXPECT_FLOAT_EQ(show->startMovePosition.x, 0.118f);
}

TEST_F(Bracket, GrandSlamSlotDoesNotOverrunAThousandColumn) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 2;
    // A slot that only the 32 places of a Grand Slam allow. It must come down to 15, the last one
    // here; clamping and taking it modulo 16 would both give that.
    UI_ProcessShow::randNum = 31;
    show->MoveTennis();
    EXPECT_FLOAT_EQ(show->startMovePosition.y, 0.242f);  // the last of the 16 slots
}

}  // namespace
}  // namespace game
