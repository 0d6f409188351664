/*
 * Decides how the opponent plays: its stroke kind, target, net clearance, serve and deliberate
 * misses. InitAICapacity turns ratings and ranking into table rows and speeds, and
 * ChangeTheDifficultyDepandOnPhone then adds the screen corrections once. During play most choices
 * are drawn from decks, which spread the cards of a row over several strokes, while
 * DecideStrokeMiss steers errors with running counts. Results reach the shot maths through
 * ShotInputs, so a changed speed or angle has to be copied there again.
 */
#include "game/players/AIPlayerDifficulty.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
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

const bool kRegistered = eng::RegisterStaticReset(&AIPlayerDifficulty::ResetStatics);

using D = AIPlayerDifficulty;
using TS = TennisSpace;

// The opponent runs for a backhand groundstroke, two-handed or not, or a backhand slice.
bool BackhandRun() {
    int mode = AIPlayerMove::AIplayerCurrentRunMode;
    return mode == AIPlayerMove::AIPLAYER_MODE_LEFT_HAND_AFTER_LAND ||
           mode == AIPlayerMove::AIPLAYER_MODE_DOUBLE_LEFT_HAND_AFTER_LAND ||
           mode == AIPlayerMove::AIPLAYER_MODE_LEFT_HAND_BACKSPIN;
}

template <class T>
void Refill(D::Deck<T>& deck, const std::array<T, D::kCards>& source) {
    // Cards still in the deck are thrown away. The order needs no shuffling, because Draw picks a
    // random place.
    deck.cards = source;
    deck.count = D::kCards;
}

// Draws without replacement. The index comes from [0, count - 1), so while
// more than one card is left the last one cannot be drawn; the drawn card's
// place takes the last card. A deck holding fewer than `refillBelow` cards
// (or an impossible count) is refilled first.
template <class T>
T Draw(D::Deck<T>& deck, const std::array<T, D::kCards>& source, int refillBelow) {
    if (deck.count < refillBelow || deck.count < 1 || deck.count > D::kCards) Refill(deck, source);
    // With five cards left, i is 0 to 3. Drawing place 1 moves the card from place 4 into it and
    // leaves four, so the live cards stay packed at the front.
    int i = eng::Random::Range(0, deck.count - 1);
    T card = deck.cards[i];
    deck.cards[i] = deck.cards[deck.count - 1];
    --deck.count;
    return card;
}

void Reseed() { eng::Random::SeedFromClock(); }

// Whole percents from 0.00 to 0.99, so a probability of 1 passes every test of the form r < p.
float Chance() { return eng::Random::Range(0, 100) / 100.f; }

// A missing object counts as standing at the origin, so the callers need no null test.
glm::vec3 Position(eng::GameObject* object) { return object ? object->transform.position() : glm::vec3(0.f); }

// A point drawn uniformly in the rectangle of two (x, z) corners, on the floor.
glm::vec3 PointIn(glm::vec2 a, glm::vec2 b) {
    float x = eng::Random::Range(a.x, b.x);
    float z = eng::Random::Range(a.y, b.y);
    return glm::vec3(x, 0.f, z);
}

// Wide means past the midpoint between the centre line and a side line. It rules out slices in
// GetAIPlayerHitMethod and forces side 2 in the landing choice.
bool PlayerStandsWide(float px) {
    float m = TS::middleMiddle.x;
    return px > (m + TS::leftBottom.x) / 2.f || px < (m + TS::rightBottom.x) / 2.f;
}

bool PlayerNearNet() {
    return TS::playerCurrentStandPosition == TS::PLAYER_STAND_CLOSE_NET_USE_BLOCK ||
           TS::playerCurrentStandPosition == TS::PLAYER_STAND_CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
}

