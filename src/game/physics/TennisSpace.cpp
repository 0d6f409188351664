/*
 * Decides whether a landing point is out, by comparing x and z with the court lines plus small
 * margins. The overloads that take a place or state do the work, and the short ones pass in the
 * match's present values, so they must be called before those change. An unlisted place or state
 * counts as not out.
 */
#include "game/physics/TennisSpace.h"

#include "engine/core/StaticReset.h"
#include "game/match/GameRule.h"
#include "game/match/TennisState.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&TennisSpace::ResetStatics);

// The values follow the field order of hitTennisHigh, so a new field needs its value at the same
// place. The ninth, 1.1, is afterLandBestHitHigh; this constant lets ResetStatics undo a change to
// it.
constexpr TennisSpace::hitTennisHigh kHitHeights{2.2f, 1.6f,  2.65f, 3.1f,      2.9f, 1.98f, 2.55f, 2.7f,
                                                 1.1f, 1.3f,  0.8219905f, 0.4f, 1.7f, 0.7f,  1.41f, 2.0f};
// Serves may land this far outside the side lines and the service line of their box.
constexpr float kServeMargin = 0.11f;
}  // namespace

int TennisSpace::playerCurrentStandPosition = TennisSpace::PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
int TennisSpace::AIplayerCurrentStandPosition = TennisSpace::AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
TennisSpace::hitTennisHigh TennisSpace::game_hit_fail_high = kHitHeights;

void TennisSpace::ResetStatics() {
    playerCurrentStandPosition = PLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    AIplayerCurrentStandPosition = AIPLAYER_STAND_BOTTOM_USE_AFTER_LAND;
    game_hit_fail_high = kHitHeights;
}

// Places 1 and 2 are boxes on the player's half, 3 and 4 on the opponent's. The centre line gets
// the 0.11 margin too, but the net side gets none.
bool TennisSpace::ifPlayerOrAIPlayerServeOut(const glm::vec3& p, int servePlace) {
    const float m = kServeMargin;
    switch (servePlace) {
        case GameRule::SERVE_PLACE_1_RIGHT:
            return p.x > middleMiddle.x + m || p.x < rightSecondBottom.x - m || p.z > middleSecondBottom.z + m ||
                   p.z < middleMiddle.z;
        case GameRule::SERVE_PLACE_2_LEFT:
            return p.x > leftSecondBottom.x + m || p.x < middleMiddle.x - m || p.z > middleSecondBottom.z + m ||
                   p.z < middleMiddle.z;
        case GameRule::SERVE_PLACE_3_LEFT:
            return p.x > middleMiddle.x + m || p.x < rightSecondTop.x - m || p.z > middleMiddle.z ||
                   p.z < middleSecondTop.z - m;
        case GameRule::SERVE_PLACE_4_RIGHT:
            return p.x > leftSecondTop.x + m || p.x < middleMiddle.x - m || p.z > middleMiddle.z ||
                   p.z < middleSecondTop.z - m;
        default:
            return false;
    }
}

bool TennisSpace::ifPlayerOrAIPlayerServeOut(const glm::vec3& p) {
    return ifPlayerOrAIPlayerServeOut(p, GameRule::serve_place);
}

// The margins differ by end: a ball 0.115 behind the player's baseline is in, but the same
// distance behind the opponent's is out.
bool TennisSpace::ifPlayerOrAIPlayerHitOut(const glm::vec3& p, int rallyState) {
    switch (rallyState) {
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_AI:
            return p.x > secondLeftTop.x + 0.11f || p.x < secondRightTop.x - 0.11f || p.z > middleMiddle.z ||
                   p.z < secondLeftTop.z - 0.11f;
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_ME:
        case TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            // A little more room behind the player's baseline.
            return p.x > secondLeftBottom.x + 0.11f || p.x < secondRightBottom.x - 0.11f ||
                   p.z > secondLeftBottom.z + 0.12f || p.z < middleMiddle.z;
        default:
            return false;
    }
}

bool TennisSpace::ifPlayerOrAIPlayerHitOut(const glm::vec3& p) {
    return ifPlayerOrAIPlayerHitOut(p, TennisState::currentState);
}

// These limits are fixed and cover both halves, so the answer depends on neither the state nor the
// receiver.
bool TennisSpace::ifTennisLandTooOut(const glm::vec3& p) {
    return p.x < -3.834107f || p.x > 5.005732f || p.z < 1.567029f || p.z > 26.21037f;
}

}  // namespace game
