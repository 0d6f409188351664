#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace eng {

class Transform;

// Bends a chain of joints, over the pose a clip gave them, so that the end
// joint reaches toward a point in world space. Each joint of the chain (all
// ancestors of the end, listed from the root of the chain down) takes a share
// of every correction: small shares for a torso that only leans, full ones
// for the limb that does the reaching. The weight blends from the clip's pose
// (0) to the reaching one (1). A reach may aim at another joint of the figure
// instead, as the reaches before it have placed it (a second hand joining the
// first). Joints from the chain's root down to its end are taken to be of
// unit scale (the figure above them may be scaled).
class ChainReach {
public:
    struct Link {
        std::string joint;
        float share;  // 0..1
    };

    // `follow`: the joint aimed at, or empty to aim at `target`.
    ChainReach(std::vector<Link> links, std::string end, std::string follow = {});

    glm::vec3 target{0.f};
    float weight = 0.f;

    const std::vector<Link>& links() const { return links_; }
    const std::string& end() const { return end_; }
    const std::string& follow() const { return follow_; }
    const Transform* endJoint() const { return path_.empty() ? nullptr : path_.back().joint; }
    const Transform* followJoint() const { return followJoint_; }

    // The joints found for the links and the end (null: not found). A chain
    // whose links do not all lie, in order, on the way up from the end does
    // nothing. Sized once, so reaching allocates nothing.
    // A reach that follows a joint not found does nothing.
    void Bind(const std::vector<Transform*>& links, Transform* end, const Transform* follow);
    void Unbind();
    // Bends the bound joints toward the target by the weight, starting from
    // the clip's pose. At weight 0 the clip's pose stays.
    void Apply();
    // Keeps where the chain stands in the world as the clip poses it, for an
    // Apply later in the frame (after the figure has moved on): it then bends
    // the joints as it would have at once. A reach that follows a joint goes
    // where that joint is when it applies. False: the next Apply is at once.
    void KeepPlace(bool keep);

private:
    // A joint on the way from the chain's root to its end, placed in the
    // space of the root's parent.
    struct Node {
        Transform* joint;
        int link;  // index into links_, or -1 for a joint passed through
        glm::vec3 position;
        glm::quat rotation;
        glm::quat posed;  // the clip's rotation, kept for the blend
    };
    // Places every node from the chain's root down to its end.
    void Place();

    std::vector<Link> links_;
    std::string end_;
    std::string follow_;
    std::vector<Node> path_;
    const Transform* followJoint_ = nullptr;
    bool placeKept_ = false;
    glm::mat4 baseFromWorld_{1.f};
};

}  // namespace eng
