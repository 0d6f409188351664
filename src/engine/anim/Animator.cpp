/*
 * Turns a controller's clips into joint rotations, frame by frame. Play, CrossFade, BlendInto and
 * Overlay only record what should be shown; Advance later moves the clocks and writes the joints,
 * binding them first when needed. The layers go on in a fixed order: the clip's pose, the fade,
 * the overlay, then the reaches, each bending what the one before left on the transforms. Pose
 * starts the bound joints again from rest, so the layers don't pile up over frames. Per-clip maps
 * and overlay flags hold to the order of joints_, so Bind rebuilds them together.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {
// Depth first, in child order. A destroyed child is passed over with everything below it, and the
// root itself is not tested.
GameObject* FindDescendant(GameObject& root, const std::string& name) {
    for (GameObject* child : root.children()) {
        if (child->destroyed()) continue;
        if (child->name == name) return child;
        if (GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) : controller_(std::move(controller)) {
    ReserveStateName();
}

// Room for the longest state name, so playing a state in a match allocates nothing.
void Animator::ReserveStateName() {
    if (!controller_) return;
    state_.reserve(controller_->longestStateName());
    overlayState_.reserve(controller_->longestStateName());
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    Rebind();
    controller_ = std::move(controller);
    state_.clear();
    overlayState_.clear();
    ReserveStateName();
    // With clip_ at -1 there is no current clip, so Advance leaves the joints alone until a state
    // is played.
    clip_ = overlayClip_ = -1;
    playing_ = false;
}

AnimationClip* Animator::currentClip() const { return controller_ ? controller_->ClipAt(clip_) : nullptr; }

float Animator::normalizedTime() const {
    AnimationClip* clip = currentClip();
    return clip && clip->length > 0.f ? time_ / clip->length : 0.f;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    AnimationClip* clip = s ? controller_->ClipAt(s->clip) : nullptr;
    if (!clip) {
        Log::Warning("animator of " + gameObject().name + " has no state " + std::string(state));
        return false;
    }
    state_ = s->name;
    clip_ = s->clip;
    time_ = std::isfinite(normalizedTime) ? normalizedTime * clip->length : 0.f;
    playing_ = true;
    justPlayed_ = true;
    // Drops any fade still running, which is why CrossFade and BlendInto set theirs up after Play
    // returns.
    fadeLeft_ = 0.f;
    fromHeld_ = false;
    // Brings an outside start time back by the wrap mode: 1.25 of a 2-second Loop clip is 2.5,
    // then 0.5. A Once clip started at 1 goes to 0 and stops.
    Wrap(*clip);
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    // Play overwrites these three, so the outgoing clip's values are copied first.
    const int from = clip_;
    const float fromTime = time_;
    const bool fromPlaying = playing_;
    if (!Play(state)) return false;
    // The negated comparison also catches NaN. With nothing to fade from, the new state simply
    // starts unblended.
    if (from < 0 || !(seconds > 0.f) || !std::isfinite(seconds)) return true;
    fromClip_ = from;
    fromTime_ = fromTime;
    fromPlaying_ = fromPlaying;
    fadeLength_ = fadeLeft_ = seconds;
    return true;
}

bool Animator::BlendInto(std::string_view state, float normalizedTime, float seconds) {
    // The joints hold the pose last shown until the next frame poses them.
    const bool shown = clip_ >= 0 && bound_;
    fromRotations_.resize(joints_.size());
    for (size_t i = 0; i < joints_.size(); ++i) fromRotations_[i] = joints_[i].transform->localRotation;
    if (rootJoint_ >= 0) fromRoot_ = joints_[rootJoint_].transform->localPosition;
    // `shown` has to be read before this call: Play sets clip_, and a first state would then seem
    // to have a pose to blend from.
    if (!Play(state, normalizedTime)) return false;
    if (!shown || !(seconds > 0.f) || !std::isfinite(seconds)) return true;
    fromHeld_ = true;
    fadeLength_ = fadeLeft_ = seconds;
    return true;
}

bool Animator::Overlay(std::string_view state, float normalizedTime, std::string_view joint, float speed,
                       float fadeIn) {
    const AnimatorController::State* s = controller_ ? controller_->FindState(state) : nullptr;
    AnimationClip* clip = s ? controller_->ClipAt(s->clip) : nullptr;
    // Its joints are found with the clips' ones, when the next frame is posed.
    if (!clip || !bound_ || overlaid_.size() != joints_.size()) return false;
    const GameObject* top = nullptr;
    for (const Joint& j : joints_)
        if (j.object->name == joint) top = j.object;
    if (!top) return false;
    std::fill(overlaid_.begin(), overlaid_.end(), 0);
    // Each joint climbs its parents up to the animator's object and is covered if it meets `top`.
    // The climb starts at the joint itself, so `top` is covered too.
    for (size_t i = 0; i < joints_.size(); ++i)
        for (const GameObject* o = joints_[i].object; o && o != &gameObject(); o = o->parent())
            if (o == top) overlaid_[i] = 1;
    overlayState_ = s->name;
    overlayClip_ = s->clip;
    overlayTime_ = std::isfinite(normalizedTime) ? normalizedTime * clip->length : 0.f;
    overlaySpeed_ = std::isfinite(speed) ? speed : 0.f;
    const bool fades = std::isfinite(fadeIn) && fadeIn > 0.f;
    // Weight per second: a fadeIn of 0.25 gives 4, from 0 to 1 in a quarter second. Without a fade
    // the weight starts at 1 and a rate of 0 keeps it there.
    overlayRate_ = fades ? 1.f / fadeIn : 0.f;
    overlayWeight_ = fades ? 0.f : 1.f;
    overlayPlaying_ = overlayJustPlayed_ = true;
    Wrap(*clip, overlayTime_, overlayPlaying_);
    return true;
}

void Animator::FadeOverlayOut(float seconds) {
    // A negative rate means the overlay is already leaving; that fade keeps its pace.
    if (overlayClip_ < 0 || overlayRate_ < 0.f) return;
    if (!(seconds > 0.f) || !std::isfinite(seconds)) return EndOverlay();
    // Measured from full weight: 0.5 seconds gives -2, so an overlay only half in is gone after
    // 0.25.
    overlayRate_ = -1.f / seconds;
}

void Animator::EndOverlay() {
    overlayClip_ = -1;
    overlayState_.clear();
}

std::string_view Animator::overlayState() const {
    // The view points into overlayState_, so it holds only until the overlay changes or ends.
    return overlayClip_ >= 0 ? std::string_view(overlayState_) : std::string_view();
}

// Has to run after Pose, since it blends from the rotations found on the joints. Its clock follows
// overlaySpeed_, not the animator's own speed.
void Animator::PoseOverlay(float deltaTime) {
    AnimationClip* clip = overlayClip_ >= 0 ? controller_->ClipAt(overlayClip_) : nullptr;
    if (!clip || overlayClip_ >= static_cast<int>(clipJoints_.size())) return;
    if (!overlayJustPlayed_) {
        if (overlayPlaying_) {
            overlayTime_ += deltaTime * overlaySpeed_;
            Wrap(*clip, overlayTime_, overlayPlaying_);
        }
        // Outside the playing test, so an overlay whose Once clip has stopped can still fade out.
        overlayWeight_ = std::clamp(overlayWeight_ + overlayRate_ * std::fabs(deltaTime), 0.f, 1.f);
        // The rate is tested too, because an overlay fading in may also still be at weight 0.
        if (overlayRate_ < 0.f && overlayWeight_ <= 0.f) return EndOverlay();
    }
    overlayJustPlayed_ = false;
    const float t = std::min(std::max(overlayTime_, 0.f), clip->length);
    ClipJoints& map = clipJoints_[static_cast<size_t>(overlayClip_)];
    for (size_t k = 0; k < map.joints.size(); ++k) {
        if (map.joints[k] < 0 || !overlaid_[map.joints[k]]) continue;
        Joint& j = joints_[map.joints[k]];
        const glm::quat pose = j.restRotation * clip->SampleRotation(static_cast<int>(k), t, map.cursors[k]);
        j.transform->localRotation = glm::slerp(j.transform->localRotation, pose, overlayWeight_);
    }
}

void Animator::Wrap(const AnimationClip& clip, float& time, bool& playing) {
    const float length = clip.length;
    if (length <= 0.f) {
        time = 0.f;
        return;
    }
    switch (clip.wrapMode) {
        case WrapMode::Loop:
            // fmod keeps the sign, so playing backwards needs the second step: with length 2, a
            // time of 5 becomes 1, while -0.5 stays and then becomes 1.5.
            time = std::fmod(time, length);
            if (time < 0.f) time += length;
            break;
        case WrapMode::Once:
            if (time >= length || time < 0.f) {
                time = 0.f;
                playing = false;
            }
            break;
        case WrapMode::ClampForever:
            break;  // sampling holds the end frame; time runs on
    }
}

void Animator::Advance(float deltaTime) {
    AnimationClip* clip = currentClip();
    if (!clip) return;
    // clipJoints_ must match the controller's table position by position, so a changed number of
    // clips also calls for a new bind.
    if (!bound_ || clipJoints_.size() != controller_->animationClips().size()) Bind();
    const float step = deltaTime * (std::isfinite(speed) ? speed : 0.f);
    if (playing_ && !justPlayed_) {
        time_ += step;
        Wrap(*clip);
    }
    AnimationClip* from = fadeLeft_ > 0.f && !fromHeld_ ? controller_->ClipAt(fromClip_) : nullptr;
    // A held copy is indexed like joints_. If a new bind changed their number, the fade is dropped
    // and the new state shows in full.
    const bool fadingNow = fadeLeft_ > 0.f && (from || (fromHeld_ && fromRotations_.size() == joints_.size()));
    if (fadingNow && !justPlayed_) {
        if (from && fromPlaying_) {
            fromTime_ += step;
            Wrap(*from, fromTime_, fromPlaying_);
        }
        // Frame time without `speed`, so a frozen or backward animator still finishes its fade.
        fadeLeft_ = std::max(0.f, fadeLeft_ - std::fabs(deltaTime));
    }
    justPlayed_ = false;
    if (!fadingNow || fadeLeft_ <= 0.f) {
        fadeLeft_ = 0.f;
        Pose(clip_, time_);
        PoseOverlay(deltaTime);
        PoseDone();
        return;
    }
    // The old pose, then the new one, blended by the fade's progress.
    if (from) {
        // Both poses pass through the same transforms: the old one is written and copied out here,
        // then overwritten by the new one.
        Pose(fromClip_, fromTime_);
        fromRotations_.resize(joints_.size());
        for (size_t i = 0; i < joints_.size(); ++i) fromRotations_[i] = joints_[i].transform->localRotation;
        if (rootJoint_ >= 0) fromRoot_ = joints_[rootJoint_].transform->localPosition;
    }
    Pose(clip_, time_);
    // The new pose's share: 0.15 left of 0.2 gives 0.25. On the fade's first frame it is 0, the
    // old pose in full.
    const float w = 1.f - fadeLeft_ / fadeLength_;
    for (size_t i = 0; i < joints_.size(); ++i)
        joints_[i].transform->localRotation = glm::slerp(fromRotations_[i], joints_[i].transform->localRotation, w);
    if (rootJoint_ >= 0)
        joints_[rootJoint_].transform->localPosition = glm::mix(fromRoot_, joints_[rootJoint_].transform->localPosition, w);
    PoseOverlay(deltaTime);
    PoseDone();
}

int Animator::AddReach(std::vector<ChainReach::Link> links, std::string end, std::string follow) {
    reaches_.emplace_back(std::move(links), std::move(end), std::move(follow));
    bound_ = false;  // the new reach's joints are found at the next frame
    return static_cast<int>(reaches_.size()) - 1;
}

void Animator::SetReach(int reach, const glm::vec3& target, float weight) {
    if (reach < 0 || reach >= static_cast<int>(reaches_.size())) return;
    reaches_[reach].target = target;
    reaches_[reach].weight = weight;
}

// The pointer goes into reaches_, which AddReach may move, so don't keep it across that call.
const ChainReach* Animator::reach(int index) const {
    return index >= 0 && index < static_cast<int>(reaches_.size()) ? &reaches_[index] : nullptr;
}

void Animator::PoseDone() {
    reachesDue_ = true;
    const bool drawn = RenderSystem::drawing();
    for (ChainReach& r : reaches_) r.KeepPlace(!drawn);
    if (drawn) ShowReaches();
}

void Animator::ShowReaches() {
    if (!reachesDue_) return;
    // Cleared so that a second call on the same pose doesn't bend it twice.
    reachesDue_ = false;
    for (ChainReach& r : reaches_) r.Apply();
}

void Animator::Rebind() {
    // Give the old joints their rest pose back before letting go of them.
    for (const Joint& j : joints_) {
        j.transform->localPosition = j.restPosition;
        j.transform->localRotation = j.restRotation;
    }
    joints_.clear();
    clipJoints_.clear();
    // The default key's clip of -1 matches no real pose, so the next Pose samples afresh for the
    // new joints.
    posed_ = PoseKey{};
    reachesDue_ = false;
    for (ChainReach& r : reaches_) r.Unbind();
    EndOverlay();  // its joints go with the others
    rootJoint_ = -1;
    bound_ = false;
}

void Animator::Bind() {
    // Rest poses are read off the transforms below, so the old joints must be back at rest first;
    // otherwise an animated pose would be recorded as rest.
    Rebind();
    // Set even when joints turn out missing, so the search isn't repeated every frame.
    bound_ = true;
    if (!controller_) return;
    // Clips naming the same joint share one entry in joints_; a name not found gives -1.
    auto jointIndex = [&](const std::string& name) {
        for (size_t i = 0; i < joints_.size(); ++i)
            if (joints_[i].object->name == name) return static_cast<int>(i);
        GameObject* found = FindDescendant(gameObject(), name);
        if (!found) return -1;
        joints_.push_back(Joint{&found->transform, found, found->transform.localPosition, found->transform.localRotation});
        return static_cast<int>(joints_.size()) - 1;
    };
    for (const auto& clip : controller_->animationClips()) {
        // A null clip still gets an empty map, keeping later clips at their own positions.
        ClipJoints map;
        if (clip)
            for (const auto& track : clip->tracks()) map.joints.push_back(jointIndex(track.joint));
        map.cursors.assign(map.joints.size(), 0);
        if (sampled_.size() < map.joints.size()) sampled_.resize(map.joints.size());
        clipJoints_.push_back(std::move(map));
    }
    rootJoint_ = jointIndex(controller_->rootJoint);
    // A reach's joints are posed like the clips' ones, so each frame starts
    // again from the clip's pose; its end only marks a point and is never turned.
    for (ChainReach& r : reaches_) {
        std::vector<Transform*> chain;
        for (const ChainReach::Link& link : r.links()) {
            const int j = jointIndex(link.joint);
            chain.push_back(j < 0 ? nullptr : joints_[j].transform);
        }
        GameObject* end = FindDescendant(gameObject(), r.end());
        GameObject* follow = r.follow().empty() ? nullptr : FindDescendant(gameObject(), r.follow());
        r.Bind(chain, end ? &end->transform : nullptr, follow ? &follow->transform : nullptr);
    }
    // Sized now, so an overlay or a blend allocates nothing.
    overlaid_.assign(joints_.size(), 0);
    posedRotations_.resize(joints_.size());
    fromRotations_.reserve(joints_.size());
}

void Animator::Pose(int clipIndex, float time) {
    AnimationClip* found = controller_ ? controller_->ClipAt(clipIndex) : nullptr;
    if (!found || clipIndex >= static_cast<int>(clipJoints_.size())) return;
    const AnimationClip& clip = *found;
    // A ClampForever time of 7 on a 2-second clip gives 2 each frame, so the key below stays equal
    // and nothing is sampled.
    const float t = std::min(std::max(time, 0.f), clip.length);
    const PoseKey key{clipIndex, std::bit_cast<uint32_t>(t), clip.revision()};
    const bool moves = rootJoint_ >= 0 && clip.hasRootOffsets();
    if (key != posed_) {
        posed_ = key;
        for (size_t i = 0; i < joints_.size(); ++i) posedRotations_[i] = joints_[i].restRotation;
        ClipJoints& map = clipJoints_[static_cast<size_t>(clipIndex)];
        clip.SampleRotations(t, map.cursors, sampled_);
        for (size_t k = 0; k < map.joints.size(); ++k)
            if (map.joints[k] >= 0) posedRotations_[map.joints[k]] = joints_[map.joints[k]].restRotation * sampled_[k];
        if (moves) posedRoot_ = joints_[rootJoint_].restPosition + clip.SampleRootOffset(t);
    }
    // Written even when the pose is reused, since a fade, overlay or reach may have turned the
    // joints since.
    for (size_t i = 0; i < joints_.size(); ++i) {
        joints_[i].transform->localPosition = joints_[i].restPosition;
        joints_[i].transform->localRotation = posedRotations_[i];
    }
    if (moves) joints_[rootJoint_].transform->localPosition = posedRoot_;
}

bool Animator::Binds(const GameObject& object) const {
    // Bind put the reaches' chain joints in here too; only their end and follow joints need the
    // second search.
    for (const Joint& j : joints_)
        if (j.object == &object) return true;
    for (const ChainReach& r : reaches_)
        for (const Transform* t : {r.endJoint(), r.followJoint()})
            if (t && &t->gameObject() == &object) return true;
    return false;
}

// Registered for its whole life, not only while enabled, so that it hears of
// its joints being destroyed even while switched off.
void Animator::Awake() { AnimatorSystem::Instance().Add(this); }
void Animator::OnDestroy() { AnimatorSystem::Instance().Remove(this); }

}  // namespace eng
