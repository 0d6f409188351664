#include "game/content/characters/CharacterPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace game {
namespace {
using CS = CharacterSkeleton;

glm::vec3 Perpendicular(const glm::vec3& v, const glm::vec3& to) {
    glm::vec3 p = v - to * glm::dot(v, to);
    return glm::dot(p, p) > 1e-10f ? glm::normalize(p) : glm::vec3(0.f);
}

// The rotation whose local -y is `down` and local x is `axis` (perpendicular).
glm::quat FrameFrom(const glm::vec3& down, const glm::vec3& axis) {
    glm::vec3 y = -down;
    glm::vec3 z = glm::cross(axis, y);
    return glm::quat_cast(glm::mat3(axis, y, z));
}

glm::quat Rx(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.f, 0.f, 0.f)); }
glm::quat Ry(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)); }
}  // namespace

CharacterPoseSolver::Frame CharacterPoseSolver::WorldOf(const SolvedPose& solved, int joint) const {
    int chain[CS::kJointCount];
    int n = 0;
    for (int j = joint; j >= 0; j = skeleton_.parent(j)) chain[n++] = j;
    Frame f{glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f)};
    for (int i = n - 1; i >= 0; --i) {
        int j = chain[i];
        glm::vec3 offset = skeleton_.offset(j) + (j == CS::Root ? solved.rootOffset : glm::vec3(0.f));
        f.position += f.rotation * offset;
        f.rotation = f.rotation * solved.rotation[j];
    }
    return f;
}

glm::vec3 CharacterPoseSolver::PositionOf(const SolvedPose& solved, int joint) const {
    return WorldOf(solved, joint).position;
}

float CharacterPoseSolver::RacketReach(float wristDegrees) const {
    glm::vec3 end = skeleton_.offset(CS::RHand) + Rx(wristDegrees) * skeleton_.offset(CS::RacketHead);
    return skeleton_.offset(CS::RForearm).y * -1.f + glm::length(end);
}

void CharacterPoseSolver::SolveLimb(SolvedPose& solved, int upper, int lower, const glm::vec3& endInLower,
                                    const glm::vec3& target, const glm::vec3& pole) const {
    const Frame base = WorldOf(solved, upper);
    const Frame parent = WorldOf(solved, skeleton_.parent(upper));
    const float a = glm::length(skeleton_.offset(lower));
    const float b = glm::length(endInLower);
    glm::vec3 d = target - base.position;
    float dist = glm::length(d);
    glm::vec3 dir = dist > 1e-5f ? d / dist : glm::vec3(0.f, -1.f, 0.f);
    dist = std::clamp(dist, std::fabs(a - b) + 1e-4f, a + b - 1e-4f);

    // The elbow (or knee) lies in the plane of the target and the pole.
    glm::vec3 bendUp = Perpendicular(pole, dir);
    if (bendUp == glm::vec3(0.f)) bendUp = Perpendicular(glm::vec3(0.f, 0.f, 1.f), dir);
    if (bendUp == glm::vec3(0.f)) bendUp = Perpendicular(glm::vec3(1.f, 0.f, 0.f), dir);
    const float cosA = std::clamp((a * a + dist * dist - b * b) / (2.f * a * dist), -1.f, 1.f);
    const float sinA = std::sqrt(1.f - cosA * cosA);
    const glm::vec3 elbow = base.position + a * (cosA * dir + sinA * bendUp);
    const glm::vec3 upperDir = glm::normalize(elbow - base.position);
    const glm::vec3 endDir = glm::normalize(base.position + dir * dist - elbow);
    glm::vec3 axis = glm::cross(upperDir, endDir);
    axis = glm::dot(axis, axis) > 1e-10f ? glm::normalize(axis) : glm::normalize(glm::cross(upperDir, bendUp));

    const glm::quat upperWorld = FrameFrom(upperDir, axis);
    // The end segment leaves the lower bone at an angle about its x axis:
    // turn the lower bone back by that angle so the segment points at the target.
    const glm::vec3 endLocal = endInLower / b;
    const float phi = std::atan2(-endLocal.z, -endLocal.y);
    const glm::quat lowerWorld = FrameFrom(endDir, axis) * glm::inverse(glm::angleAxis(phi, glm::vec3(1.f, 0.f, 0.f)));
    solved.rotation[upper] = glm::inverse(parent.rotation) * upperWorld;
    solved.rotation[lower] = glm::inverse(upperWorld) * lowerWorld;
}

SolvedPose CharacterPoseSolver::Solve(const CharacterPose& pose) const {
    const float s = skeleton_.scale();
    SolvedPose solved;
    solved.rotation.fill(glm::quat(1.f, 0.f, 0.f, 0.f));
    solved.rootOffset = pose.hips * s;
    solved.rotation[CS::Pelvis] = Ry(pose.pelvisYaw);
    constexpr float kSpread[3] = {0.4f, 0.3f, 0.3f};
    for (int i = 0; i < 3; ++i) solved.rotation[CS::Spine + i] = eng::Transform::Euler(pose.torso * kSpread[i]);
    solved.rotation[CS::Head] = eng::Transform::Euler(pose.head);

    // Hand turned first: the racket's angle to the forearm shapes the arm's reach.
    solved.rotation[CS::RHand] = Rx(pose.wrist) * Ry(pose.racketTwist);
    const glm::vec3 racketInForearm = skeleton_.offset(CS::RHand) + Rx(pose.wrist) * skeleton_.offset(CS::RacketHead);
    glm::vec3 racket = pose.contact ? pose.racket : pose.racket * s;
    if (pose.contact) {
        // Reach out with the whole body (a step, a stretch, a jump) when the arm is too short.
        const float reach = RacketReach(pose.wrist) * 0.97f;
        const glm::vec3 shoulder = WorldOf(solved, CS::RUpperArm).position;
        const glm::vec3 d = racket - shoulder;
        const float excess = glm::length(d) - reach;
        if (excess > 0.f && d.y >= 0.f) {
            solved.rootOffset += glm::normalize(d) * excess;  // stretch up or jump
        } else if (excess > 0.f) {
            // A step sideways, never down: the hips sinking would take the feet under the floor.
            const glm::vec3 across(d.x, 0.f, d.z);
            const float need = glm::length(across) - std::sqrt(std::max(reach * reach - d.y * d.y, 0.f));
            if (need > 0.f) solved.rootOffset += glm::normalize(across) * need;
        }
    }
    SolveLimb(solved, CS::RUpperArm, CS::RForearm, racketInForearm, racket, pose.racketElbow);
    SolveLimb(solved, CS::LUpperArm, CS::LForearm, skeleton_.offset(CS::LHand), pose.leftHand * s, pose.leftElbow);

    // Knees forward; feet kept level, turned with the pelvis.
    const glm::vec3 knee(0.f, 0.f, 1.f);
    SolveLimb(solved, CS::LThigh, CS::LCalf, skeleton_.offset(CS::LFoot), pose.leftFoot * s, knee);
    SolveLimb(solved, CS::RThigh, CS::RCalf, skeleton_.offset(CS::RFoot), pose.rightFoot * s, knee);
    for (int foot : {CS::LFoot, CS::RFoot}) {
        const glm::quat calf = WorldOf(solved, skeleton_.parent(foot)).rotation;
        solved.rotation[foot] = glm::inverse(calf) * Ry(pose.pelvisYaw);
    }
    return solved;
}

}  // namespace game
