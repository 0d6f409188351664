#pragma once
#include <optional>

#include "engine/core/World.h"
#include "engine/input/InputScript.h"

namespace eng {

// Runs first at every frame start: plays the due lines of a scripted input
// file, then applies everything fed since the last frame.
class InputSystem : public EngineSystem {
public:
    static InputSystem& Instance();

    int order() const override { return -1000; }
    void OnFrameStart() override;

    void SetScript(InputScript script);
    void ClearScript();
    bool scriptFinished() const;
    static void ResetStatics();

private:
    std::optional<InputScript> script_;
};

}  // namespace eng
