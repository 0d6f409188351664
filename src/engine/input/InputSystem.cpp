#include "engine/input/InputSystem.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {
namespace {
const bool kRegistered = RegisterStaticReset(&InputSystem::ResetStatics);
}  // namespace

InputSystem& InputSystem::Instance() {
    static InputSystem system;
    return system;
}

void InputSystem::OnFrameStart() {
    // A scripted action belongs to the first frame that starts at or after its time.
    if (script_) script_->FeedDue(Time::unscaledTime() - Time::unscaledDeltaTime());
    Input::BeginFrame();
}

void InputSystem::SetScript(InputScript script) { script_ = std::move(script); }
void InputSystem::ClearScript() { script_.reset(); }
bool InputSystem::scriptFinished() const { return !script_ || script_->finished(); }

void InputSystem::ResetStatics() {
    Instance().ClearScript();
    World::Instance().AddSystem(&Instance());
}

}  // namespace eng
