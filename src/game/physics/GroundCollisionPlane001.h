#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "game/data/OutfitData.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Tranning_Creator;

// The line judge on the court's floor. At every first touch of the ball it asks,
// in order: a second bounce on one half, a serve fault or a dropped toss, a ball
// on the hitter's own half, a ball out. A decided point ends with the loser in
// GameRule::fail_Player and GAME_OVER; a fault repeats the serve 1 s later. A
// good bounce is braked by a spin- and surface-dependent ratio.
class GroundCollisionPlane001 : public eng::Component, public eng::CollisionHandler {
public:
    static bool collisionEnbale;
    static glm::vec3 collisionTennisVelocity;
    static bool isServeFail;
    static glm::vec3 collisionPoint;
    static bool CollisionAIPlayerSide, CollisionPlayerSide;
    static inline const glm::vec3 tempShadowAIRotation{-55.56995f, 2.97966f, 2.884201f};
    static inline const glm::vec3 tempShadowPlayRotation{273.936f, 25.35095f, 340.0439f};
    static float topspinSubRadio, topspinSubRadioX;
    static float zhengpaiSubRadio, zhengpaiSubRadioX;
    static float backspinSubRadio, backspinSubRadioX;
    static float serveSubRadio, serveSubRadioX;
    static inline int& tranningNum = OutfitData::trainingStep;  // the training course's step
    static constexpr float tempShadowAI_y = 0.07999155f;
    static constexpr float tempShadowPlayer_y = 0.0129962f;

    eng::GameObject* tempShadow = nullptr;  // the landing mark
    // Set with the scene; the judge reaches the course through CourtHooks.
    UI_Tranning_Creator* uiTrainning = nullptr;

    void Start() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    // The judging sequence at a first touch at `point`; `ballVelocity` is the
    // ball's velocity after the bounce.
    void Judge(const glm::vec3& point, const glm::vec3& ballVelocity);

    bool ifShouldRestartServe();
    static bool TennisIsLandOneSideTwoTimes();
    bool ifServeFail();
    static bool TennisIsNotLandOppositeSide();
    static bool isTennisOut();

    eng::Routine delayServeFailReserve(float time);
    eng::Routine DestroyTempShadow(float time);

    // The braking ratios (z, x) of a good bounce for a fly pattern.
    static void SubRadios(int pattern, float& rz, float& rx);

    // The match core's hooks into the judge's flags.
    static void RegisterHooks();
    static void ResetStatics();

private:
    static void Call(const char* call, int loser);
};

}  // namespace game