// The stroke choice passes false and looks at the present state only. The landing choice passes
// true, so a return is still treated as one after the state has moved on.
bool ReturningServe(bool includeLast) {
    return TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE ||
           (includeLast && TennisState::lastCurrentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
}

// One error-model decision in a bucket: a candidate (r < p) is a miss only
// while the bucket's misses stay below its kept strokes.
bool BucketMiss(D::ErrorBucket& b) {
    float r = Chance();
    bool candidate = r < b.p_theoratical;
    // Integer division makes q a 0 or 1 switch, not a rate. With no strokes counted, a candidate
    // gives 1 / 1 = 1 and passes only if p is 1. After one kept stroke it gives 1 / 2 = 0 and
    // passes for any p. In a bucket with p equal to 1 each stroke is therefore a miss.
    int q = candidate ? (b.outCount + 1) / (b.hitCount + 1) : b.outCount / (b.hitCount + 1);
    bool miss = candidate && static_cast<float>(q) <= b.p_theoratical;
    if (miss) ++b.outCount;
    ++b.hitCount;
    return miss;
}

D::ErrorBucket& RallyBucket(float v) {
    // The first floor below v wins, so the floors and rallyBuckets must keep matching orders. A
    // speed above none of them uses the last bucket.
    for (size_t i = 0; i < D::kBucketFloors.size(); ++i)
        if (v > D::kBucketFloors[i]) return D::rallyBuckets[i];
    return D::rallyBuckets.back();
}

// Takes the bucket's answer, then adjusts it by the runs across all speeds: a long run of kept
// strokes can turn it into a miss, and a long run of misses can cancel it. Each outcome resets the
// opposite run.
bool RallyMiss(float v) {
    bool miss = BucketMiss(RallyBucket(v));
    ++D::hitCount_sum;
    if (miss) {
        ++D::outCount_sum;
        D::notOutContinueCount_sum = 0;
        ++D::outContinueCount_sum;
    } else {
        ++D::notOutContinueCount_sum;
        D::outContinueCount_sum = 0;
        // A long run of kept strokes makes a forced miss more and more likely.
        float r2 = Chance();
        int n = D::notOutContinueCount_sum;
        // With p_theoratical_sum at 0.1, the chance of a forced miss is 0.1 at seven kept strokes
        // in a row, 0.2 at eight or nine, and 0.3 from ten.
        float t = n >= 10 ? 3.f * D::p_theoratical_sum : n >= 8 ? 2.f * D::p_theoratical_sum : D::p_theoratical_sum;
        if (n >= 7 && r2 < t) {
            ++D::outContinueCount_sum;
            D::notOutContinueCount_sum = 0;
            ++D::outCount_sum;
            miss = true;
        }
    }
    if (miss) {
        float r3 = Chance();
        int c = D::outContinueCount_sum;
        // The first miss of a run stands, the second stands half the time, and a third is
        // cancelled. A forced miss starts a new run at 1, so it is not cancelled here.
        bool keep = c < 2 || (c == 2 && r3 >= 0.5f);
        if (!keep) {
            miss = false;
            D::outContinueCount_sum = 0;
        }
    }
    return miss;
}

int StrokeCardToPattern(int card) {
    switch (card) {
        case 1: return TennisScript::HIT_BACKSPIN;
        case 2: return TennisScript::HIT_ZHENGPAI;
        case 3: return TennisScript::HIT_TOPSPIN;
        default: return TennisScript::HIT_NULL;
    }
}

int ServeCardToPattern(int card) {
    switch (card) {
        case 1: return TennisScript::HIT_FAQIU1;
        case 2: return TennisScript::HIT_FAQIU2;
        case 3: return TennisScript::HIT_FAQIU3;
        case 4: return TennisScript::HIT_FAQIU4;
        default: return TennisScript::HIT_FAQIU0;
    }
}

// Rating -> table row: below `low` row 0, then one row per `step` points, 9 from `high`.
int RatingRow(int rating, int low, int high, int step) {
    // A service rating of 87 with low 80 and step 2 gives row 3. The step has to be large enough
    // that a rating just under high stays within row 9: for 60 to 100 by 4, a rating of 99 gives
    // 39 / 4 = 9.
    if (rating < low) return 0;
    if (rating >= high) return 9;
    return (rating - low) / step;
}

glm::vec3 MissTarget(float px) {
    float m = TS::middleMiddle.x;
    int o = D::OutWhichSide[eng::Random::Range(0, D::kCards)];
    // A player standing wide overrides the drawn side, and the ball goes out on the opposite side:
    // o is 3 for the strip near x -3.9 and 1 for the one near x 5. Side 2 is the strip behind the
    // baseline.
    if (px > (m + TS::leftSecondTop.x) / 2.f) o = 3;
    else if (px < (m + TS::rightSecondTop.x) / 2.f) o = 1;
    if (o == 3) return PointIn(TS::outLeftTop4, TS::outRightButtom4);
    if (o == 2) return PointIn(TS::outLeftTop3, TS::outRightButtom3);
    return PointIn(TS::outLeftTop2, TS::outRightButtom2);
}

glm::vec3 ServeReturnTarget(int side, float ax) {
    if (side == 3) return PointIn(TS::forHitPlayerServeTop3, TS::forHitPlayerServeBottom3);
    float m = TS::middleMiddle.x;
    // Side 1 sends the return across the centre line from where the opponent stands, and side 2
    // keeps it on the opponent's own side. Rectangle 4 lies at negative x and rectangle 2 at
    // positive x.
    bool four = side == 1 ? ax > m : ax < m;
    return four ? PointIn(TS::forHitPlayerServeTop4, TS::forHitPlayerServeBottom4)
                : PointIn(TS::forHitPlayerServeTop2, TS::forHitPlayerServeBottom2);
}

glm::vec3 RallyTarget(int side, int depth, float px, float ax) {
    float m = TS::middleMiddle.x;
    glm::vec2 xRange;
    auto side4 = glm::vec2(TS::leftTop4.x, TS::rightButtom4.x);
    auto side2 = glm::vec2(TS::leftTop2.x, TS::rightButtom2.x);
    // Looks reversed, but is not: side4 is the strip at negative x, so a player at high x is
    // answered there.
    auto awayFromPlayer = [&] { return px > m ? side4 : side2; };
    switch (side) {
        case 1: xRange = px < m ? side4 : side2; break;  // the player's side
        case 2: xRange = awayFromPlayer(); break;
        case 3: xRange = glm::vec2(TS::leftTop3.x, TS::rightButtom3.x); break;
        default:
            // Against a player near the net the ball goes down the opponent's own side, with the
            // outer 0.3 of the strip left out. For side4 the range then starts at about -2.98, not
            // -3.28.
            if (PlayerNearNet())
                xRange = ax < m ? glm::vec2(TS::leftTop4.x + 0.3f, TS::rightButtom4.x)
                                : glm::vec2(TS::leftTop2.x, TS::rightButtom2.x - 0.3f);
            else if (ax > (m + TS::leftBottom.x) / 2.f) xRange = side4;
            else if (ax < (m + TS::rightBottom.x) / 2.f) xRange = side2;
            else xRange = awayFromPlayer();
            break;
    }
    float z0 = TS::leftTop4.y, z1 = TS::rightButtom4.y;
    // Splits z 19.50294 to 24.97443 into equal bands, with depth 0 nearest the net. A depth must
    // stay below sumLandAreaDifficulty, or the target falls behind the last band.
    float quarter = (z1 - z0) / static_cast<float>(D::sumLandAreaDifficulty);
    float x = eng::Random::Range(xRange.x, xRange.y);
    float z = eng::Random::Range(z0 + quarter * depth, z0 + quarter * (depth + 1));
    return glm::vec3(x, 0.f, z);
}

// Moves a serve target out of the service box, by where it lies across the box.
glm::vec3 ServeFault(glm::vec3 p) {
    // The shift depends on the nearest line: near a side line the ball moves 1 outwards, within
    // 0.3 of the centre it moves 0.4 across the centre line, and in between it goes 0.45 deeper. A
    // target at m + 0.1 ends at m - 0.3. The tests run from high x to low, so their order matters.
    float l2 = TS::leftSecondBottom.x, m = TS::middleSecondBottom.x, r2 = TS::rightSecondBottom.x;
    if (p.x >= l2 - 0.9f) p.x += 1.f;
    else if (p.x >= m + 0.3f) p.z += 0.45f;
    else if (p.x >= m) p.x -= 0.4f;
    else if (p.x >= m - 0.3f) p.x += 0.4f;
    else if (p.x >= r2 + 0.6f) p.z += 0.45f;
    else p.x -= 1.f;
    return p;
}

}  // namespace

