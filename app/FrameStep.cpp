#include "app/FrameStep.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app {

void StepFrame(float unscaledDelta) {
    eng::World::Instance().RunFrame(unscaledDelta);
    if (eng::Input::backKeyUnread()) eng::Application::Quit();
}

}  // namespace app
