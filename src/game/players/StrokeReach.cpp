#include "game/players/StrokeReach.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/players/CharacterSkeleton.h"

namespace game {
namespace {
using CS = CharacterSkeleton;

// The reach takes hold over the ball's last 0.3 s and has it fully from
// 0.06 s out, so the take-back flows into the reach.
constexpr float kReachFrom = 0.3f;
constexpr float kReachFull = 0.06f;
// It lets go over 0.15 s, into the clip's follow-through.
constexpr float kLetGo = 0.15f;
// A served ball moves along the court faster than this; a ball gone this
// long past the body was let go or missed.
constexpr float kStruckSpeed = 1.f;
constexpr float kGoneBy = 0.15f;
// No prediction looks further ahead than a second.
constexpr int kMostSteps = 50;

float Smooth(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

void StrokeReach::Attach(eng::Animator& animator) {
    auto name = [](int joint) { return std::string(CS::kNames[joint]); };
    // The arm reaches, the torso leans a little into it.
    animator_ = &animator;
    layer_ = animator.AddReach({{name(CS::Spine), 0.25f},
                                {name(CS::Spine1), 0.25f},
                                {name(CS::Spine2), 0.25f},
                                {name(CS::RUpperArm), 1.f},
                                {name(CS::RForearm), 0.5f},
                                {name(CS::RHand), 0.6f}},
                               name(CS::RacketHead));
    leftHandLayer_ = animator.AddReach({{name(CS::LUpperArm), 1.f}, {name(CS::LForearm), 0.6f}}, name(CS::LHand),
                                       name(CS::RHand));
}

void StrokeReach::BeginStroke(float lead, bool twoHanded) {
    aim_ = Aim::Stroke;
    lead_ = std::max(lead, 0.f);
    twoHanded_ = twoHanded;
}

void StrokeReach::BeginServe(float contactIn) {
    aim_ = Aim::Serve;
    twoHanded_ = false;
    serveContactIn_ = contactIn;
}

void StrokeReach::End() { aim_ = Aim::None; }

glm::vec3 StrokeReach::PredictBall(const eng::Rigidbody& ball, float seconds) {
    const float dt = eng::Time::fixedDeltaTime();
    const int steps = std::clamp(static_cast<int>(std::lround(seconds / dt)), 0, kMostSteps);
    const eng::SphereCollider* shape = ball.gameObject().GetComponent<eng::SphereCollider>();
    const float floor = shape ? shape->radius : 0.f;
    // Spin forces are left out: over the few steps that matter they move the ball by millimetres.
    const glm::vec3 g = ball.useGravity ? eng::PhysicsWorld::Instance().gravity : glm::vec3(0.f);
    glm::vec3 p = ball.position(), v = ball.velocity;
    for (int i = 0; i < steps; ++i) {
        v += g * dt;
        p += v * dt;
        if (p.y < floor && v.y < 0.f) {
            p.y = 2.f * floor - p.y;
            v = PhysicsCalculate::GetTennisAndGroundBounceVelocity(v);
        }
    }
    return p;
}

bool StrokeReach::TimeToContact(const eng::Transform& body, const eng::Rigidbody& ball, float& seconds) {
    if (aim_ == Aim::Serve) {
        // The tossed ball barely moves along the court until it is served.
        if (std::fabs(ball.velocity.z) > kStruckSpeed) return false;
        seconds = serveContactIn_;  // a toss left unstruck falls away from the racket
        return seconds > -kGoneBy;
    }
    const glm::vec3 feet = body.position(), at = ball.position();
    // Taken as the reach first sees the ball, and kept from the ready clip
    // through the hit: a ball gone past the feet still comes the same way.
    if (toward_ == 0.f) toward_ = feet.z >= at.z ? 1.f : -1.f;
    const float approach = ball.velocity.z * toward_;
    if (!(approach > 0.f)) return false;  // struck, or never coming
    seconds = (feet.z - at.z) * toward_ / approach - lead_;
    return seconds > -kGoneBy;
}

void StrokeReach::Release(float deltaTime) {
    aim_ = Aim::None;
    weight_ = std::max(0.f, weight_ - std::fabs(deltaTime) / kLetGo);
    // Let go altogether, the next ball may come either way.
    if (weight_ == 0.f) toward_ = 0.f;
}

void StrokeReach::Update(const eng::Transform& body, const eng::Rigidbody* ball, float deltaTime) {
    if (!animator_) return;
    if (aim_ == Aim::Serve) serveContactIn_ -= deltaTime;
    float contactIn = 0.f;
    if (aim_ != Aim::None && ball && ball->gameObject().activeInHierarchy() && TimeToContact(body, *ball, contactIn)) {
        // Close in, the racket goes with the ball as it will be at the next
        // frame's steps: the stroke may land on any of them.
        const float soonest = static_cast<float>(eng::Time::FixedStepsNextFrame()) * eng::Time::fixedDeltaTime();
        target_ = PredictBall(*ball, std::max(contactIn, soonest));
        weight_ = std::max(weight_, 1.f - Smooth(kReachFull, kReachFrom, contactIn));
    } else {
        Release(deltaTime);
    }
    animator_->SetReach(layer_, target_, weight_);
    animator_->SetReach(leftHandLayer_, target_, twoHanded_ ? weight_ : 0.f);
}

}  // namespace game