D::Deck<int> D::currentHitMethodArray;
D::Deck<int> D::netHighStageCurrent_forehand;
D::Deck<int> D::netHighStageCurrent_backhand;
D::Deck<int> D::whichSideCurrent;
D::Deck<int> D::serveTempMethod1;
D::Deck<int> D::serveTempMethod2;
D::Deck<bool> D::serveOutOrNotTemp1;
D::Deck<bool> D::serveOutOrNotTemp2;
D::BoolRow D::AI_serveOutOrNot;
D::Row D::AI_serveTempMethod1, D::AI_serveTempMethod2, D::AI_NetAttack, D::AI_NetHighStage_Forehand,
    D::AI_NetHighStage_Backhand;
int D::AIDifficulty;
int D::currentForehandNum, D::currentBackhandNum;
std::array<D::ErrorBucket, D::kRallyBuckets> D::rallyBuckets;
// Kept apart from the rally buckets, so returns of serve do not change the rally counts.
D::ErrorBucket D::serveReturnBucket;
float D::p_theoratical_sum;
int D::outCount_sum, D::hitCount_sum;
int D::notOutContinueCount_sum, D::outContinueCount_sum;
// True if the last call of DecideStrokeMiss returned a miss; the next call then returns a kept
// stroke.
bool D::lastOutState;
// Deliberate serve faults in a row, held at two or below by GetAIPlayerServePlace.
int D::continueOutTime;
float D::runSpeed, D::runLeftOrRightSpeed, D::runBackSpeed;
float D::actionTime;
float D::netAttackDegree, D::netAttackSumDegree;
float D::playerAddSpeed, D::playerAddForce;
float D::runspeedAdd;
float D::racketSubNotServeDegreeAdd, D::racketSubServeDegreeAdd;
float D::serveSpeedAddForAI;
float D::hitTennisLengthAdd;
float D::zhengPaiFingerLengthAdd, D::TopspinFingerLengthAdd, D::BackspinFingerLengthAdd,
    D::zhengPaiServeFingerLengthAdd, D::backspinServeFingerLengthAdd;
