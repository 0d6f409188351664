#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. Callbacks run only while the
// component is enabled and its object is active in the hierarchy.
class Component {
public:
    // The frame's passes a component type takes part in: only the types that
    // have a callback are visited by its pass.
    enum Pass : uint8_t { kUpdatePass = 1, kFixedUpdatePass = 2, kLateUpdatePass = 4, kGuiPass = 8 };
    template <class T>
    static constexpr uint8_t PassesOf();

    Component();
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

    // Names are kept once for the whole process (routines and invokes are
    // named by a few fixed words), so naming one costs no allocation.
    static std::string_view KeepName(std::string_view name);

    struct RoutineEntry {
        std::string_view name;
        Routine::Handle handle;
        int64_t lastStepFrame = -1;
        bool stopped = false;
    };
    struct InvokeEntry {
        std::string_view name;
        double remaining;
        double rate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    void DestroyRoutine(RoutineEntry& entry);
    void CompactRoutines();

    GameObject* owner_ = nullptr;
    uint8_t passes_ = kUpdatePass | kFixedUpdatePass | kLateUpdatePass | kGuiPass;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool timed_ = false;  // in the World's list of components with routines or invokes
    bool inPasses_ = false;  // in the World's lists of the frame's passes
    uint64_t serial_ = 0;  // the order it came to the World in (0: not yet)
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::pair<std::string, MessageHandler>> handlers_;
    int runningDepth_ = 0;
};

// A callback counts as the type's own when its name is not found in Component
// itself (or cannot be looked at from here, which counts as its own too).
template <class T>
constexpr uint8_t Component::PassesOf() {
    uint8_t passes = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        passes |= kUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        passes |= kFixedUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        passes |= kLateUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>; })
        passes |= kGuiPass;
    return passes;
}

}  // namespace eng
