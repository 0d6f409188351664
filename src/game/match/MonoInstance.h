#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace game {

// Base of scene components that exist once: the first to wake registers itself
// as T::instance; a later one stays alive, unregistered, and logs a warning.
// A derived component that declares its own Awake does not register.
//   class UI_Store : public MonoInstance<UI_Store> { ... };
template <class T>
class MonoInstance : public eng::Component {
public:
    static inline T* instance = nullptr;

    void Awake() override {
        (void)kRegistered;
        if (instance && instance != this) {
            eng::Log::Warning(instance->gameObject().name + " instance should be singleton!");
            return;
        }
        instance = static_cast<T*>(this);
    }

    // Only the registered instance clears the reference: a duplicate going away
    // must not hide the live one.
    void OnDestroy() override { Forget(); }
    // Also here, so a derived OnDestroy that skips ours can never leave a dangling reference.
    ~MonoInstance() override { Forget(); }

    static void ResetStatics() { instance = nullptr; }

private:
    void Forget() {
        if (instance == this) instance = nullptr;
    }
    static inline const bool kRegistered = eng::RegisterStaticReset(&MonoInstance::ResetStatics);
};

}  // namespace game
