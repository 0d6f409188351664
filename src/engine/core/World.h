#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class GameObject;

// Engine modules outside core (physics, rendering, input, audio) hook into the
// frame loop through this interface, so core depends on none of them.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Systems run in ascending order (3D rendering before the UI, for instance).
    virtual int order() const { return 0; }
    virtual void OnFrameStart() {}
    virtual void OnFixedStep(float /*dt*/) {}   // after the components' fixed-step callbacks
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    virtual void OnSceneUnloaded() {}
    // The application goes to the background (true) or comes back, after the components hear it.
    virtual void OnApplicationPause(bool /*paused*/) {}
};

// Owns every object and drives the frame:
// systems' frame start and queued messages -> fixed steps -> Update -> routines
// and invokes -> LateUpdate -> legacy GUI -> render -> destroys -> scene change.
class World {
public:
    static World& Instance();

    void RunFrame(float unscaledDelta);

    // Scenes are built by code, registered by name.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // More content for a scene, built after its builder each time it loads,
    // in the order added; adding again under the same key replaces it. Lets
    // several owners put their objects into one scene.
    void AddSceneExtra(std::string scene, std::string key, SceneBuilder builder);
    // Loads at the end of the frame: every object not kept across loads is destroyed.
    void LoadScene(std::string_view name);
    // Loads at once (start-up and tests).
    bool LoadSceneNow(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }

    GameObject* Find(std::string_view nameOrPath) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    // Changes whenever an object is made, destroyed, shown, hidden or moved to
    // another parent: a lookup by name or path made since the last change
    // still holds (renames are not counted), so it need not be made again.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    template <class T>
    T* FindComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Queued delivery of a named message to a named object, on the next frame.
    void PostMessage(std::string objectName, std::string method, std::string argument);
    // Background (true) and foreground (false).
    void SetApplicationPaused(bool paused);

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Destroys every object, now (tests and shutdown).
    void Clear();
    size_t objectCount() const { return objects_.size(); }
    const std::vector<GameObject*> roots() const;

    // Used by GameObject and Component.
    GameObject* CreateObject(std::string name, GameObject* parent);
    void Register(Component& component);
    void Activate(Component& component);
    void OnObjectActivated(GameObject& object);
    void OnObjectDeactivated(GameObject& object);
    void OnHierarchyChanged() { ++hierarchyVersion_; }
    // A component that has been given a routine or an invoke: from now on the
    // frame's routine pass visits it.
    void AddTimed(Component& component);

private:
    World() = default;
    void FlushDestroys();
    void DestroyNow(GameObject* object);
    // Runs the disable and destroy callbacks of a component not yet destroyed and marks it destroyed.
    static void DestroyComponentNow(Component* c);
    void DeliverMessages();
    // Puts a component into a pass's list at its place in the order they came.
    static void InsertInOrder(std::vector<Component*>& list, Component& component);
    // A component shown (awake, its object active) takes part in its passes.
    void JoinPasses(Component& component);

    struct PendingMessage {
        std::string object, method, argument;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Each pass of the frame walks only the components that take part in it
    // and have been shown since they were last hidden, in the order they came.
    std::vector<Component*> updates_;  // those with an update, and any not yet started
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> guis_;
    // Those that ever had a routine or an invoke, in the order they came (most never do).
    std::vector<Component*> timed_;
    uint64_t nextSerial_ = 1;
    bool listsToCompact_ = false;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<PendingMessage> messages_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    struct SceneExtra {
        std::string scene, key;
        SceneBuilder builder;
    };
    std::vector<SceneExtra> sceneExtras_;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    uint64_t hierarchyVersion_ = 0;
};

// Short forms used all over the game code.
inline GameObject* Find(std::string_view nameOrPath) { return World::Instance().Find(nameOrPath); }
inline GameObject* FindWithTag(std::string_view tag) { return World::Instance().FindWithTag(tag); }
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace eng
