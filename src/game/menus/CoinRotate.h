#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class UI_Control;
class UI_ServeReady;

// The coin toss before a World Tour match: draws who serves first, spins and
// throws the coin, slides it towards the winner's side, shows the serve
// marker and loads the match. Positions are the coin's local ones on its stage.
class CoinRotate : public eng::Component {
public:
    static constexpr float kSlideSpeed = 110.f;
    static constexpr float kSettlePause = 0.4f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kMarkerPause = 0.5f;
    static constexpr float kStartPause = 1.2f;

    int isYouWin = -1;  // 1 the player serves first, -1 the opponent
    glm::vec3 youWin{0.f, 0.f, 180.f};
    glm::vec3 AIWin{180.f, 0.f, 180.f};
    glm::vec3 conPosition{0.f};
    float rotateSpeed = 2000.f;
    float rotateAcc = 100.f;
    float g = 40.f;
    float force = 1000.f;
    float moveDisMax = 3.f;
    bool isRotation = false;
    float turnTime = 0.f;
    float runtime = 0.f;
    float ySpeed = 0.f;
    float velocity = 0.f;
    bool runLeftOrRight = false;
    float moveDisTool = 0.f;

    UI_Control* uiCtrl = nullptr;  // the menu root; nothing reads it
    UI_ServeReady* uiServeReady = nullptr;
    eng::GameObject* objectServe = nullptr;
    glm::vec3 servePositionYou{0.f};
    glm::vec3 servePositionNot{0.f};

    // The coin's picture: squashed as it turns, with the face that is up.
    eng::UiImage* face = nullptr;
    eng::UiText* faceText = nullptr;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void LetCoinRotate();
    static int GetWhoServe();
    void Stop();
    void ShowServe();

private:
    eng::Routine WaitForRun(float time);
    eng::Routine StartGame(float waitTime);
};

}  // namespace game
