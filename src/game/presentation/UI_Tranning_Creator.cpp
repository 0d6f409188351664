/*
 * Forwards the match's training calls to the overlay registered in Trainning_UI::instance and
 * drops them while there is none. Find searches the world on each call, so callers need no binding
 * of their own.
 */
#include "game/presentation/UI_Tranning_Creator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/presentation/Trainning_UI.h"

namespace game {

UI_Tranning_Creator* UI_Tranning_Creator::Find() { return eng::World::Instance().FindComponent<UI_Tranning_Creator>(); }

void UI_Tranning_Creator::Show(UI_Playing_Controller* uiPlayCtrl) {
    gameObject().SetActiveRecursively(true);
    creator.setWillDestroy(false);
    if (Trainning_UI::instance) Trainning_UI::instance->Show(uiPlayCtrl, this);
}

// The overlay is part of the scene: nothing is destroyed, unused resources are released.
void UI_Tranning_Creator::Hide() {
    if (creator.willDestroy()) creator.desdroyUI();
}

// Asks for the state in the hierarchy, not the object's own flag, so a switched-off parent counts
// as not showing.
bool UI_Tranning_Creator::isShowing() const { return gameObject().activeInHierarchy(); }

void UI_Tranning_Creator::StartCurrentStep(int currentStep) {
    if (Trainning_UI::instance) Trainning_UI::instance->StartCurrentStep(currentStep);
}

void UI_Tranning_Creator::StopLastStep() {
    if (Trainning_UI::instance) Trainning_UI::instance->StopLastStep();
}

}  // namespace game
