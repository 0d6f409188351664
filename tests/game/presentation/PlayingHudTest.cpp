/*
 * Exercises the in-match HUD on its own: captions with their voices, the score board, the serve
 * marker, the hit timing hints and the speed and break point banners. Tests set the static match
 * values, call a Show method and read the texts and images at once. They then run frames to see
 * when things fade or disappear, measured in scaled game time. The base fixture records each sound
 * with its time, which lets the voices be compared with the moment the caption appeared.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PresentationFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/physics/TennisScript.h"
#include "game/players/AIPlayerInfo.h"
#include "game/presentation/Playing_UI.h"

namespace game {
namespace {

using test::PresentationFixture;

class PlayingHud : public PresentationFixture {
protected:
    // The order matters: the base registers the resources that Instantiate needs, and
    // instantiating the layout sets uiPlayingInstance. Show comes after the first frame, so each
    // test begins with a visible HUD and no transients.
    void SetUp() override {
        PresentationFixture::SetUp();
        eng::Resources::Instantiate(PlayingHudLayout::kPath);
        hud = Playing_UI::uiPlayingInstance;
        ASSERT_NE(hud, nullptr);
        test::RunFrames(1);  // the first frame finds the animator and hides the transients
        hud->Show(nullptr);
    }
    // Needs both conditions, as an element can vanish by its own enabled flag or through an
    // inactive parent, which is how Hide works.
    static bool Drawn(const eng::Component* c) { return c->enabled() && c->gameObject().activeInHierarchy(); }

    Playing_UI* hud = nullptr;
};

// One caption with the match state it is built from. The state is a Playing_UI constant, the
// scores are raw point counts and an empty voice list demands silence.
struct CaptionCase {
    const char* name;
    int state;
    int player, ai;
    bool tieBreak;
    int server;
    const char* caption;
    // The voices, each with its delay after the caption.
    std::vector<std::pair<AudioName, double>> voices;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class Caption : public PlayingHud, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, TextAndVoices) {
    const CaptionCase& c = GetParam();
    GameInning::player_scores = c.player;
    GameInning::AI_player_scores = c.ai;
    GameRule::isSetDetermineVictory = c.tieBreak;
    GameRule::serve_player = c.server;
    // Taken before the caption is requested, so the delays include no frame that runs later.
    const double shownAt = eng::Time::time();
    hud->ShowMiddle(c.state);
    EXPECT_EQ(hud->BigScoresShow->text, c.caption);
    // Runs past the longest expected delay of 1.0 s, so a surplus voice would be recorded and fail
    // the count below.
    RunUntil(shownAt, 1.4);
    ASSERT_EQ(sounds.size(), c.voices.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].first, c.voices[i].first) << i;
        // Sounds can start only on a frame, so the time may be off by up to one and a half frames
        // of a sixtieth of a second.
        EXPECT_NEAR(sounds[i].second - shownAt, c.voices[i].second, 1.5 / 60) << i;
    }
}

// Point counts 0 to 3 read 0, 15, 30 and 40. The player's score comes first even when the opponent
// serves, as in LoveFifteen. The second voice waits 0.8 s after "0" but 1.0 s after the others.
// For an advantage it names the leader's role: 3-4 with the opponent serving gives Server, with
// the player serving Receiver. When neither leads, the answer is Receiver. In a tie-break the
// counts are shown as they are, without voices.
INSTANTIATE_TEST_SUITE_P(
    Hud, Caption,
    testing::Values(
        CaptionCase{"ThirtyAll", Playing_UI::SCORES, 2, 2, false, GameRule::PLAYER, "30 - 30",
                    {{AudioName::Scores30, 0.0}, {AudioName::All, 1.0}}},
        CaptionCase{"LoveFifteen", Playing_UI::SCORES, 0, 1, false, GameRule::AI_PLAYER, "0 - 15",
                    {{AudioName::Scores0, 0.0}, {AudioName::Scores15, 0.8}}},
        CaptionCase{"FortyLove", Playing_UI::SCORES, 3, 0, false, GameRule::PLAYER, "40 - 0",
                    {{AudioName::Scores40, 0.0}, {AudioName::Scores0, 1.0}}},
        CaptionCase{"AdvantageOpponentServing", Playing_UI::ADVANTAGE, 3, 4, false, GameRule::AI_PLAYER, "40-AD",
                    {{AudioName::Advatange, 0.0}, {AudioName::Server, 1.0}}},
        CaptionCase{"AdvantageOpponentReceiving", Playing_UI::ADVANTAGE, 3, 4, false, GameRule::PLAYER, "40-AD",
                    {{AudioName::Advatange, 0.0}, {AudioName::Receiver, 1.0}}},
        CaptionCase{"AdvantagePlayerServing", Playing_UI::ADVANTAGE, 4, 3, false, GameRule::PLAYER, "AD-40",
                    {{AudioName::Advatange, 0.0}, {AudioName::Server, 1.0}}},
        CaptionCase{"AdvantageNeither", Playing_UI::ADVANTAGE, 3, 3, false, GameRule::PLAYER, "Advantage",
                    {{AudioName::Advatange, 0.0}, {AudioName::Receiver, 1.0}}},
        CaptionCase{"TieBreakCountsQuietly", Playing_UI::SCORES, 5, 3, true, GameRule::PLAYER, "5 - 3", {}},
        CaptionCase{"Ace", Playing_UI::ACE, 1, 0, false, GameRule::PLAYER, "ACE", {}},
        CaptionCase{"DoubleFault", Playing_UI::DOUBLE, 0, 1, false, GameRule::PLAYER, "Double Fault",
                    {{AudioName::Double, 0.0}}},
        CaptionCase{"Fault", Playing_UI::FAULT, 0, 0, false, GameRule::PLAYER, "Fault", {{AudioName::Fault, 0.0}}},
        CaptionCase{"Deuce", Playing_UI::DEUCE, 3, 3, false, GameRule::PLAYER, "Deuce", {{AudioName::Deuce, 0.0}}},
        CaptionCase{"Out", Playing_UI::OUT, 0, 0, false, GameRule::PLAYER, "Out", {}},
        CaptionCase{"TieBreak", Playing_UI::TIEBREAK, 0, 0, false, GameRule::PLAYER, "Tie Break", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayingHud, SetCaptionCountsTheSetsPlayed) {
    hud->ShowMiddle(Playing_UI::SET);
    EXPECT_EQ(hud->BigScoresShow->text, "SET 1");
    // The caption counts finished sets plus the one about to start: 1 + 1 + 1 gives "SET 3".
    GameInning::PlayerWinBigInningNum = GameInning::AIPlayerWinBigInningNum = 1;
    hud->ShowMiddle(Playing_UI::SET);
    EXPECT_EQ(hud->BigScoresShow->text, "SET 3");
}

TEST_F(PlayingHud, EmptyCaptionShowsThePreviousTextAgainAndGoesAfterItsTime) {
    hud->ShowMiddle(Playing_UI::OUT);
    RunUntil(eng::Time::time(), 2.0);
    // The first caption must be gone here, otherwise its text below would not show that the empty
    // state brought it back.
    ASSERT_FALSE(Drawn(hud->BigScoresShow));
    const double shownAt = eng::Time::time();
    hud->ShowMiddle(Playing_UI::NULL_STATE);
    EXPECT_EQ(hud->BigScoresShow->text, "Out");
    EXPECT_TRUE(Drawn(hud->BigScoresShow));
    EXPECT_TRUE(Drawn(hud->BigScoreBackGround));
    // The two checks at 1.4 and 1.55 s enclose the caption's lifetime and leave room for the fade
    // and for whole frames.
    RunUntil(shownAt, 1.4);
    EXPECT_TRUE(Drawn(hud->BigScoresShow));
    EXPECT_GT(hud->BigScoresShow->color.a, 0.f);  // fading
    RunUntil(shownAt, 1.55);
    EXPECT_FALSE(Drawn(hud->BigScoresShow));
    EXPECT_FALSE(Drawn(hud->BigScoreBackGround));
}

// The board keeps the old score while the caption is up and takes over the new one, 1 point as
// "15", when it goes. The state variable still names the last caption afterwards.
TEST_F(PlayingHud, ScoreCaptionRefreshesTheBoardWhenItGoes) {
    GameInning::player_scores = 1;
    hud->ShowMiddle(Playing_UI::SCORES);
    EXPECT_EQ(hud->playerScores->text, "0");
    RunUntil(eng::Time::time(), 1.6);
    EXPECT_EQ(hud->playerScores->text, "15");
    EXPECT_EQ(Playing_UI::middle_GUI_state, Playing_UI::SCORES);
}

TEST_F(PlayingHud, BoardShowsTheOpponentAndTheScore) {
    // -1 makes the opponent's name come from the girls' table, at the dress number saved on the
    // next line.
    GameData::saveIsBoyPlaying(-1);
    GameData::saveCurrentAIDressNumber(7);
    GameInning::PlayerWinBigInningNum = 1;
    GameInning::AIPlayerWinSmallInningNum = 4;
    GameInning::player_scores = 3;
    GameInning::AI_player_scores = 4;
    hud->ShowVSscores();
    EXPECT_EQ(hud->AIName->text, AIPlayerInfo::AI_Girl_Name[7]);
    EXPECT_EQ(hud->playerWinBigInningNum->text, "1");
    EXPECT_EQ(hud->AIWinSmallInningNum->text, "4");
    EXPECT_EQ(hud->playerScores->text, "40");
    EXPECT_EQ(hud->AIScores->text, "AD");
    // From here the same fields hold plain counts, so 5 stays "5" instead of being looked up among
    // the tennis scores.
    GameRule::isSetDetermineVictory = true;
    GameInning::player_scores = 5;
    GameInning::AI_player_scores = 3;
    hud->ShowVSscores();
    EXPECT_EQ(hud->playerScores->text, "5");
    EXPECT_EQ(hud->AIScores->text, "3");
}

// Tries both servers in turn, so the marker has to move between the two places and cannot pass by
// staying where it was.
TEST_F(PlayingHud, ServerMarkerSitsAtTheServersPlace) {
    GameRule::serve_player = GameRule::AI_PLAYER;
    hud->ChangeServeGUIPlace();
    EXPECT_EQ(hud->ServeUI->transform().position(), hud->AIServeGUIplace->position());
    GameRule::serve_player = GameRule::PLAYER;
    hud->ChangeServeGUIPlace();
    EXPECT_EQ(hud->ServeUI->transform().position(), hud->PlayerServeGUIplace->position());
}

TEST_F(PlayingHud, LateThenGoodHitTiming) {
    Playing_UI::hit_occasion = Playing_UI::LATE;
    hud->ShowHitOccasion();
    EXPECT_TRUE(Drawn(hud->late));
    RunUntil(eng::Time::time(), 0.5);
    Playing_UI::hit_occasion = Playing_UI::GOOD;
    const double second = eng::Time::time();
    hud->ShowHitOccasion();
    // A new hint replaces the old one at once, although only half a second of the first has
    // passed.
    EXPECT_FALSE(Drawn(hud->late));
    EXPECT_TRUE(Drawn(hud->good));
    EXPECT_FLOAT_EQ(hud->good->color.a, 0.f);
    test::RunFrames(12);
    EXPECT_GT(hud->good->color.a, 0.f);  // fading in
    // Measured from the second hint. A timer left over from the first would remove this one about
    // half a second too early.
    RunUntil(second, 1.05);
    EXPECT_TRUE(Drawn(hud->good));
    RunUntil(second, 1.12);
    EXPECT_FALSE(Drawn(hud->good));
    EXPECT_FALSE(Drawn(hud->late));
    EXPECT_FALSE(Drawn(hud->early));
}

TEST_F(PlayingHud, SpeedAndBreakPointBannersShareTheirPlace) {
    TennisScript::currentTennisSpeed = 123.44f;
    hud->ShowTennisSpeed();
    EXPECT_EQ(hud->tennisSpeed->text, "123.4km/h");
    EXPECT_TRUE(Drawn(hud->SpeedUI));
    // The banners exclude each other in both directions: opening one hides the other's background
    // and text.
    hud->ShowBreakPoint(Playing_UI::TWO_SET_POINT);
    EXPECT_EQ(hud->BreakPoint->text, "2 set points");
    EXPECT_TRUE(Drawn(hud->BreakPointTexture));
    EXPECT_FALSE(Drawn(hud->SpeedUI));
    EXPECT_FALSE(Drawn(hud->tennisSpeed));
    hud->ShowTennisSpeed();
    EXPECT_FALSE(Drawn(hud->BreakPoint));
    EXPECT_TRUE(Drawn(hud->tennisSpeed));
}

// Unusable values fall back to something readable: a speed that is not a number becomes 0.0, and a
// score with no tennis name is printed as its count, on the board and in the caption alike.
TEST_F(PlayingHud, DamagedNumbersStillShowSomething) {
    TennisScript::currentTennisSpeed = std::numeric_limits<float>::quiet_NaN();
    hud->ShowTennisSpeed();
    EXPECT_EQ(hud->tennisSpeed->text, "0.0km/h");
    GameInning::player_scores = 6;  // past "AD" outside a tie-break
    hud->ShowVSscores();
    EXPECT_EQ(hud->playerScores->text, "6");
    hud->ShowMiddle(Playing_UI::SCORES);
    EXPECT_EQ(hud->BigScoresShow->text, "6 - 0");
}

TEST_F(PlayingHud, DestroyedHudLeavesNoReferences) {
    // Makes sure the animator had been found, so the null expected at the end is a real change.
    // The hud pointer must not be used once the object is destroyed.
    ASSERT_NE(Playing_UI::uiAnimaitionController, nullptr);
    eng::Destroy(&hud->gameObject());
    test::RunFrames(1);
    EXPECT_EQ(Playing_UI::uiPlayingInstance, nullptr);
    EXPECT_EQ(Playing_UI::uiAnimaitionController, nullptr);
}

// The order of the rows counts: the last one passes 6 and expects the text left by the row before
// it.
TEST_F(PlayingHud, BreakPointTexts) {
    const std::pair<int, const char*> cases[] = {
        {Playing_UI::ONE_BREAK_POINT, "break point"}, {Playing_UI::TWO_BREAK_POINT, "2 break points"},
        {Playing_UI::ONE_SET_POINT, "set point"},     {Playing_UI::TWO_SET_POINT, "2 set points"},
        {Playing_UI::ONE_MATCH_POINT, "match point"}, {Playing_UI::TWO_MATCH_POINT, "2 match points"},
        {6, "2 match points"},  // an unknown value leaves the text
    };
    for (auto [value, text] : cases) {
        hud->ShowBreakPoint(value);
        EXPECT_EQ(hud->BreakPoint->text, text) << value;
    }
}

TEST_F(PlayingHud, TopspinImageStaysItsTime) {
    const double shownAt = eng::Time::time();
    hud->ShowBackspinOrTopspin(true);
    EXPECT_TRUE(Drawn(hud->Topspin));
    // Still there at 2.05 s and gone by 2.12 s, which allows a few frames around the end.
    RunUntil(shownAt, 2.05);
    EXPECT_TRUE(Drawn(hud->Topspin));
    RunUntil(shownAt, 2.12);
    EXPECT_FALSE(Drawn(hud->Topspin));
}

// Hiding switches off the drawn parts but leaves the HUD's own object active, so its updates go
// on. Showing it again must not bring back a caption or speed from before.
TEST_F(PlayingHud, HiddenHudKeepsRunningAndShowClearsTransients) {
    hud->ShowMiddle(Playing_UI::ACE);
    hud->ShowTennisSpeed();
    hud->Hide();
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_FALSE(hud->BigScoresShow->gameObject().activeInHierarchy());
    hud->Show(nullptr);
    EXPECT_FALSE(Drawn(hud->BigScoresShow));
    EXPECT_FALSE(Drawn(hud->tennisSpeed));
}

}  // namespace
}  // namespace game
