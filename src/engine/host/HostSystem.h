#pragma once
#include "engine/core/World.h"

namespace eng {

// At each frame start, after input: lets the host give its timed answers, then
// hands the host's messages to the world, which delivers them in this frame.
// Before the UI draws, lets the host queue what it shows over the game.
class HostSystem : public EngineSystem {
public:
    static HostSystem& Instance();
    // Adds the system to the world (again after a reset); returns true.
    static bool Install();
    int order() const override { return -900; }
    void OnFrameStart() override;
    void OnRender() override;
};

}  // namespace eng