// Guards the screen corrections, which are added to running values and must not be added twice.
bool D::hasInit;
int D::difficulty;
std::array<std::array<bool, 20>, D::kCards> D::hitOutOrNot;
std::array<bool, 20> D::AI_HitOutOrNot;

void AIPlayerDifficulty::ResetStatics() {
    currentHitMethodArray = {};
    whichSideCurrent = {};
    // A count of -1 is below any refill limit, so the first draw fills the deck from the
    // opponent's row.
    netHighStageCurrent_forehand = {{}, -1};
    netHighStageCurrent_backhand = {{}, -1};
    serveTempMethod1 = {{}, -1};
    serveTempMethod2 = {{}, -1};
    serveOutOrNotTemp1 = {{}, -1};
    serveOutOrNotTemp2 = {{}, -1};
    AI_serveOutOrNot = {};
    AI_serveTempMethod1 = AI_serveTempMethod2 = AI_NetAttack = {};
    AI_NetHighStage_Forehand = AI_NetHighStage_Backhand = {};
    AIDifficulty = 5;
    currentForehandNum = currentBackhandNum = 0;
    // Each entry holds its miss probability and two zero counts. The probabilities fall from the
    // first bucket to the last, in step with the order in which RallyBucket tests its floors.
    rallyBuckets = {{{1.0f, 0, 0},
                     {0.6f, 0, 0},
                     {0.3f, 0, 0},
                     {0.15f, 0, 0},
                     {0.12f, 0, 0},
                     {0.08f, 0, 0},
                     {0.07f, 0, 0},
                     {0.05f, 0, 0}}};
    serveReturnBucket = {0.1f, 0, 0};
    p_theoratical_sum = 0.1f;
    outCount_sum = hitCount_sum = 0;
    notOutContinueCount_sum = outContinueCount_sum = 0;
    lastOutState = false;
    continueOutTime = 0;
    runSpeed = 4.8f;
    runLeftOrRightSpeed = 3.5f;
    runBackSpeed = 4.f;
    actionTime = 0.f;
    netAttackDegree = 0.f;
    netAttackSumDegree = 1.5f;
    playerAddSpeed = playerAddForce = 0.f;
    runspeedAdd = 0.f;
    racketSubNotServeDegreeAdd = racketSubServeDegreeAdd = 0.f;
    serveSpeedAddForAI = 0.f;
    hitTennisLengthAdd = 0.f;
    zhengPaiFingerLengthAdd = TopspinFingerLengthAdd = BackspinFingerLengthAdd = 0.f;
    zhengPaiServeFingerLengthAdd = backspinServeFingerLengthAdd = 0.f;
    hasInit = false;
    difficulty = 10;
    hitOutOrNot = {};
    AI_HitOutOrNot = {};
}

