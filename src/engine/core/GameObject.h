#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

// A scene object: name, tag, active flag, hierarchy, transform and components.
// Objects are owned by the World; create them with GameObject::Create or
// Resources::Instantiate and remove them with Destroy (end of frame).
class GameObject {
public:
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as flags and parents change, so the frame loop reads it for free.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides this object; children keep their own flags.
    void SetActive(bool active);
    // Sets this object's flag and every descendant's.
    void SetActiveRecursively(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool keepWorldPosition = true);
    // A descendant by relative path "a/b/c"; inactive objects are found too.
    GameObject* FindChild(std::string_view path) const;
    // This object's path from its root, "root/child/leaf".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->passes_ = Component::PassesOf<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler named `method` on this object's components, now.
    // Returns false when no component handles it.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    bool destroyed() const { return destroyed_; }
    bool persistent() const { return persistent_; }

private:
    friend class World;
    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool wasActive);
    // Recomputes the cached state of this object and its descendants from their flags.
    void RefreshActiveInHierarchy();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
