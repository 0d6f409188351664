#include "game/players/CharacterAnimationControl.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/players/CharacterClips.h"
#include "game/players/CharacterSkeleton.h"
#include "game/match/GameControl.h"
#include "game/physics/TennisScript.h"
#include "game/players/FigureJoints.h"
#include "game/players/PlayerAnimationControl.h"

namespace game {
namespace {
using C = CharacterClips;

void ParkRealBall() {
    if (!GameControl::Tennis) return;
    GameControl::Tennis->useGravity = false;
    GameControl::Tennis->velocity = glm::vec3(0.f);
    GameControl::Tennis->gameObject().SetActive(false);
}

// The take-back laid over a run weighs in over this long, and out over
// about as long as a ready takes to bring the racket back; the ready blends
// in from the pose shown over this long.
constexpr float kTakeBackFade = 0.15f;
constexpr float kTakeBackHold = 0.45f;
constexpr float kReadyBlend = 0.15f;

// Volleys and blocks are struck as soon as the ball is within reach, a few
// hundredths of a second before it would reach the body.
float ContactLead(int stroke) {
    switch (stroke) {
        case C::forehandBlock:
        case C::backhandBlock:
        case C::rightHandVolley:
        case C::leftHandVolley: return 0.04f;
        default: return 0.f;
    }
}
}  // namespace

const std::array<int, 12> CharacterAnimationControl::kStrokeOfStatePair = {
    C::forehandBlock,       C::forehandAfterLand, C::forehandDoubleAfterLand, C::backhandAfterLand,
    C::backhandDoubleAfterLand, C::backhandBlock, C::highPressure,            C::highPressureLow,
    C::rightHandVolley,     C::leftHandVolley,    C::leftHandBackspin,        C::rightHandBackspin};

int CharacterAnimationControl::StrokeOfRunMode(int runMode) {
    // Run modes 2..13: right block, left block, high smash, low smash, left and
    // right groundstrokes, left and right two-handed, left and right volleys,
    // left and right slices.
    static constexpr std::array<int, 12> kByMode = {
        C::forehandBlock,     C::backhandBlock,          C::highPressure,           C::highPressureLow,
        C::backhandAfterLand, C::forehandAfterLand,      C::backhandDoubleAfterLand, C::forehandDoubleAfterLand,
        C::leftHandVolley,    C::rightHandVolley,        C::leftHandBackspin,       C::rightHandBackspin};
    return runMode >= 2 && runMode <= 13 ? kByMode[runMode - 2] : -1;
}

bool CharacterAnimationControl::StrokeOfState(int state, int firstStrokeState, int& stroke, bool& hit) {
    const int k = state - firstStrokeState;
    if (k < 0 || k >= 2 * static_cast<int>(kStrokeOfStatePair.size())) return false;
    stroke = kStrokeOfStatePair[k / 2];
    hit = k % 2 == 1;
    return true;
}

eng::GameObject* CharacterAnimationControl::LinkedHandBall(const MoverLinks& links) const {
    if (links.handBall)
        if (eng::GameObject* ball = links.handBall()) return ball;
    return FigureJoints::InHandBall(gameObject());
}

void CharacterAnimationControl::Awake() {
    anim = gameObject().GetComponent<eng::Animator>();
    runCon = anim ? anim->controller() : nullptr;
    tAnimationClips = runCon ? &runCon->animationClips() : nullptr;
    if (anim) reach_.Attach(*anim);
}

void CharacterAnimationControl::Start() {
    if (anim && anim->currentState().empty()) PlayIdle();
}

void CharacterAnimationControl::LateUpdate() {
    if (takeBackStroke_ >= 0 && (takeBackIn_ -= eng::Time::deltaTime()) <= 0.f) {
        const int clip = C::kStrokes[takeBackStroke_].readyClip;
        if (anim && ClipAt(clip))
            anim->Overlay(ClipAt(clip)->name, C::StartOf(clip, takeBackOpponent_),
                          CharacterSkeleton::kNames[CharacterSkeleton::Spine],
                          PlayerAnimationControl::strokeTiming[takeBackStroke_].Speed, kTakeBackFade);
        takeBackStroke_ = -1;
    }
    reach_.Update(transform(), GameControl::Tennis, eng::Time::deltaTime());
}

void CharacterAnimationControl::TakeBackWhileRunning(int runMode, float runTime, float readyIn, bool opponent) {
    const int stroke = StrokeOfRunMode(runMode);
    if (stroke < 0 || !(readyIn < runTime)) return;
    takeBackStroke_ = stroke;
    takeBackIn_ = std::max(readyIn, 0.f);
    takeBackOpponent_ = opponent;
}

eng::AnimationClip* CharacterAnimationControl::ClipAt(int index) const {
    return runCon ? runCon->ClipAt(index) : nullptr;
}

void CharacterAnimationControl::Play(std::string_view state, float start, float blend) {
    reach_.End();
    takeBackStroke_ = -1;
    if (!anim) return;
    // A take-back laid over a run lasts a while into the stand and the ready
    // after it, weighing out as the ready takes the racket back itself.
    const eng::AnimationClip* idle = ClipAt(C::Idle);
    if (blend > 0.f || (idle && state == idle->name)) anim->FadeOverlayOut(kTakeBackHold);
    else anim->EndOverlay();
    if (blend > 0.f) anim->BlendInto(state, start, blend);
    else anim->Play(state, start);
}

void CharacterAnimationControl::Play(int clipIndex, float start, float blend) {
    if (eng::AnimationClip* clip = ClipAt(clipIndex)) Play(clip->name, start, blend);
}

void CharacterAnimationControl::SetSpeed(int clipIndex, float speed) {
    if (anim && ClipAt(clipIndex)) anim->speed = speed;
}

void CharacterAnimationControl::SetWrap(int clipIndex, eng::WrapMode mode) {
    if (eng::AnimationClip* clip = ClipAt(clipIndex)) clip->wrapMode = mode;
}

void CharacterAnimationControl::PlayIdle() { Play(C::Idle, C::kIdleStart); }

void CharacterAnimationControl::ShowIdleInstead() {
    PlayIdle();
    FaceNet();
}

void CharacterAnimationControl::StopAll() {
    if (anim) anim->speed = 0.f;
    StopAllRoutines();
    PlayIdle();
    FaceNet();
}

void CharacterAnimationControl::PlayStroke(int stroke, bool hit, bool opponent, float speed, bool returningServe) {
    const C::StrokeSpec& row = C::kStrokes[stroke];
    const int clip = hit ? row.hitClip : row.readyClip;
    // The ready comes out of a run or a stand: blended, so the figure turns
    // into it instead of jumping. The hit starts from its own first pose.
    if (hit && returningServe && C::HasReturnPose(stroke))
        Play(C::ReturnStateOf(stroke), C::StartOf(clip, opponent));
    else
        Play(clip, C::StartOf(clip, opponent), hit ? 0.f : kReadyBlend);
    SetSpeed(clip, speed);
    const bool twoHanded = stroke == C::forehandDoubleAfterLand || stroke == C::backhandDoubleAfterLand;
    reach_.BeginStroke(ContactLead(stroke), twoHanded);
    FaceNet();
}

void CharacterAnimationControl::PlayServeHit(float speed, float contactIn) {
    Play(C::HitTennis, C::kServeStart);
    SetSpeed(C::HitTennis, speed);
    reach_.BeginServe(contactIn);
}

void CharacterAnimationControl::StartBounceLoop() {
    if (anim) anim->speed = 1.f;
    SetWrap(C::Bounce, eng::WrapMode::Once);
    const eng::AnimationClip* clip = ClipAt(C::Bounce);
    if (!clip) return;
    // One loop at a time: a second request starts afresh instead of doubling it.
    if (IsRoutineRunning("StartBounce")) stopBounce();
    StartRoutine("StartBounce", StartBounce(clip->length));
}

eng::Routine CharacterAnimationControl::StartBounce(float time) {
    for (;;) {
        Play(C::Bounce, C::kIdleStart);
        if (const eng::AnimationClip* clip = ClipAt(C::Bounce))
            StartRoutine("addForce", addForce(clip->length * C::kBounceRelease));
        co_await eng::Wait{time + 0.1};
    }
}

eng::Routine CharacterAnimationControl::addForce(float time) {
    co_await eng::Wait{time};
    eng::GameObject* ball = HandBall();
    if (!ball || !GameControl::Tennis) co_return;
    const glm::vec3 from = ball->transform.position();
    ball->SetActive(false);
    GameControl::Tennis->gameObject().SetActive(true);
    GameControl::Tennis->useGravity = true;
    GameControl::Tennis->velocity = glm::vec3(0.f);
    TennisScript::SetTennisBounce(from, GameControl::bounceForce);
    const eng::AnimationClip* timing = ClipAt(C::WinScores);
    StartRoutine("appear", appear(timing ? timing->length * C::kBounceCatch : 0.f));
}

eng::Routine CharacterAnimationControl::appear(float time) {
    co_await eng::Wait{time};
    if (eng::GameObject* ball = HandBall()) ball->SetActive(true);
    ParkRealBall();
}

void CharacterAnimationControl::stopBounce() {
    StopAllRoutines();
    ParkRealBall();
    if (eng::GameObject* ball = HandBall()) ball->SetActive(true);
}

}  // namespace game
