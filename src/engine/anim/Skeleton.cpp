/*
 * Keeps a figure's joints as a flat list and turns that list into a tree of game objects. A joint
 * names its parent by index into the list, and Add lets that index point only at an earlier entry.
 * Build relies on this to make the tree in one forward pass.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

int Skeleton::Add(std::string name, int parent, const glm::vec3& position, const glm::vec3& eulerDegrees) {
    // With three joints held, a parent of 3 or more becomes -1, so Build never reads an object it
    // has not created yet.
    if (parent >= static_cast<int>(joints_.size())) parent = -1;
    joints_.push_back(Joint{std::move(name), parent, position, eulerDegrees});
    return static_cast<int>(joints_.size()) - 1;
}

std::vector<GameObject*> Skeleton::Build(GameObject& root) const {
    std::vector<GameObject*> objects;
    objects.reserve(joints_.size());
    for (const Joint& j : joints_) {
        // Objects are pushed in joint order, so a joint's index also finds its object here and in
        // the returned list.
        GameObject* parent = j.parent >= 0 ? objects[j.parent] : &root;
        GameObject* joint = GameObject::Create(j.name, parent);
        joint->transform.localPosition = j.position;
        joint->transform.SetLocalEulerAngles(j.eulerDegrees);
        objects.push_back(joint);
    }
    return objects;
}

GameObject* Skeleton::AttachPart(GameObject& joint, std::string name, std::shared_ptr<Mesh> mesh,
                                 std::shared_ptr<Material> material, const glm::vec3& position,
                                 const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    GameObject* part = GameObject::Create(std::move(name), &joint);
    part->transform.localPosition = position;
    part->transform.SetLocalEulerAngles(eulerDegrees);
    part->transform.localScale = scale;
    part->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return part;
}

}  // namespace eng