void AIPlayerDifficulty::InitAICapacity() {
    // The slot is checked before it indexes the ranking list.
    int k = AIPlayerInfo::CheckedSlot(GameData::readCurrentAINumber());
    InitAICapacity(k, GameData::readIsBoyPlaying(), GameData::readRankingScores()[k]);
}

void AIPlayerDifficulty::InitAICapacity(int opponent, bool boy, int rankingPlace) {
    int k = AIPlayerInfo::CheckedSlot(opponent);
    // Ranking place 0 gives 10, place 14 gives 10 - 4 = 6, and from place 27 on it is 1. The clamp
    // keeps AIDifficulty - 1 a valid row.
    AIDifficulty = std::clamp(10 - rankingPlace / 3, 1, 10);
    // Has to follow the line above, since it picks the deck's row by AIDifficulty.
    SetHitMethodParameter();

    using I = AIPlayerInfo;
    int service = boy ? I::AI_Man_Serveice[k] : I::AI_Girl_Serveice[k];
    int speed = boy ? I::AI_Man_Speed[k] : I::AI_Girl_Speed[k];
    int net = boy ? I::AI_Man_NetAttack[k] : I::AI_Girl_NetAttack[k];
    int forehand = boy ? I::AI_Man_Forehand[k] : I::AI_Girl_Forehand[k];
    int backhand = boy ? I::AI_Man_Backhand[k] : I::AI_Girl_Backhand[k];

    int serveRow = RatingRow(service, 80, 100, 2);
    AI_serveOutOrNot = serveOutOrNot1[serveRow];
    AI_serveTempMethod1 = serveSourceMethod1[serveRow];
    AI_serveTempMethod2 = serveSourceMethod2[serveRow];

    // A speed rating of 80 gives 4.3, 90 gives 4.625 and 100 gives 4.95.
    runSpeed = (speed - 80) * 0.65f / 20.f + 4.3f;

    int netRow = RatingRow(net, 50, 80, 3);
    AI_NetAttack = netHighStageForBlockAndVolley_store[netRow];
    // Falls as the net rating rises: row 0 gives the full 1.5, row 3 gives 6 * 1.5 / 9 = 1, and
    // row 9 gives 0.
    netAttackDegree = (9 - netRow) * netAttackSumDegree / 9.f;

    // Also the depth row: the roster's forehands (60 to 98) give 0 to 9 either way.
    currentForehandNum = RatingRow(forehand, 60, 100, 4);
    AI_NetHighStage_Forehand = netHighStage_Forehand[currentForehandNum];

    currentBackhandNum = RatingRow(backhand, 50, 90, 4);
    AI_NetHighStage_Backhand = netHighStage_Backhand[currentBackhandNum];

    runBackSpeed = runSpeed;

    // The shot maths reads these copies, so each later change to runSpeed has to be written here
    // again, as the screen corrections do.
    ShotInputs::AIRunSpeed = runSpeed;
    ShotInputs::netAttackDegree = netAttackDegree;
    ShotInputs::passNetHighDifficulty = &AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity;
}

