/*
 * Hands the frame's time, in seconds, to the World's RunFrame.
 */
#include "app/FrameStep.h"

#include "engine/core/World.h"

namespace app {

void StepFrame(float unscaledDelta) {
    eng::World::Instance().RunFrame(unscaledDelta);
}

}  // namespace app
