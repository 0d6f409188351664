#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace eng {

class Transform;

// What an object's placement in the world was made of when last taken: its
// own local placement and every parent's, up to its root. Anything worked out
// from the world placement then can be kept while `Holds` says nothing in the
// chain has moved, turned, scaled or changed parent since.
class PlacementRecord {
public:
    bool Holds(const Transform& t) const;
    void Take(const Transform& t);
    void Forget() { chain_.clear(); }

private:
    struct Link {
        const Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    std::vector<Link> chain_;
};

}  // namespace eng