void AIPlayerDifficulty::ChangeTheDifficultyDepandOnPhone() {
    // The steps below use +=, so a second pass would add the corrections again to the run speed
    // and hit lengths.
    if (hasInit) return;
    struct ScreenAdds {
        float runspeed, hitLength, racketNotServe, racketServe, serveSpeed, flatFinger, topspinFinger,
            backspinFinger, flatServeFinger, backspinServeFinger;
    };
    // By GlobalDefine::screenArea: largeThan800, equal800, smallThan800.
    static constexpr std::array<ScreenAdds, 3> kAdds = {{
        {0.f, 0.f, 0.f, 0.f, 0.f, 0.1f, 0.1f, 0.05f, 0.1f, 0.1f},
        {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f},
        {-0.15f, 0.5f, -2.f, -4.5f, 3.5f, -0.2f, -0.2f, -0.3f, -0.2f, 0.f},
    }};
    // An area outside the enum's range takes the first or last row.
    const ScreenAdds& a = kAdds[std::clamp(static_cast<int>(GlobalDefine::currentScreenArea), 0, 2)];
    runspeedAdd = a.runspeed;
    hitTennisLengthAdd = a.hitLength;
    racketSubNotServeDegreeAdd = a.racketNotServe;
    racketSubServeDegreeAdd = a.racketServe;
    serveSpeedAddForAI = a.serveSpeed;
    zhengPaiFingerLengthAdd = a.flatFinger;
    TopspinFingerLengthAdd = a.topspinFinger;
    BackspinFingerLengthAdd = a.backspinFinger;
    zhengPaiServeFingerLengthAdd = a.flatServeFinger;
    backspinServeFingerLengthAdd = a.backspinServeFinger;

    // InitAICapacity has to run before this, because it sets runSpeed afresh and would wipe out
    // the correction. On a small screen 4.3 becomes 4.15.
    runSpeed += runspeedAdd;
    PlayerMove::ApplyRunSpeed(runspeedAdd, playerAddSpeed);
    // More racket force flattens the net correction.
    TennisHitForce::subAngleNet = std::max(TennisHitForce::subAngleNetSrc - 0.5f * playerAddForce, 0.f);
    GameLogic::hitLength += hitTennisLengthAdd;
    GameLogic::AI_hitLength += hitTennisLengthAdd;

    ShotInputs::AIRunSpeed = runSpeed;
    ShotInputs::racketSubNotServeDegreeAdd = racketSubNotServeDegreeAdd;
    ShotInputs::racketSubServeDegreeAdd = racketSubServeDegreeAdd;
    ShotInputs::serveSpeedAddForAI = serveSpeedAddForAI;
    ShotInputs::zhengPaiFingerLengthAdd = zhengPaiFingerLengthAdd;
    ShotInputs::TopspinFingerLengthAdd = TopspinFingerLengthAdd;
    ShotInputs::BackspinFingerLengthAdd = BackspinFingerLengthAdd;
    ShotInputs::zhengPaiServeFingerLengthAdd = zhengPaiServeFingerLengthAdd;
    ShotInputs::backspinServeFingerLengthAdd = backspinServeFingerLengthAdd;
    hasInit = true;
}

