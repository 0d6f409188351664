/*
 * Drives the opponent's decisions: how strong it is, which stroke and serve it picks, where it
 * aims and when it misses on purpose. InitAICapacity turns a roster number and a ranking place
 * into table rows, speeds and decks of cards; the Get calls draw from such decks, and
 * DecideStrokeMiss keeps bucket counters. This state is static, so tests set the inputs, refill
 * the decks and only then draw. A fixed random source gives exact results, and a counting clock
 * serves checks that must hold over many draws.
 */
#include "game/players/AIPlayerDifficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GlobalDefine.h"
#include "game/match/TennisState.h"
#include "game/physics/ShotInputs.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "game/players/AIPlayerInfo.h"
#include "game/players/AIPlayerMove.h"
#include "game/players/Player.h"
#include "game/players/PlayerMove.h"

namespace game {
namespace {

using D = AIPlayerDifficulty;
using TS = TennisScript;

// Every draw returns the same raw value, so a deck draw takes index value % (count - 1).
class FixedSource : public eng::RandomSource {
public:
    explicit FixedSource(uint32_t value) : value_(value) {}
    // Ignoring the seed keeps the value fixed even when the generator is seeded again before a
    // draw.
    void Seed(uint32_t) override {}
    uint32_t Next() override { return value_; }

private:
    uint32_t value_;
};

class AIPlayerDifficultyTest : public testing::Test {
protected:
    // The random source and the clock are process-wide, so both are put back here; otherwise a
    // fixed draw would leak into the next test.
    void TearDown() override {
        eng::Random::ResetStatics();
        eng::TickClock::SetSource({});
    }
    static void UseFixedRandom(uint32_t value) { eng::Random::SetSource(std::make_unique<FixedSource>(value)); }
    // A clock that ticks on every read, so every re-seed gives a new sequence.
    static void UseCountingClock() {
        // The count lives in the lambda itself, so reads give 7919, 15838 and so on, and
        // installing a new clock starts over from 0.
        eng::TickClock::SetSource([n = int64_t{0}]() mutable { return n += 7919; });
    }
};

// A full deck of ten draws from indexes 0 to 8, so index 9 can't come up first. The threes sit at
// 7, 8 and 9, and only the raw values 7 and 8 reach one.
TEST_F(AIPlayerDifficultyTest, FullDeckNeverYieldsItsLastCardFirst) {
    D::AIDifficulty = 1;  // row 1 1 2 2 2 2 2 3 3 3
    int topspin = 0;
    for (uint32_t v = 0; v < 9; ++v) {
        UseFixedRandom(v);
        // Refilled before each draw, because with nine cards left the range would shrink to eight
        // and the raw value would pick a different index.
        D::SetHitMethodParameter();
        if (D::GetAIPlayerHitMethod(glm::vec3(0.f)) == TS::HIT_TOPSPIN) ++topspin;
        EXPECT_EQ(D::currentHitMethodArray.count, 9);
    }
    EXPECT_EQ(topspin, 2);  // 2 of the 9 reachable places, not 3 of 10
}

// With one card left, count - 1 is 0 and can't serve as a divisor, so the card at index 0 must
// come out whatever the raw value is. The count then stays at 0; the refill waits for the next
// draw.
TEST_F(AIPlayerDifficultyTest, LastCardOfADeckIsAlwaysDrawn) {
    D::AIDifficulty = 1;
    D::currentHitMethodArray = {{3, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1};
    UseFixedRandom(12345);
    EXPECT_EQ(D::GetAIPlayerHitMethod(glm::vec3(0.f)), TS::HIT_TOPSPIN);
    EXPECT_EQ(D::currentHitMethodArray.count, 0);
}

TEST_F(AIPlayerDifficultyTest, EmptyOrCorruptDeckIsRefilledBeforeTheDraw) {
    D::AIDifficulty = 10;
    // Usable counts run from 1 to 10. A count of 11 or 1000 would index past the ten cards, so it
    // is treated like an empty deck: back to 10, then one drawn, which leaves 9.
    for (int count : {0, -1, 11, 1000}) {
        D::currentHitMethodArray.count = count;
        UseCountingClock();
        int pattern = D::GetAIPlayerHitMethod(glm::vec3(0.f));
        EXPECT_TRUE(pattern == TS::HIT_BACKSPIN || pattern == TS::HIT_ZHENGPAI || pattern == TS::HIT_TOPSPIN);
        EXPECT_EQ(D::currentHitMethodArray.count, 9) << count;
    }
}

struct PlaceCase {
    int place;
    int difficulty;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << "place " << c.place; }
class DifficultyFromPlace : public testing::TestWithParam<PlaceCase> {};
// The difficulty is 10 - place / 3 with integer division, held to 1 to 10: place 14 gives 10 - 4 =
// 6, place 32 gives 0 and is raised to 1, and -40 gives 23 and is cut to 10. The deck is still
// full because nothing has been drawn yet.
TEST_P(DifficultyFromPlace, TenMinusAThirdOfThePlaceClamped) {
    D::InitAICapacity(0, true, GetParam().place);
    EXPECT_EQ(D::AIDifficulty, GetParam().difficulty);
    EXPECT_EQ(D::currentHitMethodArray.count, 10);
    EXPECT_EQ(D::currentHitMethodArray.cards, D::hitMethod[GetParam().difficulty - 1]);
}
INSTANTIATE_TEST_SUITE_P(Places, DifficultyFromPlace,
                         testing::Values(PlaceCase{0, 10}, PlaceCase{2, 10}, PlaceCase{3, 9}, PlaceCase{14, 6},
                                         PlaceCase{26, 2}, PlaceCase{27, 1}, PlaceCase{32, 1},
                                         // A corrupt saved ranking stays within the table.
                                         PlaceCase{-40, 10}, PlaceCase{1 << 30, 1}));

// Ratings pick table rows. The services checked here, 80, 85 and 90, land on rows 0, 2 and 5,
// which fits (service - 80) / 2 rounded down.
TEST_F(AIPlayerDifficultyTest, CapacitiesFromRatings) {
    // Man 24: service 85 -> row 2; man 29: service 80 -> row 0.
    D::InitAICapacity(24, true, 10);
    EXPECT_EQ(D::AI_serveTempMethod1, D::serveSourceMethod1[2]);
    EXPECT_EQ(D::AI_serveTempMethod2, D::serveSourceMethod2[2]);
    EXPECT_EQ(D::AI_serveOutOrNot, D::serveOutOrNot1[2]);
    D::InitAICapacity(29, true, 10);
    EXPECT_EQ(D::AI_serveTempMethod1, D::serveSourceMethod1[0]);

    // Net attack 50 (man 6) -> row 0 and the full bonus; 80 (man 7) -> row 9 and none.
    D::InitAICapacity(6, true, 10);
    EXPECT_EQ(D::AI_NetAttack, D::netHighStageForBlockAndVolley_store[0]);
    EXPECT_FLOAT_EQ(D::netAttackDegree, 1.5f);
    EXPECT_FLOAT_EQ(ShotInputs::netAttackDegree, 1.5f);
    D::InitAICapacity(7, true, 10);
    EXPECT_EQ(D::AI_NetAttack, D::netHighStageForBlockAndVolley_store[9]);
    EXPECT_FLOAT_EQ(D::netAttackDegree, 0.f);

    // Speed 99 (man 0) and 80 (man 31); the backward speed follows.
    D::InitAICapacity(0, true, 10);
    // Speed 99 gives (99 - 80) * 0.65 / 20 + 4.3 = 4.9175, and speed 80 gives the base of 4.3.
    EXPECT_NEAR(D::runSpeed, 4.9175f, 1e-5f);
    EXPECT_FLOAT_EQ(D::runBackSpeed, D::runSpeed);
    EXPECT_FLOAT_EQ(ShotInputs::AIRunSpeed, D::runSpeed);
    // Forehand 98 -> row 9, backhand 90 -> row 9 (man 0).
    EXPECT_EQ(D::currentForehandNum, 9);
    EXPECT_EQ(D::currentBackhandNum, 9);
    D::InitAICapacity(31, true, 10);
    EXPECT_NEAR(D::runSpeed, 4.3f, 1e-5f);
    // Index 26: forehand 60 -> row 0, backhand 50 -> row 0.
    D::InitAICapacity(26, false, 10);
    EXPECT_EQ(D::currentForehandNum, 0);
    EXPECT_EQ(D::currentBackhandNum, 0);
    EXPECT_EQ(D::AI_NetHighStage_Forehand, D::netHighStage_Forehand[0]);
    EXPECT_EQ(D::AI_NetHighStage_Backhand, D::netHighStage_Backhand[0]);
    // The women's roster: girl 0 has service 90 -> row 5.
    D::InitAICapacity(0, false, 10);
    EXPECT_EQ(D::AI_serveTempMethod1, D::serveSourceMethod1[5]);
    // A corrupt opponent number becomes opponent 0.
    D::InitAICapacity(77, true, 10);
    EXPECT_NEAR(D::runSpeed, 4.9175f, 1e-5f);
}

// Without arguments, the opponent comes from the saved data. Place 9 gives 10 - 9 / 3 = 7, and the
// saved -1 selects the women's speed table.
TEST_F(AIPlayerDifficultyTest, MatchStartReadsTheSavedOpponentAndRanking) {
    GameData::saveCurrentAIDressNumber(9);
    GameData::saveIsBoyPlaying(-1);
    // A fresh ranking places slot 9 at 9.
    D::InitAICapacity();
    EXPECT_EQ(D::AIDifficulty, 7);
    EXPECT_NEAR(D::runSpeed, (AIPlayerInfo::AI_Girl_Speed[9] - 80) * 0.65f / 20.f + 4.3f, 1e-5f);
}

// With every random draw at 0 each rally decision is a candidate miss.
struct MissSequence {
    float speed;
    std::vector<bool> misses;
};
void PrintTo(const MissSequence& c, std::ostream* os) { *os << c.speed << " m/s"; }
class StrokeMiss : public testing::TestWithParam<MissSequence> {};
// The order of the calls matters, since each decision updates the counters and the memory of the
// last miss that the next one reads.
TEST_P(StrokeMiss, BucketCountersAndAlternation) {
    eng::Random::SetSource(std::make_unique<FixedSource>(0));
    std::vector<bool> got;
    for (size_t i = 0; i < GetParam().misses.size(); ++i) got.push_back(D::DecideStrokeMiss(false, GetParam().speed));
    EXPECT_EQ(got, GetParam().misses);
    // This suite has no teardown that restores the source. The check above is non-fatal, so this
    // line runs even when it fails.
    eng::Random::ResetStatics();
}
INSTANTIATE_TEST_SUITE_P(
    Buckets, StrokeMiss,
    testing::Values(
        // The first decision in a bucket is kept, then every candidate misses,
        // but never twice in a row.
        MissSequence{43.f, {false, true, false, true, false}},
        MissSequence{10.f, {false, true, false, true}},
        // Above 43 m/s even the first decision misses.
        MissSequence{43.5f, {true, false, true, false}}));

TEST_F(AIPlayerDifficultyTest, NoMissRightAfterAMissEvenInTheNextPoint) {
    // Every chance reads 0.5: a candidate in the fastest bucket, and a second
    // miss in a streak is confirmed.
    UseFixedRandom(50);
    D::DecideStrokeMiss(false, 50.f);
    ASSERT_TRUE(D::lastOutState);
    // The per-point reset clears the streak counts only.
    D::notOutContinueCount_sum = D::outContinueCount_sum = 0;
    // lastOutState outlives the cleared counts and keeps this ball in; that in turn frees the next
    // decision to miss again.
    EXPECT_FALSE(D::DecideStrokeMiss(false, 50.f));
    EXPECT_TRUE(D::DecideStrokeMiss(false, 50.f));
}

// In a rally, a ball this fast could miss on the first decision, yet the first return is kept
// because returns have a bucket of their own. Two decisions with one miss give hitCount 2 and
// outCount 1, while the rally counters stay at 0.
TEST_F(AIPlayerDifficultyTest, ServeReturnUsesItsOwnBucket) {
    UseFixedRandom(0);
    EXPECT_FALSE(D::DecideStrokeMiss(true, 60.f));
    EXPECT_TRUE(D::DecideStrokeMiss(true, 60.f));
    EXPECT_EQ(D::serveReturnBucket.outCount, 1);
    EXPECT_EQ(D::serveReturnBucket.hitCount, 2);
    EXPECT_EQ(D::hitCount_sum, 0);
    for (const auto& b : D::rallyBuckets) EXPECT_EQ(b.hitCount, 0);
}

// Unlike the stroke deck, which is played down to 0, this one refills while a card is left: nine
// draws take it from 10 to 1, and the tenth refills it before drawing, leaving 9. The undrawn card
// may be the fault, so the nine draws are only bounded by one.
TEST_F(AIPlayerDifficultyTest, SecondServeFaultDeckRefillsWhenOneCardRemains) {
    GameRule::currentServeFailNum = 1;
    D::ResetServeParameter();
    UseCountingClock();
    int faults = 0;
    for (int i = 0; i < 9; ++i) faults += D::GetAIServeOutOrNot();
    EXPECT_EQ(D::serveOutOrNotTemp2.count, 1);
    EXPECT_LE(faults, 1);
    D::GetAIServeOutOrNot();
    EXPECT_EQ(D::serveOutOrNotTemp2.count, 9);
}

TEST_F(AIPlayerDifficultyTest, ServeKindComesFromTheDeckOfTheServe) {
    // Each source holds a single kind, so the result shows which deck was used whatever is drawn.
    // The fills must come before ResetServeParameter, which deals the decks from these arrays.
    D::AI_serveTempMethod1.fill(4);
    D::AI_serveTempMethod2.fill(1);
    D::ResetServeParameter();
    UseCountingClock();
    GameRule::currentServeFailNum = 0;
    EXPECT_EQ(D::GetAIServeHitMethod(), TS::HIT_FAQIU4);
    GameRule::currentServeFailNum = 1;
    EXPECT_EQ(D::GetAIServeHitMethod(), TS::HIT_FAQIU1);
    EXPECT_EQ(D::serveTempMethod1.count, 9);
    EXPECT_EQ(D::serveTempMethod2.count, 9);
}

// WithParamInterface is used because the base already derives from testing::Test; TestWithParam
// would bring in a second, ambiguous copy of it.
class ServePlace : public AIPlayerDifficultyTest, public testing::WithParamInterface<int> {};

TEST_P(ServePlace, FaultsLeaveTheBoxButNeverThreeInARow) {
    GameRule::serve_place = GetParam();
    GameRule::currentServeFailNum = 0;
    D::AI_serveOutOrNot.fill(true);  // every first serve would be a fault
    D::ResetServeParameter();
    UseCountingClock();
    std::vector<bool> faults;
    // Six serves reach the cap twice: although each card says fault, the third and sixth serve are
    // forced in, because two faults in a row is the limit.
    for (int i = 0; i < 6; ++i) {
        glm::vec3 p = D::GetAIPlayerServePlace();
        faults.push_back(TennisSpace::ifPlayerOrAIPlayerServeOut(p, GetParam()));
    }
    EXPECT_EQ(faults, (std::vector<bool>{true, true, false, true, true, false}));

    D::AI_serveOutOrNot.fill(false);
    D::ResetServeParameter();
    glm::vec3 d = GameRule::GetDestinationPoint();
    for (int i = 0; i < 20; ++i) {
        glm::vec3 p = D::GetAIPlayerServePlace();
        EXPECT_FALSE(TennisSpace::ifPlayerOrAIPlayerServeOut(p, GetParam())) << p.x << " " << p.z;
        // The aim is 0.3 short of the destination point: z grows from the net towards the player's
        // baseline, so a smaller z is nearer the net.
        EXPECT_FLOAT_EQ(p.z, d.z - 0.3f);
        EXPECT_EQ(D::continueOutTime, 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Places, ServePlace,
                         testing::Values(GameRule::SERVE_PLACE_1_RIGHT, GameRule::SERVE_PLACE_2_LEFT));

class OpponentShots : public AIPlayerDifficultyTest {
protected:
    // The figures have to exist before the shots are drawn, as these depend on where the player
    // stands. The height decks are dealt after InitAICapacity because it chooses their source
    // rows.
    void SetUp() override {
        GameLogic::player = eng::GameObject::Create("player");
        GameLogic::AIplayer = eng::GameObject::Create("AIplayer");
        GameLogic::AIplayer->transform.SetPosition({0.5f, 0.f, 2.f});
        D::InitAICapacity(5, true, 12);
        D::SetHitSideParameter();
        D::SetAIplayerPassNetHighDifficulity();
        UseCountingClock();
    }
    static void PlayerAtX(float x) { GameLogic::player->transform.SetPosition({x, 0.f, 24.f}); }
    // Uses the bare lines, without the margin of about 0.11 that the out calls allow. The right
    // side has the smaller x.
    static bool InSingles(const glm::vec3& p) {
        return p.x >= TennisSpace::rightSecondBottom.x && p.x <= TennisSpace::leftSecondBottom.x &&
               p.z >= TennisSpace::kNetZ && p.z <= TennisSpace::leftBottom.z;
    }
};

// Two separate conditions rule the slice out: a player standing wide, and a player in the middle
// whose current method is itself a slice.
TEST_F(OpponentShots, WidePlayerNeverDrawsASlice) {
    PlayerAtX(5.f);
    for (int i = 0; i < 200; ++i) EXPECT_NE(D::GetAIPlayerHitMethod(glm::vec3(0.f)), TS::HIT_BACKSPIN);
    Player::currentMethod = TS::HIT_BACKSPIN;
    PlayerAtX(0.5f);
    for (int i = 0; i < 200; ++i) EXPECT_NE(D::GetAIPlayerHitMethod(glm::vec3(0.f)), TS::HIT_BACKSPIN);
}

TEST_F(OpponentShots, ServeReturnIsFlatIntoTheReturnBoxes) {
    TennisState::currentState = TennisState::TENNIS_STATE_PLAYER_HAS_SERVE;
    PlayerAtX(0.5f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(D::GetAIPlayerHitMethod(glm::vec3(0.f)), TS::HIT_ZHENGPAI);
        glm::vec3 p = D::GetAIPlayerLandPositionDepandHitMethod(TS::HIT_ZHENGPAI, glm::vec3(0.f, 0.f, 30.f));
        if (!InSingles(p)) continue;  // a planned miss
        // The box corners are 2D vectors whose y holds the court's z; 1e-4 absorbs rounding.
        EXPECT_GE(p.z, TennisSpace::forHitPlayerServeTop2.y - 1e-4f);
        EXPECT_LE(p.z, TennisSpace::forHitPlayerServeBottom2.y + 1e-4f);
        EXPECT_GE(p.x, TennisSpace::forHitPlayerServeTop4.x - 1e-4f);
        EXPECT_LE(p.x, TennisSpace::forHitPlayerServeBottom2.x + 1e-4f);
    }
}

TEST_F(OpponentShots, RallyTargetsLandInOrAreMissesNeverTwiceInARow) {
    bool lastMissed = false;
    int misses = 0;
    for (int i = 0; i < 400; ++i) {
        PlayerAtX(i % 3 == 0 ? 4.5f : 0.2f);
        int method = i % 2 ? TS::HIT_TOPSPIN : TS::HIT_ZHENGPAI;
        glm::vec3 p = D::GetAIPlayerLandPositionDepandHitMethod(method, glm::vec3(0.f, 5.f, 20.f + i % 30));
        bool missed = !InSingles(p);
        EXPECT_FALSE(missed && lastMissed) << i;
        EXPECT_EQ(p.y, 0.f);
        if (!missed) {
            // Topspin is aimed 0.5 deeper, so both z bounds shift by that amount.
            float extra = method == TS::HIT_TOPSPIN ? 0.5f : 0.f;
            EXPECT_GE(p.z, TennisSpace::leftTop4.y + extra - 1e-4f);
            EXPECT_LE(p.z, TennisSpace::rightButtom4.y + extra + 1e-4f);
        }
        misses += missed;
        lastMissed = missed;
    }
    // Without at least one miss, the check against two in a row would pass without testing
    // anything.
    EXPECT_GT(misses, 0);
}

// A player standing wide is always passed down the far side line.
struct WideCase {
    float playerX;
    glm::vec2 xRange;
};
class WidePlayer : public OpponentShots, public testing::WithParamInterface<WideCase> {};
void PrintTo(const WideCase& c, std::ostream* os) { *os << "player at x " << c.playerX; }

TEST_P(WidePlayer, IsPassedOnTheOtherSide) {
    PlayerAtX(GetParam().playerX);
    int kept = 0;
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p = D::GetAIPlayerLandPositionDepandHitMethod(TS::HIT_ZHENGPAI, glm::vec3(0.f, 0.f, 22.f));
        if (!InSingles(p)) continue;
        ++kept;
        EXPECT_GE(p.x, std::min(GetParam().xRange.x, GetParam().xRange.y) - 1e-4f);
        EXPECT_LE(p.x, std::max(GetParam().xRange.x, GetParam().xRange.y) + 1e-4f);
    }
    // Misses are skipped, and since no two follow each other, at most 100 of the 200 shots can be
    // lost; this asks for fewer than that.
    EXPECT_GT(kept, 100);
}
INSTANTIATE_TEST_SUITE_P(
    Sides, WidePlayer,
    testing::Values(WideCase{5.f, {TennisSpace::leftTop4.x, TennisSpace::rightButtom4.x}},
                    WideCase{-4.5f, {TennisSpace::leftTop2.x, TennisSpace::rightButtom2.x}}));

// A flat ball could be a planned miss, but a slice isn't counted as a stroke decision at all:
// hitCount_sum is still 0 after 100 shots.
TEST_F(OpponentShots, SliceLandsShortAndIsNeverAMiss) {
    PlayerAtX(0.5f);
    for (int i = 0; i < 100; ++i) {
        glm::vec3 p = D::GetAIPlayerLandPositionDepandHitMethod(TS::HIT_BACKSPIN, glm::vec3(0.f, 0.f, 50.f));
        EXPECT_GE(p.z, TennisSpace::leftTop11.y - 1e-4f);
        EXPECT_LE(p.z, TennisSpace::rightButtom12.y + 1e-4f);
    }
    EXPECT_EQ(D::hitCount_sum, 0);
}

// The values 8, 3 and 6 differ so that the result shows its source. The player's hit method has to
// leave the volley before the forehand and backhand decks come into play, and these are dealt
// again after their sources are filled.
TEST_F(OpponentShots, VolleyingPlayerGetsTheNetAttackStages) {
    TennisScript::playerCurrentHitMethod = TS::PLAYER_HIT_METHOD_VOLLEY;
    D::AI_NetAttack.fill(8);
    EXPECT_EQ(D::GetAIplayerPassNetHighDifficulity(), 8);
    TennisScript::playerCurrentHitMethod = TS::PLAYER_HIT_METHOD_AFTER_LAND;
    D::AI_NetHighStage_Forehand.fill(3);
    D::AI_NetHighStage_Backhand.fill(6);
    D::SetAIplayerPassNetHighDifficulity();
    AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPLAYER_MODE_LEFT_HAND_AFTER_LAND;
    EXPECT_EQ(D::GetAIplayerPassNetHighDifficulity(), 6);
    // The left-hand volley draws from the forehand deck.
    AIPlayerMove::AIplayerCurrentRunMode = AIPlayerMove::AIPLAYER_MODE_LEFT_HAND_VOLLEY;
    EXPECT_EQ(D::GetAIplayerPassNetHighDifficulity(), 3);
}

struct ScreenCase {
    GlobalDefine::screenArea area;
    float runAdd;
    float serveSpeed;
    float flatFinger;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << "screen class " << c.area; }
class ScreenAdjustments : public testing::TestWithParam<ScreenCase> {};
// Half of the racket's force is taken off the correction: 0.15 removes 0.075, while 0.6 would
// remove 0.3 and stops at 0.
TEST_F(AIPlayerDifficultyTest, RacketForceFlattensTheNetCorrection) {
    D::playerAddForce = 0.15f;
    D::ChangeTheDifficultyDepandOnPhone();
    EXPECT_NEAR(TennisHitForce::subAngleNet, TennisHitForce::subAngleNetSrc - 0.075f, 1e-6f);
    // With the flag still set, the second call would change nothing, as the adjustment is made
    // once.
    D::hasInit = false;
    D::playerAddForce = 0.6f;  // never below 0
    D::ChangeTheDifficultyDepandOnPhone();
    EXPECT_EQ(TennisHitForce::subAngleNet, 0.f);
}

// On the small screen the opponent ends at 4.5 - 0.15 = 4.35, while the player gets -0.15 + 0.3 on
// top of srcRunSpeed.
TEST_P(ScreenAdjustments, OncePerMatch) {
    GlobalDefine::currentScreenArea = GetParam().area;
    D::runSpeed = 4.5f;
    D::playerAddSpeed = 0.3f;  // the equipment's speed bonus
    // Read before the first call, because the small screen class adds 0.5 to the value in place; a
    // second addition would show up as 1.0.
    float hitLength = GameLogic::hitLength;
    D::ChangeTheDifficultyDepandOnPhone();
    EXPECT_FLOAT_EQ(D::runSpeed, 4.5f + GetParam().runAdd);
    // Both players run with the screen class's add; the player also with the bonus.
    EXPECT_FLOAT_EQ(PlayerMove::runSpeed, PlayerMove::srcRunSpeed + GetParam().runAdd + 0.3f);
    EXPECT_FLOAT_EQ(PlayerMove::runBackSpeed, PlayerMove::runSpeed);
    EXPECT_FLOAT_EQ(D::serveSpeedAddForAI, GetParam().serveSpeed);
    EXPECT_FLOAT_EQ(ShotInputs::serveSpeedAddForAI, GetParam().serveSpeed);
    EXPECT_FLOAT_EQ(ShotInputs::zhengPaiFingerLengthAdd, GetParam().flatFinger);
    EXPECT_TRUE(D::hasInit);
    float after = D::runSpeed, playerAfter = PlayerMove::runSpeed;
    D::ChangeTheDifficultyDepandOnPhone();
    EXPECT_FLOAT_EQ(D::runSpeed, after);
    EXPECT_FLOAT_EQ(PlayerMove::runSpeed, playerAfter);
    EXPECT_FLOAT_EQ(GameLogic::hitLength,
                    hitLength + (GetParam().area == GlobalDefine::smallThan800 ? 0.5f : 0.f));
}
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAdjustments,
                         testing::Values(ScreenCase{GlobalDefine::smallThan800, -0.15f, 3.5f, -0.2f},
                                         ScreenCase{GlobalDefine::equal800, 0.f, 0.f, 0.f},
                                         ScreenCase{GlobalDefine::largeThan800, 0.f, 0.f, 0.1f}));

}  // namespace
}  // namespace game
