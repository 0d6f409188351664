/*
 * Maintains the tree of scene objects and the cached active state that each object derives from
 * its own flag and its parent's state. Changes to a flag or a parent follow one order: note the
 * old state, change the flag or link, refresh the cache down the subtree, then tell the World
 * which objects changed. Whatever the World runs in response therefore sees the refreshed state.
 * Object creation and component registration go through the World too.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Instance().CreateObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached state, so the parent must be current first; the recursion
    // therefore runs from the top down.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so nothing is
    // reported.
    if (was != activeInHierarchy()) PropagateActivation(was);
}

void GameObject::SetActiveRecursively(bool active) {
    // Set the flags first so each callback sees the final hierarchy.
    std::vector<GameObject*> stack{this};
    std::vector<std::pair<GameObject*, bool>> before;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The old state is recorded here because the refresh below overwrites it.
        before.emplace_back(o, o->activeInHierarchy());
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    for (auto& [o, _] : before) o->activeSelf_ = active;
    RefreshActiveInHierarchy();
    for (auto& [o, wasActive] : before) {
        // An object can keep its state, for example when an ancestor above this subtree is
        // inactive.
        if (wasActive == o->activeInHierarchy()) continue;
        if (wasActive)
            World::Instance().OnObjectDeactivated(*o);
        else
            World::Instance().OnObjectActivated(*o);
    }
}

void GameObject::PropagateActivation(bool wasActive) {
    // Only the objects whose own flags allow it change state with this one.
    if (!wasActive)
        World::Instance().OnObjectActivated(*this);
    else
        World::Instance().OnObjectDeactivated(*this);
    // A child whose own flag is off was inactive before and remains so, with everything below it,
    // so its subtree is skipped.
    for (GameObject* child : children_)
        if (child->activeSelf_) child->PropagateActivation(wasActive);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the parent link changes, while these still describe the object's old place in
    // the world.
    glm::vec3 pos = transform.position();
    glm::quat rot = transform.rotation();
    glm::vec3 scale = transform.lossyScale();
    bool was = activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    World::Instance().OnHierarchyChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        // Joining a parent takes over its flag, whether on or off; becoming a root leaves the flag
        // as it was.
        persistent_ = parent_->persistent_;
    }
    RefreshActiveInHierarchy();
    if (keepWorldPosition) {
        transform.SetPosition(pos);
        transform.SetRotation(rot);
        glm::vec3 parentScale = parent_ ? parent_->transform.lossyScale() : glm::vec3(1.f);
        // Divides out the parent's scale: a world scale of 2 under a parent scale of 4 gives 0.5.
        // The lower bound prevents division by zero under a parent scaled to 0.
        transform.localScale = scale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    if (was != activeInHierarchy()) PropagateActivation(was);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_) {
            if (!child->destroyed_ && child->name == part) {
                next = child;
                break;
            }
        }
        current = next;
        // For "a/b" this leaves "b"; without a slash the part was the last one, and the empty path
        // ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never enters the loop and gives null, not this object.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    World::Instance().Register(*raw);
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    // Goes by index because a handler may add a component to this object, which can move the list;
    // one added this way is visited as well.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_) handled |= components_[i]->HandleMessage(method, argument);
    return handled;
}

}  // namespace eng
