#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ChainReach.h"
#include "engine/core/Component.h"

namespace eng {

class GameObject;
class Transform;

// Plays one state of its controller at a time on the joints below its object
// (found by name). The playback speed persists across states until changed:
// 0 freezes the pose, a negative speed plays backwards. Time advances with
// the scaled frame time, just before the frame is drawn; a state shows its
// start pose on the frame it is played.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller);

    float speed = 1.f;

    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    // Plays a state from a fraction of its clip's length (0.1 starts a tenth
    // in). Returns false, and changes nothing, for a state the controller lacks.
    bool Play(std::string_view state, float normalizedTime = 0.f);
    // Plays a state from its start, blending over `seconds` from the pose
    // shown now (which plays on meanwhile) into the new state's.
    bool CrossFade(std::string_view state, float seconds);
    // Plays a state from a fraction of its length, blending over `seconds`
    // from the pose shown now, held still (whatever made it: a state, a fade
    // or an overlay).
    bool BlendInto(std::string_view state, float normalizedTime, float seconds);
    bool fading() const { return fadeLeft_ > 0.f; }

    // Lays a second state over the joints at and below `joint`, from a
    // fraction of its length at its own speed, weighed in over `fadeIn`
    // seconds. It stays over whatever state plays until ended or faded out.
    bool Overlay(std::string_view state, float normalizedTime, std::string_view joint, float speed, float fadeIn);
    // Weighs the overlay out over `seconds` (unless it is going already), then ends it.
    void FadeOverlayOut(float seconds);
    void EndOverlay();
    // The state laid over part of the body, or empty.
    std::string_view overlayState() const;

    const std::string& currentState() const { return state_; }
    AnimationClip* currentClip() const;
    float time() const { return time_; }  // seconds into the current clip
    float normalizedTime() const;
    // False once a Once clip has reached its end (or its start, played backwards).
    bool isPlaying() const { return playing_; }

    // A reach laid over every pose this animator shows, after the ones added
    // before it (see ChainReach); returns its number. It does nothing until
    // given a weight. Reaches cost more than the clips, and only the picture
    // and a few measures read them: a frame that is drawn lays them on as it
    // advances, any other only when `ShowReaches` asks.
    int AddReach(std::vector<ChainReach::Link> links, std::string end, std::string follow = {});
    // Where a reach aims (world space) and how far it bends the pose there.
    void SetReach(int reach, const glm::vec3& target, float weight);
    const ChainReach* reach(int index) const;
    // Lays the reaches over this frame's pose, if they are not on it yet,
    // bending it as the frame would have had it been drawn.
    void ShowReaches();

    // Driven by AnimatorSystem.
    void Advance(float deltaTime);
    // Finds the joints again (after the figure's parts changed).
    void Rebind();
    bool Binds(const GameObject& object) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ReserveStateName();
    struct Joint {
        Transform* transform;
        const GameObject* object;
        glm::vec3 restPosition;
        glm::quat restRotation;
    };
    void Bind();
    static void Wrap(const AnimationClip& clip, float& time, bool& playing);
    void Wrap(const AnimationClip& clip) { Wrap(clip, time_, playing_); }
    // Poses the joints with clip index `clip` at time t.
    void Pose(int clip, float t);
    // After the clips have posed the joints: the reaches go on now when the frame is drawn.
    void PoseDone();
    // Advances the overlay and lays it over the joints it covers.
    void PoseOverlay(float deltaTime);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Joint> joints_;
    // A clip's tracks on this figure: the joints they turn, and where their
    // last samples here found the keys (clips are shared by figures playing
    // them at other times, so each keeps its own place).
    struct ClipJoints {
        std::vector<int> joints;  // per track: index into joints_, -1 none
        std::vector<size_t> cursors;
    };
    std::vector<ClipJoints> clipJoints_;  // per clip
    std::vector<glm::quat> sampled_;  // a clip's tracks as sampled, kept so posing allocates nothing
    // The last pose a clip gave, per joint, and what it was sampled from: a
    // pose held still (a clip at its end, a frozen speed) is not sampled again.
    struct PoseKey {
        int clip = -1;
        uint32_t timeBits = 0;
        unsigned revision = 0;
        bool operator==(const PoseKey&) const = default;
    };
    PoseKey posed_;
    std::vector<glm::quat> posedRotations_;
    glm::vec3 posedRoot_{0.f};
    int rootJoint_ = -1;
    bool bound_ = false;

    std::string state_;
    int clip_ = -1;
    float time_ = 0.f;
    bool playing_ = false;
    bool justPlayed_ = false;
    bool reachesDue_ = false;  // this frame's pose is shown without its reaches yet

    // The pose faded out of: its clip and time, and the fade's progress.
    int fromClip_ = -1;
    float fromTime_ = 0.f;
    bool fromPlaying_ = false;
    float fadeLength_ = 0.f, fadeLeft_ = 0.f;
    bool fromHeld_ = false;  // fading from a still copy of the shown pose, not a playing clip
    std::vector<glm::quat> fromRotations_;  // kept, so fading allocates nothing per frame
    glm::vec3 fromRoot_{0.f};

    // The overlay: its state, clip, time, speed, weight and the joints it covers.
    std::string overlayState_;
    int overlayClip_ = -1;
    float overlayTime_ = 0.f, overlaySpeed_ = 1.f, overlayWeight_ = 0.f;
    float overlayRate_ = 0.f;  // weight per second: in while positive, out while negative
    bool overlayPlaying_ = false, overlayJustPlayed_ = false;
    std::vector<char> overlaid_;  // per joint of joints_

    std::vector<ChainReach> reaches_;
};

}  // namespace eng
