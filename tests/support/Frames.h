#pragma once
#include "engine/core/World.h"

namespace test {

// Runs n frames of 1/60 s (the headless frame) through the real frame loop.
inline void RunFrames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) eng::World::Instance().RunFrame(dt);
}

inline void RunSeconds(double seconds, float dt = 1.f / 60.f) {
    RunFrames(static_cast<int>(seconds / dt + 0.5), dt);
}

}  // namespace test
