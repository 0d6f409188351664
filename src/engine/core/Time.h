#pragma once
#include <cstdint>

namespace eng {

// The frame clock. deltaTime is scaled by the time scale; inside a fixed step it
// is the fixed step itself.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time();          // scaled seconds since start
    static double unscaledTime();  // real (or virtual) seconds since start
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedStep();
    // The fixed steps the next frame will run if it is as long as this one:
    // how far the bodies will have moved when the next frame's code runs.
    static int FixedStepsNextFrame();

    // Driven by the engine's frame loop.
    static void BeginFrame(float unscaledDelta);
    static int TakeFixedSteps();  // whole fixed steps due this frame
    static void SetInFixedStep(bool inStep);
    static void ResetStatics();
};

}  // namespace eng
