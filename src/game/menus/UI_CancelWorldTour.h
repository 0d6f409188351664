#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class MyButton;
class UI_ServeReady;
class UI_TourInfo;
class UI_WorldTour;

// The leave-the-tour dialog of the pre-match screen (legacy GUI, polled).
class UI_CancelWorldTour : public eng::Component {
public:
    enum WhoShowMe : int { UI_SERVE_CHOOSE = 0 };

    static int currentWhoShowMe;

    UI_TourInfo* uiTourInfo = nullptr;
    UI_WorldTour* uiWorldTour = nullptr;  // nothing reads it: Yes returns to the round screen
    UI_ServeReady* uiServe = nullptr;
    MyButton* btYes = nullptr;
    MyButton* btNo = nullptr;

    void Show(int who);
    void Hide();
    void SetButtonEnable(bool enable);
    void Update() override;

    static UI_CancelWorldTour* Build(eng::GameObject* parent);
    static void ResetStatics();
};

}  // namespace game
