/*
 * Defines the storage behind the shot maths' shared inputs and gives it starting values. The
 * fields are plain statics with no locking, written directly by their owners and read by the
 * planners. ResetStatics puts them back to the defaults, and it runs once during static
 * initialisation from a definition placed below the fields. It is also registered as a reset
 * callback, so values written earlier by the owners are lost whenever it runs.
 */
#include "game/physics/ShotInputs.h"

#include "engine/core/StaticReset.h"
#include "game/physics/TennisScript.h"

namespace game {
namespace {
const bool kRegistered = eng::RegisterStaticReset(&ShotInputs::ResetStatics);
// Filled by position in the member order of Situate, so reordering those members would silently
// swap offsets. Backhand contacts have positive x and forehand ones negative: the high backhand
// block is at 1, the forehand one at -1.
constexpr ShotInputs::Situate kPlayerSituate{{0.2f, 3.3f, 0.f},  {-0.2f, 2.6f, 0.f}, {1.f, 1.5f, 0.f},
                                             {1.2f, 1.3f, 0.f},  {-1.f, 1.6f, 0.f},  {-0.8f, 1.3f, 0.f},
                                             {1.f, 1.3f, 0.f},   {-1.05f, 1.3f, 0.f}};
// Reach times of the default clips until the animation timing table is built.
constexpr float kReachHitTime = 0.3f;
}  // namespace

float ShotInputs::playerRunSpeed;
float ShotInputs::playerHighPressureAddspeed;
float ShotInputs::playerVelloyAddspeed;
float ShotInputs::playerRunToNetAddspeed;
glm::vec3 ShotInputs::PlayerRunToDestination;
int ShotInputs::playerCurrentRunMode;
int ShotInputs::playerCurrentMethod;
float ShotInputs::AIHighPressureAddSpeed;
float ShotInputs::AIVelloyAddspeed;
float ShotInputs::AIRunToNetSpeed;
int ShotInputs::AIplayerCurrentRunMode;
int ShotInputs::AIplayerHitMethod;
ShotInputs::Situate ShotInputs::playerSituate;
float ShotInputs::highPressureReachHitTime;
float ShotInputs::forehandBlockReachHitTime, ShotInputs::backhandBlockReachHitTime;
float ShotInputs::forehandAfterLandReachHitTime, ShotInputs::backhandAfterLandReachHitTime;
float ShotInputs::rightHandVolleyReachHitTime, ShotInputs::leftHandVolleyReachHitTime;
float ShotInputs::AIRunSpeed;
float ShotInputs::playerAddForce;
float ShotInputs::zhengPaiFingerLengthAdd, ShotInputs::TopspinFingerLengthAdd, ShotInputs::BackspinFingerLengthAdd;
float ShotInputs::zhengPaiServeFingerLengthAdd, ShotInputs::backspinServeFingerLengthAdd;
float ShotInputs::racketSubServeDegreeAdd, ShotInputs::racketSubNotServeDegreeAdd;
float ShotInputs::netAttackDegree;
float ShotInputs::serveSpeedAddForAI;
std::function<int()> ShotInputs::passNetHighDifficulty;

void ShotInputs::ResetStatics() {
    playerRunSpeed = 4.8f;
    playerHighPressureAddspeed = 0.8f;
    playerVelloyAddspeed = 0.3f;
    playerRunToNetAddspeed = 0.6f;
    PlayerRunToDestination = glm::vec3(0.f);
    playerCurrentRunMode = 0;
    playerCurrentMethod = TennisScript::HIT_NULL;
    AIHighPressureAddSpeed = 0.8f;
    AIVelloyAddspeed = 0.3f;
    AIRunToNetSpeed = 0.4f;
    AIplayerCurrentRunMode = 0;
    AIplayerHitMethod = TennisScript::HIT_NULL;
    // Copies the whole table, so changes made to the offsets during play do not outlast a reset.
    playerSituate = kPlayerSituate;
    highPressureReachHitTime = forehandBlockReachHitTime = backhandBlockReachHitTime = kReachHitTime;
    forehandAfterLandReachHitTime = backhandAfterLandReachHitTime = kReachHitTime;
    rightHandVolleyReachHitTime = leftHandVolleyReachHitTime = kReachHitTime;
    AIRunSpeed = 4.8f;
    playerAddForce = 0.f;
    zhengPaiFingerLengthAdd = TopspinFingerLengthAdd = BackspinFingerLengthAdd = 0.f;
    zhengPaiServeFingerLengthAdd = backspinServeFingerLengthAdd = 0.f;
    racketSubServeDegreeAdd = racketSubNotServeDegreeAdd = 0.f;
    netAttackDegree = 0.f;
    serveSpeedAddForAI = 0.f;
    // Calling an empty std::function throws std::bad_function_call, so readers have to test this
    // before the call.
    passNetHighDifficulty = nullptr;
}

// Values before the first reset (the app does not reset statics at start-up).
static const bool kInitialised = (ShotInputs::ResetStatics(), true);

}  // namespace game