// AIDifficulty must already be 1 to 10, because here it is used as an index without a clamp.
void AIPlayerDifficulty::SetHitMethodParameter() { Refill(currentHitMethodArray, hitMethod[AIDifficulty - 1]); }
void AIPlayerDifficulty::SetHitSideParameter() { Refill(whichSideCurrent, whichSide[AIDifficulty - 1]); }
void AIPlayerDifficulty::SetAIplayerPassNetHighDifficulity() {
    Refill(netHighStageCurrent_forehand, AI_NetHighStage_Forehand);
    Refill(netHighStageCurrent_backhand, AI_NetHighStage_Backhand);
}
// Needs the rows chosen by InitAICapacity. The second-serve fault deck is the exception: it comes
// from one table shared by all opponents.
void AIPlayerDifficulty::ResetServeParameter() {
    Refill(serveTempMethod1, AI_serveTempMethod1);
    Refill(serveTempMethod2, AI_serveTempMethod2);
    Refill(serveOutOrNotTemp1, AI_serveOutOrNot);
    Refill(serveOutOrNotTemp2, serveOutOrNot2);
}

int AIPlayerDifficulty::GetAIPlayerHitMethod(const glm::vec3&) {
    // A return of serve is flat and uses no card, so the deck stays as it was for the rally.
    if (ReturningServe(false)) return TennisScript::HIT_ZHENGPAI;
    const Row& source = hitMethod[std::clamp(AIDifficulty, 1, 10) - 1];
    Reseed();
    int card = Draw(currentHitMethodArray, source, 1);
    // A slice is not answered with a slice, nor is one played to a player standing wide. Refused
    // slice cards are spent, so the rest of the deck holds fewer of them.
    bool avoidSlice = Player::currentMethod == TennisScript::HIT_BACKSPIN ||
                      PlayerStandsWide(Position(GameLogic::player).x);
    // Every row holds more than slices, so this ends.
    while (avoidSlice && card == 1) card = Draw(currentHitMethodArray, source, 1);
    return StrokeCardToPattern(card);
}

int AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity() {
    int method = TennisScript::playerCurrentHitMethod;
    if (method == TennisScript::PLAYER_HIT_METHOD_VOLLEY || method == TennisScript::PLAYER_HIT_METHOD_BLOCK) {
        Reseed();
        // Drawn with replacement over the whole row, so net play leaves the two decks below
        // untouched.
        return AI_NetAttack[eng::Random::Range(0, kCards)];
    }
    if (netHighStageCurrent_forehand.count < 1 || netHighStageCurrent_forehand.count > kCards)
        Refill(netHighStageCurrent_forehand, AI_NetHighStage_Forehand);
    if (netHighStageCurrent_backhand.count < 1 || netHighStageCurrent_backhand.count > kCards)
        Refill(netHighStageCurrent_backhand, AI_NetHighStage_Backhand);
    Reseed();
    if (BackhandRun()) return Draw(netHighStageCurrent_backhand, AI_NetHighStage_Backhand, 1);
    return Draw(netHighStageCurrent_forehand, AI_NetHighStage_Forehand, 1);
}

bool AIPlayerDifficulty::DecideStrokeMiss(bool returningServe, float incomingSpeed) {
    // The model runs even if the answer is then overruled, so its counts still advance. If it says
    // miss three times running, the results are miss, kept, miss.
    bool miss = returningServe ? BucketMiss(serveReturnBucket) : RallyMiss(incomingSpeed);
    if (lastOutState) {
        lastOutState = false;
        return false;
    }
    lastOutState = miss;
    return miss;
}

