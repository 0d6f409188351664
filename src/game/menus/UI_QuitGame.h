#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class MyButton;

// The quit question on the legacy screen GUI: yes quits the game, no (or the
// back key) closes the dialog; the more-games button takes its press and
// does nothing. Positions are screen fractions (x, y) and drawing layers (z).
class UI_QuitGame : public eng::Component {
public:
    static constexpr glm::vec3 btMoreGamePos{0.41f, 0.05f, 24.f};
    static constexpr glm::vec3 btYesPos{0.15f, 0.05f, 24.f};
    static constexpr glm::vec3 btNoPos{0.67f, 0.05f, 24.f};
    static constexpr glm::vec3 titlePos{0.17f, 0.82f, 25.f};
    static constexpr glm::vec3 titleAdd{0.f, -0.2f, 0.f};
    static constexpr glm::vec3 buttonAdd{0.f, 0.3f, 0.f};

    MyButton* btMoreGame = nullptr;
    MyButton* btYes = nullptr;
    MyButton* btNo = nullptr;
    eng::GameObject* title = nullptr;
    bool showNormal = false;

    void show();
    void hide();
    // true: the buttons raised and the title lowered into the dialog; false: all at their base places.
    void ShowNormal(bool normal);
    void SetButtonEnable(bool enable);

    void Start() override;
    void Update() override;
};

}  // namespace game
