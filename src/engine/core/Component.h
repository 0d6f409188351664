#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. Callbacks run only while the
// component is enabled and its object is active in the hierarchy.
class Component {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Routines: the first step runs at once. A named routine can be stopped by
    // name; starting it again does not stop the running one (callers do that).
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;
    int runningRoutineCount() const;

    // Timed invocations on scaled time, by name.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Named message handlers reached through GameObject::SendMessage.
    using MessageHandler = std::function<void(std::string_view)>;
    void OnMessage(std::string name, MessageHandler handler);
    bool HandleMessage(std::string_view method, std::string_view argument);

    // Driven by the World.
    void RunRoutines(double scaledDelta, double unscaledDelta, int64_t frame);
    void RunInvokes(double scaledDelta);

private:
    friend class GameObject;
    friend class World;

    struct RoutineEntry {
        std::string name;
        Routine::Handle handle;
        int64_t lastStepFrame = -1;
        bool stopped = false;
    };
    struct InvokeEntry {
        std::string name;
        double remaining;
        double rate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    void DestroyRoutine(RoutineEntry& entry);
    void CompactRoutines();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::pair<std::string, MessageHandler>> handlers_;
    int runningDepth_ = 0;
};

}  // namespace eng