// Picks a side first, then splits: most slices get a short target at once, and other strokes go
// through the miss decision and then to a miss, return or rally target. The side card is spent
// even where a later step replaces it.
glm::vec3 AIPlayerDifficulty::GetAIPlayerLandPositionDepandHitMethod(int hitMethod, const glm::vec3& tennisVelocity) {
    float px = Position(GameLogic::player).x;
    float ax = Position(GameLogic::AIplayer).x;

    Reseed();
    int side = Draw(whichSideCurrent, whichSide[std::clamp(AIDifficulty, 1, 10) - 1], 1);
    if (PlayerStandsWide(px)) side = 2;

    // Slices returned here skip the miss decision and leave the error counts alone. They land
    // between z 17.31 and 19.36, or between 19.31 and 20.86 when the player is near the net.
    if (hitMethod == TennisScript::HIT_BACKSPIN &&
        TennisScript::AIplayerCurrentHitMethod != TennisScript::AIPLAYER_HIT_METHOD_VOLLEY) {
        glm::vec2 a = TS::leftTop11, b = TS::rightButtom12;
        if (PlayerNearNet()) {
            a.y += 2.f;
            b.y += 1.5f;
        }
        return PointIn(a, b);
    }

    Reseed();
    bool returningServe = ReturningServe(true);
    if (returningServe) side = whichSideForServe[eng::Random::Range(0, kCards - 1)];
    bool miss = DecideStrokeMiss(returningServe, glm::length(tennisVelocity));

    glm::vec3 target;
    if (miss) {
        target = MissTarget(px);
    } else {
        // The table and the row have to come from the same hand, so both ask BackhandRun.
        const Table& area = BackhandRun() ? landArea_backhand : landArea_forehand;
        int row = std::clamp(BackhandRun() ? currentBackhandNum : currentForehandNum, 0, kCards - 1);
        int depth = area[row][eng::Random::Range(0, kCards)];
        int method = TennisScript::AIplayerCurrentHitMethod;
        // Blocks, volleys and smashes keep to the middle depths: 0 becomes 1 and 3 becomes 2.
        // Returns of serve ignore depth, since their rectangles fix it.
        if (method == TennisScript::AIPLAYER_HIT_METHOD_BLOCK || method == TennisScript::AIPLAYER_HIT_METHOD_VOLLEY ||
            method == TennisScript::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH ||
            method == TennisScript::AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW)
            depth = std::clamp(depth, 1, 2);
        Reseed();
        target = returningServe ? ServeReturnTarget(side, ax) : RallyTarget(side, depth, px, ax);
    }
    // Applies to misses as well. The deepest rally target moves from z 24.97 to 25.47.
    if (hitMethod == TennisScript::HIT_TOPSPIN) target.z += 0.5f;
    return target;
}

int AIPlayerDifficulty::GetAIServeHitMethod() {
    // Any counted fault selects the second-serve deck, so the two serves use up separate cards.
    bool second = GameRule::currentServeFailNum != 0;
    Reseed();
    int card = second ? Draw(serveTempMethod2, AI_serveTempMethod2, 1) : Draw(serveTempMethod1, AI_serveTempMethod1, 1);
    return ServeCardToPattern(card);
}

// True asks for a fault. First serves draw from the opponent's own row, later ones from the shared
// table.
bool AIPlayerDifficulty::GetAIServeOutOrNot() {
    Reseed();
    // The second-serve deck holds one fault card; it is refilled as soon as one card remains.
    if (GameRule::currentServeFailNum != 0) return Draw(serveOutOrNotTemp2, serveOutOrNot2, 2);
    return Draw(serveOutOrNotTemp1, AI_serveOutOrNot, 1);
}

glm::vec3 AIPlayerDifficulty::GetAIPlayerServePlace() {
    glm::vec3 d = GameRule::GetDestinationPoint();
    Reseed();
    // Kept for the other serve places; for places 1 and 2, x is drawn across the box, staying 0.5
    // inside the side line.
    float x = d.x;
    if (GameRule::serve_place == GameRule::SERVE_PLACE_1_RIGHT)
        x = eng::Random::Range(TS::rightSecondBottom.x + 0.5f, TS::middleSecondBottom.x);
    else if (GameRule::serve_place == GameRule::SERVE_PLACE_2_LEFT)
        x = eng::Random::Range(TS::middleSecondBottom.x, TS::leftSecondBottom.x - 0.5f);
    glm::vec3 target(x, d.y, d.z - 0.3f);
    // Never a third fault in a row: that card gives a good serve and restarts the count.
    if (GetAIServeOutOrNot() && continueOutTime < 2) {
        // The card is drawn before the count is tested, so it is spent even when the count blocks
        // the fault. Three fault cards in a row give a fault, a fault and a good serve, with the
        // count going 1, 2, 0.
        ++continueOutTime;
        return ServeFault(target);
    }
    continueOutTime = 0;
    return target;
}

}  // namespace game
