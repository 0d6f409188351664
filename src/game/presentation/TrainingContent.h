#pragma once

namespace game {

// Registers the training overlay "UI/Trainning_UI" and links it to the match:
// the HUD root shows and hides it, the bounces start its rally steps.
class TrainingContent {
public:
    static constexpr const char* kOverlayPath = "UI/Trainning_UI";
    static constexpr int kLayer = 70;

    static void Register();
    // Fills the match's links to the overlay (again after a reset of the links).
    static void Link();

    TrainingContent() = delete;
};

}  // namespace game
