#pragma once
#include "engine/core/Component.h"
#include "game/menus/UICreator.h"

namespace game {

class UI_Playing_Controller;

// How the rest of the match reaches the training overlay: shows it, hides
// it, and passes on the steps the serve walk and the bounces start.
class UI_Tranning_Creator : public eng::Component {
public:
    UICreator creator;

    static UI_Tranning_Creator* Find();
    void Show(UI_Playing_Controller* uiPlayCtrl);
    void Hide();
    bool isShowing() const;
    void StartCurrentStep(int currentStep);
    void StopLastStep();
};

}  // namespace game
