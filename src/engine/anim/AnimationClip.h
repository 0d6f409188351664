#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <string>
#include <vector>

namespace eng {

// What a state does at the ends of its clip.
//   Loop: starts again from the other end.
//   Once: stops at the end and shows the first frame again.
//   ClampForever: holds the end frame and keeps playing (time runs on).
enum class WrapMode { Loop, Once, ClampForever };

// A keyframe table of joint rotations (degrees, z-x-y like transforms,
// relative to the joint's rest pose) and offsets of the root joint, over
// `length` seconds. Keys are added in any order; between keys the pose is
// interpolated, before the first and after the last it holds. Keys at a time
// that is not a number are ignored.
class AnimationClip {
public:
    struct RotationKey {
        float time;
        glm::quat rotation;
    };
    // The turn from a key to the next, worked out once for sampling: the next
    // key on the near side of the sphere, and the angle between them.
    struct Arc {
        glm::quat to;
        float angle;
        float sinAngle;
        bool straight;  // near enough to blend the parts linearly
    };
    struct Track {
        std::string joint;
        std::vector<RotationKey> keys;
        std::vector<Arc> arcs;  // arcs[i] from keys[i] to keys[i + 1]
    };
    struct OffsetKey {
        float time;
        glm::vec3 offset;
    };

    AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Once);

    std::string name;
    float length;
    WrapMode wrapMode;

    void AddRotation(const std::string& joint, float time, const glm::vec3& eulerDegrees);
    void AddRotation(const std::string& joint, float time, const glm::quat& rotation);
    void AddRootOffset(float time, const glm::vec3& offset);

    const std::vector<Track>& tracks() const { return tracks_; }
    // Counts the keys added: a pose sampled from the clip holds while it stays.
    unsigned revision() const { return revision_; }
    bool hasRootOffsets() const { return !rootKeys_.empty(); }
    // The pose at a time within the clip (clamped to 0..length). `cursor` is
    // the caller's own: where its last sample of the track found the keys,
    // looked at first by the next one (a clip plays on from where it was).
    glm::quat SampleRotation(int track, float time, size_t& cursor) const;
    // The same for the first tracks at once, one cursor and one pose each.
    void SampleRotations(float time, std::span<size_t> cursors, std::span<glm::quat> poses) const;
    glm::vec3 SampleRootOffset(float time) const;

private:
    // A track at a time already within the clip.
    static glm::quat Sample(const Track& track, float time, size_t& cursor);

    std::vector<Track> tracks_;
    std::vector<OffsetKey> rootKeys_;
    unsigned revision_ = 0;
};

}  // namespace eng
