#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

class CameraIntroClip;
class UI_Playing_Controller;
class UI_Tranning_Creator;

// The training course overlay: one hint at a time, time frozen where the
// player must act, the player's tap or flick handed to the rally logic, and
// at the end the course marked as done and the real match started.
class Trainning_UI : public MonoInstance<Trainning_UI> {
public:
    enum TranningStep : int {
        step1_ShowStopWords = 0,
        step2_StopWalking = 1,
        step3_Serve_ThrowTennis = 2,
        step4_Serve_HitTennis = 3,
        step5_MoveUp = 4,
        step6_MoveDown = 5,
        step7_Finish = 6,
        NULL_STEP = 7,
    };
    static constexpr int stepNumber = 7;
    static constexpr float kStepDelay = 0.5f;

    // The step waiting for the player; NULL_STEP while nothing is awaited.
    static int currentState;

    const std::array<std::string, stepNumber> words = {
        "",
        "You can tap anywhere to stop camera move.",
        "Step 1 of Serve: Tap anywhere to toss the ball",
        "Step 2 of Serve: Flick towards the direction you want to hit the ball.",
        "Flick up to Flat Strike the ball.",
        "Flick down to Slice the ball.",
        "Tap anywhere to begin match."};

    eng::GameObject* objectBackground = nullptr;
    eng::UiText* showWords = nullptr;
    eng::GameObject* objectTouch = nullptr;
    eng::GameObject* objectMoveUp_serve = nullptr;
    eng::GameObject* objectMoveUp_hit = nullptr;
    eng::GameObject* objectMoveDown = nullptr;
    // The hints' fingers and the paths recorded from them on the first frame;
    // Tranning_Ani moves the fingers, so nothing reads the paths.
    eng::GameObject* objectFingerUp_serve = nullptr;
    eng::GameObject* objectFingerUp_Hit = nullptr;
    eng::GameObject* objectFingerDown = nullptr;
    glm::vec3 fingerUpServeStartPos{0.f}, fingerUpServeEndPos{0.f};
    glm::vec3 fingerUpHitStartPos{0.f}, fingerUpHitEndPos{0.f};
    glm::vec3 fingerDownStartPos{0.f}, fingerDownEndPos{0.f};

    UI_Playing_Controller* uiPlayCtrl = nullptr;
    UI_Tranning_Creator* uiTranning = nullptr;

    glm::vec3 touchStartPosition{0.f};
    glm::vec3 touchEndPosition{0.f};
    bool touchEnd = false;

    void Show(UI_Playing_Controller* uiPlayCtrl1, UI_Tranning_Creator* uiTranning1);
    void Hide();
    void HideChildren();
    void StartCurrentStep(int currentStep);
    void StopLastStep();
    void DealWithTrainningOver();

    void Start() override;
    void Update() override;
    static void ResetStatics();

private:
    eng::Routine Step2();
    eng::Routine Step3ToStep4();
    void Step1() {}  // the first step only shows its words
    void Step3();
    void Step4();
    void Step5();
    void Step6();
    void Step7();
    // Shows hint text i and, of the four hint objects, only `shown` (nullptr: none).
    void ShowHint(int text, eng::GameObject* shown);
    void HandOverTouch();
    void ReadTouch();
    void OnPointOver();
    void LeaveCameraStep();

    const CameraIntroClip* intro_ = nullptr;  // the match's opening camera move, when there is one
    bool over_ = false;
    bool cameraWaited_ = false;      // the match has waited on the opening camera move
    int touchBeganIn_ = NULL_STEP;   // the step awaited when the finger went down
    int lastTaken_ = NULL_STEP;      // the last step whose input was taken, this point
};

}  // namespace game
