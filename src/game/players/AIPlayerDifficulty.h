#pragma once
#include <array>
#include <glm/glm.hpp>

namespace game {

// The computer opponent's decision model: every stroke kind, net clearance,
// landing point, planned miss, serve kind, serve fault and serve place is
// drawn here, from decks of 10 cards refilled at every point and drawn without
// replacement, from fixed 10 x 10 tables whose row the opponent's ranking and
// ratings choose, and from an error model that makes fast balls harder to
// return. It also holds the once-per-match adjustments for the screen class
// and for the player's equipment bonus.
class AIPlayerDifficulty {
public:
    static constexpr int kCards = 10;
    using Row = std::array<int, kCards>;
    using Table = std::array<Row, kCards>;
    using BoolRow = std::array<bool, kCards>;

    template <class T>
    struct Deck {
        std::array<T, kCards> cards{};
        int count = 0;  // cards left; the draw takes from cards[0 .. count - 1]
    };

    // One bucket of the error model.
    struct ErrorBucket {
        float p_theoratical;
        int outCount;
        int hitCount;
    };

    // Stroke kind cards: 1 slice, 2 flat, 3 topspin; row AIDifficulty - 1.
    static constexpr Table hitMethod = {{{1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 1, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 3, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 3, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 3, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 3, 2, 2, 2, 2, 2, 3, 3, 3},
                                         {1, 2, 2, 2, 2, 2, 2, 3, 3, 3}}};
    // Target side cards 1..4; row AIDifficulty - 1.
    static constexpr Table whichSide = {{{1, 3, 3, 2, 2, 2, 2, 2, 2, 4},
                                         {1, 3, 3, 2, 2, 2, 2, 2, 2, 4},
                                         {1, 3, 3, 2, 2, 2, 2, 2, 2, 4},
                                         {1, 3, 3, 2, 2, 2, 4, 4, 4, 4},
                                         {1, 3, 3, 2, 2, 2, 4, 4, 4, 4},
                                         {1, 3, 2, 2, 2, 2, 4, 4, 4, 4},
                                         {1, 3, 2, 2, 2, 2, 4, 4, 4, 4},
                                         {1, 3, 2, 2, 4, 4, 4, 4, 4, 4},
                                         {1, 3, 2, 4, 4, 4, 4, 4, 4, 4},
                                         {1, 3, 2, 4, 4, 4, 4, 4, 4, 4}}};
    static constexpr Table netHighStage_Forehand = {{{5, 5, 5, 5, 6, 6, 6, 6, 7, 7},
                                                     {5, 5, 5, 5, 6, 6, 6, 6, 6, 6},
                                                     {1, 2, 3, 4, 4, 5, 5, 6, 6, 6},
                                                     {1, 2, 2, 3, 3, 4, 4, 5, 5, 6},
                                                     {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
                                                     {1, 1, 2, 2, 3, 3, 3, 3, 4, 4},
                                                     {1, 1, 1, 2, 2, 3, 3, 3, 4, 4},
                                                     {1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
                                                     {1, 1, 1, 1, 1, 1, 1, 2, 2, 2},
                                                     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}};
    static constexpr Table netHighStage_Backhand = {{{5, 5, 5, 6, 6, 6, 6, 7, 7, 7},
                                                     {4, 4, 5, 5, 6, 6, 6, 6, 7, 7},
                                                     {4, 4, 4, 4, 5, 5, 6, 6, 7, 7},
                                                     {2, 3, 3, 4, 5, 5, 6, 6, 7, 7},
                                                     {1, 2, 3, 4, 4, 5, 5, 6, 6, 7},
                                                     {1, 2, 3, 3, 4, 4, 5, 5, 5, 6},
                                                     {1, 2, 2, 2, 3, 3, 3, 4, 4, 5},
                                                     {1, 1, 1, 2, 2, 2, 3, 3, 4, 4},
                                                     {1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
                                                     {1, 1, 1, 1, 1, 1, 1, 2, 2, 2}}};
    static constexpr Table netHighStageForBlockAndVolley_store = {{{6, 6, 6, 7, 7, 7, 8, 8, 9, 9},
                                                                   {5, 5, 6, 6, 7, 7, 8, 8, 9, 9},
                                                                   {5, 5, 5, 5, 6, 6, 7, 7, 8, 8},
                                                                   {5, 5, 5, 5, 5, 5, 6, 7, 8, 9},
                                                                   {5, 5, 5, 5, 5, 5, 6, 7, 7, 8},
                                                                   {5, 5, 5, 5, 5, 5, 5, 5, 7, 8},
                                                                   {5, 5, 5, 5, 5, 5, 5, 5, 6, 7},
                                                                   {4, 4, 5, 5, 5, 5, 5, 5, 6, 6},
                                                                   {4, 4, 4, 4, 5, 5, 5, 5, 5, 6},
                                                                   {4, 4, 4, 4, 4, 5, 5, 5, 5, 6}}};
    // Depth classes 0 (near the service line) to 3 (near the baseline).
    static constexpr Table landArea_forehand = {{{0, 0, 1, 2, 2, 2, 2, 2, 2, 3},
                                                 {0, 1, 1, 2, 2, 2, 2, 2, 2, 3},
                                                 {0, 1, 1, 2, 2, 2, 2, 2, 2, 3},
                                                 {0, 1, 1, 2, 2, 2, 2, 2, 3, 3},
                                                 {0, 1, 1, 2, 2, 2, 2, 3, 3, 3},
                                                 {0, 1, 1, 2, 2, 2, 3, 3, 3, 3},
                                                 {1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
                                                 {1, 2, 2, 3, 3, 3, 3, 3, 3, 3},
                                                 {1, 2, 3, 3, 3, 3, 3, 3, 3, 3},
                                                 {2, 2, 3, 3, 3, 3, 3, 3, 3, 3}}};
    static constexpr Table landArea_backhand = {{{0, 0, 0, 1, 1, 2, 2, 2, 2, 3},
                                                 {0, 0, 1, 1, 2, 2, 2, 2, 2, 3},
                                                 {0, 0, 1, 1, 2, 2, 2, 3, 3, 3},
                                                 {0, 1, 1, 1, 2, 2, 2, 3, 3, 3},
                                                 {0, 1, 1, 1, 2, 2, 2, 3, 3, 3},
                                                 {0, 1, 1, 2, 2, 2, 2, 3, 3, 3},
                                                 {0, 1, 1, 2, 2, 2, 3, 3, 3, 3},
                                                 {1, 1, 1, 2, 2, 2, 3, 3, 3, 3},
                                                 {1, 2, 2, 3, 3, 3, 3, 3, 3, 3},
                                                 {2, 2, 2, 3, 3, 3, 3, 3, 3, 3}}};
    // Serve kind cards 1..4.
    static constexpr Table serveSourceMethod1 = {{{3, 3, 3, 3, 3, 3, 3, 3, 3, 4},
                                                  {3, 3, 3, 3, 3, 3, 3, 3, 4, 4},
                                                  {3, 3, 3, 3, 3, 3, 3, 4, 4, 4},
                                                  {3, 3, 3, 3, 3, 3, 4, 4, 4, 4},
                                                  {3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
                                                  {3, 3, 3, 3, 4, 4, 4, 4, 4, 4},
                                                  {3, 3, 3, 4, 4, 4, 4, 4, 4, 4},
                                                  {3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
                                                  {3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
                                                  {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}}};
    static constexpr Table serveSourceMethod2 = {{{1, 2, 2, 2, 2, 3, 3, 3, 3, 4},
                                                  {1, 2, 2, 2, 2, 3, 3, 3, 4, 4},
                                                  {1, 2, 2, 2, 3, 3, 3, 3, 4, 4},
                                                  {1, 2, 2, 2, 3, 3, 3, 4, 4, 4},
                                                  {2, 2, 2, 3, 3, 3, 3, 4, 4, 4},
                                                  {2, 2, 2, 3, 3, 3, 4, 4, 4, 4},
                                                  {2, 3, 3, 3, 3, 4, 4, 4, 4, 4},
                                                  {2, 3, 3, 3, 4, 4, 4, 4, 4, 4},
                                                  {3, 3, 3, 3, 4, 4, 4, 4, 4, 4},
                                                  {3, 3, 3, 4, 4, 4, 4, 4, 4, 4}}};
    // First-serve fault cards: true at columns 2 and 4 in rows 0..5, column 4 only in rows 6..9.
    static constexpr std::array<BoolRow, kCards> serveOutOrNot1 = [] {
        std::array<BoolRow, kCards> t{};
        for (int r = 0; r < kCards; ++r) {
            t[r][2] = r <= 5;
            t[r][4] = true;
        }
        return t;
    }();
    static constexpr BoolRow serveOutOrNot2 = {false, false, false, false, true, false, false, false, false, false};
    static constexpr Row whichSideForServe = {1, 3, 2, 1, 1, 3, 1, 1, 1, 2};
    static constexpr Row OutWhichSide = {1, 1, 2, 1, 1, 3, 3, 2, 3, 3};

    // Working decks.
    static Deck<int> currentHitMethodArray;
    static Deck<int> netHighStageCurrent_forehand;
    static Deck<int> netHighStageCurrent_backhand;
    static Deck<int> whichSideCurrent;
    static Deck<int> serveTempMethod1;
    static Deck<int> serveTempMethod2;
    static Deck<bool> serveOutOrNotTemp1;
    static Deck<bool> serveOutOrNotTemp2;

    // Per-opponent rows, set by InitAICapacity.
    static BoolRow AI_serveOutOrNot;
    static Row AI_serveTempMethod1, AI_serveTempMethod2, AI_NetAttack, AI_NetHighStage_Forehand,
        AI_NetHighStage_Backhand;
    static int AIDifficulty;  // 1..10
    static int currentForehandNum, currentBackhandNum;

    // Error model. Rally buckets by incoming speed, fastest first:
    // > 43, > 40, > 35, > 30, > 27, > 25, > 20 and the rest (m/s).
    static constexpr int kRallyBuckets = 8;
    static constexpr std::array<float, kRallyBuckets - 1> kBucketFloors = {43.f, 40.f, 35.f, 30.f, 27.f, 25.f, 20.f};
    static std::array<ErrorBucket, kRallyBuckets> rallyBuckets;
    static ErrorBucket serveReturnBucket;
    // The buckets' and the decks' fields under their own names.
    static inline float& p_theoratical_43 = rallyBuckets[0].p_theoratical;
    static inline int &outCount_43 = rallyBuckets[0].outCount, &hitCount_43 = rallyBuckets[0].hitCount;
    static inline float& p_theoratical_40 = rallyBuckets[1].p_theoratical;
    static inline int &outCount_40 = rallyBuckets[1].outCount, &hitCount_40 = rallyBuckets[1].hitCount;
    static inline float& p_theoratical_35 = rallyBuckets[2].p_theoratical;
    static inline int &outCount_35 = rallyBuckets[2].outCount, &hitCount_35 = rallyBuckets[2].hitCount;
    static inline float& p_theoratical_30 = rallyBuckets[3].p_theoratical;
    static inline int &outCount_30 = rallyBuckets[3].outCount, &hitCount_30 = rallyBuckets[3].hitCount;
    static inline float& p_theoratical_27 = rallyBuckets[4].p_theoratical;
    static inline int &outCount_27 = rallyBuckets[4].outCount, &hitCount_27 = rallyBuckets[4].hitCount;
    static inline float& p_theoratical_25 = rallyBuckets[5].p_theoratical;
    static inline int &outCount_25 = rallyBuckets[5].outCount, &hitCount_25 = rallyBuckets[5].hitCount;
    static inline float& p_theoratical_20 = rallyBuckets[6].p_theoratical;
    static inline int &outCount_20 = rallyBuckets[6].outCount, &hitCount_20 = rallyBuckets[6].hitCount;
    static inline float& p_theoratical_0 = rallyBuckets[7].p_theoratical;
    static inline int &outCount_0 = rallyBuckets[7].outCount, &hitCount_0 = rallyBuckets[7].hitCount;
    static inline float& p_theoratical_serve = serveReturnBucket.p_theoratical;
    static inline int &outCount_serve = serveReturnBucket.outCount, &hitCount_serve = serveReturnBucket.hitCount;
    static inline int& currentHitMethodArrayNum = currentHitMethodArray.count;
    static inline int& netHighStageNum_forehand = netHighStageCurrent_forehand.count;
    static inline int& netHighStageNum_backhand = netHighStageCurrent_backhand.count;
    static inline int& whichSideCurrentNum = whichSideCurrent.count;
    static inline int& serveTempMethodNum1 = serveTempMethod1.count;
    static inline int& serveTempMethodNum2 = serveTempMethod2.count;
    static inline int& serveOutOrNotTempNum1 = serveOutOrNotTemp1.count;
    static inline int& serveOutOrNotTempNum2 = serveOutOrNotTemp2.count;
    static float p_theoratical_sum;
    static int outCount_sum, hitCount_sum;
    static int notOutContinueCount_sum, outContinueCount_sum;  // cleared at every point
    static bool lastOutState;
    static constexpr int sumLandAreaDifficulty = 4;  // depth classes
    static int continueOutTime;

    // Movement and adjustments.
    static float runSpeed, runLeftOrRightSpeed, runBackSpeed;
    static float actionTime;
    static float netAttackDegree, netAttackSumDegree;
    static float playerAddSpeed, playerAddForce;  // the player's equipment bonuses
    static float runspeedAdd;
    static float racketSubNotServeDegreeAdd, racketSubServeDegreeAdd;
    static float serveSpeedAddForAI;
    static float hitTennisLengthAdd;
    static float zhengPaiFingerLengthAdd, TopspinFingerLengthAdd, BackspinFingerLengthAdd,
        zhengPaiServeFingerLengthAdd, backspinServeFingerLengthAdd;
    static bool hasInit;

    // Declared with the model; no decision reads them.
    static int difficulty;
    static std::array<std::array<bool, 20>, kCards> hitOutOrNot;
    static std::array<bool, 20> AI_HitOutOrNot;

    // Once per match: the difficulty row, the per-opponent rows and speeds
    // of the current opponent, from its ranking place and the roster.
    static void InitAICapacity();
    // The same for an explicit opponent, sex and ranking place.
    static void InitAICapacity(int opponent, bool boy, int rankingPlace);
    // Once per match (until hasInit is cleared): screen-class and equipment
    // adjustments, the running speeds of both players included.
    static void ChangeTheDifficultyDepandOnPhone();

    // Per point: refill the decks.
    static void SetHitMethodParameter();
    static void SetHitSideParameter();
    static void SetAIplayerPassNetHighDifficulity();
    static void ResetServeParameter();

    // A TennisScript::TennisFlyPattern: the kind of the opponent's next stroke.
    static int GetAIPlayerHitMethod(const glm::vec3& tennisSpeed);
    static int GetAIplayerPassNetHighDifficulity();
    // Where a stroke of `hitMethod` should land given the incoming velocity;
    // a planned miss lands outside the court.
    static glm::vec3 GetAIPlayerLandPositionDepandHitMethod(int hitMethod, const glm::vec3& tennisVelocity);
    static int GetAIServeHitMethod();
    static glm::vec3 GetAIPlayerServePlace();
    static bool GetAIServeOutOrNot();

    // The miss decision of one stroke (error model, streak rules and the
    // alternation that never decides two misses in a row).
    static bool DecideStrokeMiss(bool returningServe, float incomingSpeed);

    static void ResetStatics();

    AIPlayerDifficulty() = delete;
};

}  // namespace game
