#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace eng {
namespace {
// The first key at or after `time`. Clips play on from where they were
// sampled last, a few keys a frame at most: from the key found then, the
// next ones are looked at in turn before searching the rest.
template <class Key>
size_t KeyAtOrAfter(const std::vector<Key>& keys, float time, size_t hint) {
    auto before = [](const Key& k, float at) { return k.time < at; };
    constexpr size_t kWalk = 4;
    if (hint > keys.size() || (hint > 0 && !before(keys[hint - 1], time)))
        return static_cast<size_t>(std::lower_bound(keys.begin(), keys.end(), time, before) - keys.begin());
    const size_t stop = std::min(keys.size(), hint + kWalk);
    size_t b = hint;
    while (b < stop && before(keys[b], time)) ++b;
    if (b < stop || b == keys.size()) return b;
    return static_cast<size_t>(
        std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(b), keys.end(), time, before) - keys.begin());
}

// The keys either side of `time` and the blend between them.
template <class Key>
void Bracket(const std::vector<Key>& keys, float time, size_t& a, size_t& b, float& t, size_t hint = 0) {
    b = KeyAtOrAfter(keys, time, hint);
    if (b == 0) {
        a = b = 0;
        t = 0.f;
    } else if (b == keys.size()) {
        a = b = keys.size() - 1;
        t = 0.f;
    } else {
        a = b - 1;
        float span = keys[b].time - keys[a].time;
        t = span > 0.f ? (time - keys[a].time) / span : 1.f;
    }
}

template <class Key>
size_t InsertSorted(std::vector<Key>& keys, Key key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Key& k) { return t < k.time; });
    const auto inserted = keys.insert(at, key);  // may move the keys: begin() only after it
    return static_cast<size_t>(inserted - keys.begin());
}

// What glm::slerp works out from its two ends before blending, kept so each
// sample does only the blend (and gives the same bits).
AnimationClip::Arc ArcBetween(const glm::quat& x, const glm::quat& y) {
    AnimationClip::Arc arc{y, 0.f, 0.f, false};
    float cosTheta = glm::dot(x, y);
    if (cosTheta < 0.f) {
        arc.to = -y;
        cosTheta = -cosTheta;
    }
    arc.straight = cosTheta > 1.f - glm::epsilon<float>();
    if (!arc.straight) {
        arc.angle = std::acos(cosTheta);
        arc.sinAngle = std::sin(arc.angle);
    }
    return arc;
}

glm::quat Blend(const glm::quat& x, const AnimationClip::Arc& arc, float a) {
    if (arc.straight)
        return glm::quat(glm::mix(x.w, arc.to.w, a), glm::mix(x.x, arc.to.x, a), glm::mix(x.y, arc.to.y, a),
                         glm::mix(x.z, arc.to.z, a));
    return (std::sin((1.f - a) * arc.angle) * x + std::sin(a * arc.angle) * arc.to) / arc.sinAngle;
}
}  // namespace

AnimationClip::AnimationClip(std::string clipName, float clipLength, WrapMode mode)
    : name(std::move(clipName)), length(std::isfinite(clipLength) && clipLength > 0.f ? clipLength : 0.f),
      wrapMode(mode) {}

void AnimationClip::AddRotation(const std::string& joint, float time, const glm::vec3& eulerDegrees) {
    AddRotation(joint, time, Transform::Euler(eulerDegrees));
}

void AnimationClip::AddRotation(const std::string& joint, float time, const glm::quat& rotation) {
    if (!std::isfinite(time)) return;
    ++revision_;
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.joint == joint; });
    if (it == tracks_.end()) {
        tracks_.push_back(Track{joint, {}, {}});
        it = tracks_.end() - 1;
    }
    const float len = glm::length(rotation);
    // A zero or broken quaternion would poison every pose blended from it.
    const glm::quat key = std::isfinite(len) && len > 1e-6f ? rotation / len : glm::quat(1.f, 0.f, 0.f, 0.f);
    const size_t at = InsertSorted(it->keys, RotationKey{time, key});
    // The new key splits the arc it fell in: the arcs either side of it are new.
    std::vector<RotationKey>& keys = it->keys;
    std::vector<Arc>& arcs = it->arcs;
    if (keys.size() < 2) return;
    const size_t first = at > 0 ? at - 1 : 0;
    arcs.insert(arcs.begin() + static_cast<std::ptrdiff_t>(std::min(at, arcs.size())), Arc{});
    for (size_t i = first; i <= at && i + 1 < keys.size(); ++i) arcs[i] = ArcBetween(keys[i].rotation, keys[i + 1].rotation);
}

void AnimationClip::AddRootOffset(float time, const glm::vec3& offset) {
    if (!std::isfinite(time)) return;
    ++revision_;
    InsertSorted(rootKeys_, OffsetKey{time, offset});
}

glm::quat AnimationClip::SampleRotation(int track, float time, size_t& cursor) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return Sample(tracks_[static_cast<size_t>(track)], std::clamp(time, 0.f, length), cursor);
}

void AnimationClip::SampleRotations(float time, std::span<size_t> cursors, std::span<glm::quat> poses) const {
    const size_t n = std::min({tracks_.size(), cursors.size(), poses.size()});
    const float at = std::clamp(time, 0.f, length);
    for (size_t k = 0; k < n; ++k) poses[k] = Sample(tracks_[k], at, cursors[k]);
}

glm::quat AnimationClip::Sample(const Track& track, float time, size_t& cursor) {
    const auto& keys = track.keys;
    if (keys.empty()) return glm::quat(1.f, 0.f, 0.f, 0.f);
    size_t a, b;
    float t;
    Bracket(keys, time, a, b, t, cursor);
    cursor = b;
    if (a == b) return glm::slerp(keys[a].rotation, keys[b].rotation, t);
    return Blend(keys[a].rotation, track.arcs[a], t);
}

glm::vec3 AnimationClip::SampleRootOffset(float time) const {
    if (rootKeys_.empty()) return glm::vec3(0.f);
    size_t a, b;
    float t;
    Bracket(rootKeys_, std::clamp(time, 0.f, length), a, b, t);
    return glm::mix(rootKeys_[a].offset, rootKeys_[b].offset, t);
}

}  // namespace eng
