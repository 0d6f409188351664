#pragma once
#include "engine/core/World.h"

namespace eng {

// At each frame start, after input: lets the host give its timed answers, then
// hands the host's messages to the world, which delivers them in this frame.
class HostSystem : public EngineSystem {
public:
    static HostSystem& Instance();
    // Adds the system to the world (again after a reset); returns true.
    static bool Install();
    int order() const override { return -900; }
    void OnFrameStart() override;
};

}  // namespace eng
