/*
 * Keeps the frame clock in one shared state. BeginFrame adds the scaled delta to an accumulator,
 * and TakeFixedSteps then takes whole fixed steps out of it, leaving the remainder for later
 * frames.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace eng {
namespace {
struct State {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.f;
    int64_t frames = 0;
    double accumulator = 0.0;
    bool inFixed = false;
};
State g;
const bool kRegistered = RegisterStaticReset(&Time::ResetStatics);
}  // namespace

float Time::deltaTime() { return g.inFixed ? kFixedDeltaTime : g.delta; }
float Time::unscaledDeltaTime() { return g.unscaledDelta; }
double Time::time() { return g.time; }
double Time::unscaledTime() { return g.unscaledTime; }
float Time::timeScale() { return g.scale; }
void Time::SetTimeScale(float scale) { g.scale = std::max(0.f, scale); }
int64_t Time::frameCount() { return g.frames; }
bool Time::inFixedStep() { return g.inFixed; }
void Time::SetInFixedStep(bool inStep) { g.inFixed = inStep; }

void Time::BeginFrame(float unscaledDelta) {
    // A long stall (debugger, window drag) must not become one huge step.
    unscaledDelta = std::clamp(unscaledDelta, 0.f, 0.25f);
    g.unscaledDelta = unscaledDelta;
    // At scale 0 the scaled time and the accumulator stand still, while unscaled time and the
    // frame count go on.
    g.delta = unscaledDelta * g.scale;
    g.unscaledTime += unscaledDelta;
    g.time += g.delta;
    g.accumulator += g.delta;
    ++g.frames;
}

namespace {
// A small tolerance so that exact multiples of the step (0.02 in binary) are not lost.
constexpr double kEpsilon = 1e-7;
}  // namespace

int Time::FixedStepsNextFrame() {
    // Expects TakeFixedSteps to have run this frame, since before that the accumulator still
    // contains this delta. A remainder of 0.01 and a delta of 0.03 predict 2 steps.
    const double due = (g.accumulator + g.delta + kEpsilon) / kFixedDeltaTime;
    return std::clamp(static_cast<int>(due), 0, kMaxFixedStepsPerFrame);
}

int Time::TakeFixedSteps() {
    int steps = 0;
    while (g.accumulator + kEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        g.accumulator -= kFixedDeltaTime;
        ++steps;
    }
    // Time beyond the cap is dropped, so a slow frame cannot build up an ever larger debt: 0.25 s
    // due runs 8 steps (0.16 s) and keeps 0.02 of the remaining 0.09.
    if (steps == kMaxFixedStepsPerFrame) g.accumulator = std::min<double>(g.accumulator, kFixedDeltaTime);
    return steps;
}

void Time::ResetStatics() { g = State{}; }

}  // namespace eng
