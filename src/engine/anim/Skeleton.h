#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Material;
class Mesh;

// The joints of a figure: names, parents and rest placements. Build() makes
// them as objects under a root; parts (primitives with a material) hang on
// joints, so outfits swap by material and animators move joints by name.
class Skeleton {
public:
    struct Joint {
        std::string name;
        int parent;  // -1: hangs on the root
        glm::vec3 position;
        glm::vec3 eulerDegrees;
    };

    // Returns the new joint's index; an out-of-range parent hangs it on the root.
    int Add(std::string name, int parent, const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.f));
    const std::vector<Joint>& joints() const { return joints_; }

    // Creates the joint objects under `root`, in the order they were added.
    std::vector<GameObject*> Build(GameObject& root) const;

    // A drawn part on a joint: a child object with a MeshRenderer.
    static GameObject* AttachPart(GameObject& joint, std::string name, std::shared_ptr<Mesh> mesh,
                                  std::shared_ptr<Material> material, const glm::vec3& position,
                                  const glm::vec3& eulerDegrees = glm::vec3(0.f),
                                  const glm::vec3& scale = glm::vec3(1.f));

private:
    std::vector<Joint> joints_;
};

}  // namespace eng
