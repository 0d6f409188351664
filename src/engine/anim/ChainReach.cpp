#include "engine/anim/ChainReach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
// Passes from the end up the chain: at most this many, and none once the end
// is within a millimetre or a pass brought it less than a tenth of one nearer.
// Each reach starts from the clip's pose, so where it ends is the same
// whether the frames before were drawn (and reached) or not.
constexpr int kPasses = 40;
constexpr float kClose = 1e-3f;
constexpr float kStall = 1e-4f;
const glm::quat kIdentity(1.f, 0.f, 0.f, 0.f);

// A share of the shortest rotation taking direction `from` onto `to`.
glm::quat ShareOfTurn(const glm::vec3& from, const glm::vec3& to, float share) {
    const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float c = glm::dot(a, b);
    if (c > 1.f - 1e-6f) return kIdentity;
    glm::vec3 axis = glm::cross(a, b);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: any axis across them does.
        axis = glm::cross(a, std::fabs(a.x) < 0.9f ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, 1.f, 0.f));
    }
    return glm::angleAxis(std::acos(std::clamp(c, -1.f, 1.f)) * share, glm::normalize(axis));
}

Transform* ParentOf(const Transform& t) {
    GameObject* parent = t.gameObject().parent();
    return parent ? &parent->transform : nullptr;
}
}  // namespace

ChainReach::ChainReach(std::vector<Link> links, std::string end, std::string follow)
    : links_(std::move(links)), end_(std::move(end)), follow_(std::move(follow)) {}

void ChainReach::Bind(const std::vector<Transform*>& links, Transform* end, const Transform* follow) {
    Unbind();
    if (!end || links.size() != links_.size() || links.empty() || (!follow_.empty() && !follow)) return;
    followJoint_ = follow;
    // Up from the end to the first link, meeting every link on the way.
    int next = static_cast<int>(links.size()) - 1;
    for (Transform* t = end; t; t = ParentOf(*t)) {
        const bool isLink = next >= 0 && t == links[next];
        path_.push_back(Node{t, isLink ? next : -1, glm::vec3(0.f), kIdentity, kIdentity});
        if (isLink && next-- == 0) break;
    }
    if (next >= 0) {
        Unbind();
        return;
    }
    std::reverse(path_.begin(), path_.end());
}

void ChainReach::Unbind() {
    path_.clear();
    followJoint_ = nullptr;
}

void ChainReach::Place() {
    for (size_t k = 0; k < path_.size(); ++k) {
        const Transform& t = *path_[k].joint;
        if (k == 0) {
            path_[k].position = t.localPosition;
            path_[k].rotation = t.localRotation;
        } else {
            path_[k].position = path_[k - 1].position + path_[k - 1].rotation * t.localPosition;
            path_[k].rotation = path_[k - 1].rotation * t.localRotation;
        }
    }
}

void ChainReach::KeepPlace(bool keep) {
    const Transform* base = path_.empty() ? nullptr : ParentOf(*path_.front().joint);
    placeKept_ = keep && base && weight > 0.f && !followJoint_;
    if (placeKept_) baseFromWorld_ = base->worldToLocal();
}

void ChainReach::Apply() {
    const float w = std::isfinite(weight) ? std::clamp(weight, 0.f, 1.f) : 0.f;
    if (w <= 0.f || path_.size() < 2) return;
    // A joint to follow is looked up only when the reach is on: it walks the hierarchy.
    const glm::vec3 aim = followJoint_ ? followJoint_->position() : target;
    if (!std::isfinite(glm::dot(aim, aim))) return;
    // Work in the space of the chain root's parent: its own pose does not change here.
    const Transform* base = ParentOf(*path_.front().joint);
    glm::vec3 goal = aim;
    if (base && placeKept_ && !followJoint_)
        goal = glm::vec3(baseFromWorld_ * glm::vec4(aim, 1.f));  // where the target was as the pose was made
    else if (base)
        goal = base->InverseTransformPoint(aim);
    placeKept_ = false;
    const size_t end = path_.size() - 1;
    for (Node& n : path_) n.posed = n.joint->localRotation;
    Place();
    float gap = glm::distance(path_[end].position, goal);
    // Passes until the end is there, or (out of reach) comes no nearer.
    float before = gap + 1.f;
    for (int pass = 0; pass < kPasses && gap >= kClose && before - gap >= kStall; ++pass) {
        before = gap;
        // Up the chain, each joint turns the end about itself. A turn moves
        // only the joints below it, which this pass has done with, so only
        // the end is followed until the pass is over.
        glm::vec3 endAt = path_[end].position;
        for (size_t k = end; k-- > 0;) {
            if (path_[k].link < 0) continue;
            const glm::vec3 toEnd = endAt - path_[k].position, toGoal = goal - path_[k].position;
            if (glm::dot(toEnd, toEnd) < 1e-10f || glm::dot(toGoal, toGoal) < 1e-10f) continue;
            const glm::quat turn = ShareOfTurn(toEnd, toGoal, links_[path_[k].link].share);
            // The turn, made in the chain's space, expressed in the joint's parent frame.
            const glm::quat parent = k > 0 ? path_[k - 1].rotation : kIdentity;
            Transform& joint = *path_[k].joint;
            joint.localRotation = glm::normalize(glm::inverse(parent) * turn * parent * joint.localRotation);
            endAt = path_[k].position + turn * toEnd;
        }
        Place();
        gap = glm::distance(path_[end].position, goal);
    }
    if (w < 1.f)
        for (Node& n : path_) n.joint->localRotation = glm::slerp(n.posed, n.joint->localRotation, w);
}

}  // namespace eng
