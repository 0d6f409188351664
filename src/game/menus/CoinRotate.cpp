/*
 * Runs the toss as a chain of timed steps whose result is drawn before the coin rises.
 * LetCoinRotate starts the flight, Update lands it and starts WaitForRun, which opens the slide,
 * and the end of the slide starts StartGame, which loads the match. Flight and slide share runtime
 * and turnTime, so they must not overlap; isRotation and runLeftOrRight tell which one is on.
 */
#include "game/menus/CoinRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GlobalDefine.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_GameLoading.h"
#include "game/menus/UI_ServeReady.h"

namespace game {

void CoinRotate::Start() { conPosition = transform().localPosition; }

void CoinRotate::LetCoinRotate() {
    eng::Time::SetTimeScale(GlobalDefine::timeScaleSpeed);
    ySpeed = force * eng::Time::fixedDeltaTime();
    // Time for a throw at ySpeed to fall back to its starting height, 2v / g: a fixed step of 0.02
    // s gives a speed of 20 and a flight of 1 s.
    turnTime = std::fabs(2.f * force * eng::Time::fixedDeltaTime() / g);
    runtime = 0.f;
    isYouWin = GetWhoServe();
    GameData::saveFirstServePlayer(isYouWin);
    isRotation = true;
}

int CoinRotate::GetWhoServe() {
    eng::Random::SeedFromClock();
    return eng::Random::value() < 0.5f ? 1 : -1;
}

void CoinRotate::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    if (isRotation && runtime < turnTime) {
        runtime += dt;
        t.Rotate({rotateSpeed * dt, 0.f, 0.f});
        rotateSpeed -= rotateAcc * dt;
        t.localPosition = {conPosition.x, conPosition.y + ySpeed * runtime - 0.5f * g * runtime * runtime,
                           conPosition.z};
        if (runtime >= turnTime) {
            turnTime = runtime = 0.f;
            // The spin can end at any angle, so the coin is set to the pose of the side already
            // drawn.
            t.SetLocalEulerAngles(isYouWin > 0 ? youWin : AIWin);
            velocity = isYouWin > 0 ? -kSlideSpeed : kSlideSpeed;
            StartRoutine("WaitForRun", WaitForRun(kSettlePause));
            isRotation = false;
        }
    }
    if (runLeftOrRight && runtime < turnTime) {
        runtime += dt;
        moveDisTool += velocity * dt;
        // Distance normally ends the slide: at speed 110 the 3 units take about 0.03 s, well under
        // kSlideTime. A frame can overshoot, so x is set to the exact end.
        if (runtime >= turnTime || std::fabs(moveDisTool) >= moveDisMax) {
            t.localPosition.x = moveDisTool < 0.f ? -moveDisMax : moveDisMax;
            turnTime = runtime = moveDisTool = 0.f;
            runLeftOrRight = false;
            StartRoutine("StartGame", StartGame(kStartPause));
        } else {
            t.localPosition.x += velocity * dt;
        }
    }
}

void CoinRotate::LateUpdate() {
    // The player's face is the one up when the coin lies as youWin leaves it.
    const float up = transform().up().y;
    // The floor of 0.08 keeps a thin edge in view when the coin is side on.
    if (face) face->size.y = face->size.x * std::max(std::fabs(up), 0.08f);
    if (faceText) {
        // youWin's half turn about z takes up.y to -1; AIWin adds one about x, which brings it
        // back to +1.
        faceText->text = up <= 0.f ? "You" : "Opp";
    }
}

eng::Routine CoinRotate::WaitForRun(float time) {
    co_await eng::Wait{time};
    runtime = 0.f;
    turnTime = kSlideTime;
    runLeftOrRight = true;
}

eng::Routine CoinRotate::StartGame(float waitTime) {
    co_await eng::Wait{kMarkerPause};
    ShowServe();
    co_await eng::Wait{waitTime};
    if (UI_Control::instance && UI_Control::instance->uiGameLoading) UI_Control::instance->uiGameLoading->Show();
    if (uiServeReady) uiServeReady->Hide();
    eng::Resources::UnloadUnusedAssets();
    // The fee is paid and the record written: the match starts fresh from an
    // entered tournament, so no flush from here on writes "not entered".
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), 0);
    GameControl::LoadCurrentApplication(GameControl::hardcourt);
}

void CoinRotate::ShowServe() {
    if (!objectServe) return;
    objectServe->SetActiveRecursively(true);
    objectServe->transform.localPosition = isYouWin > 0 ? servePositionYou : servePositionNot;
}

void CoinRotate::Stop() {
    // Pending routines go first, or a waiting StartGame could still load the match. A turnTime
    // below runtime then keeps both steps of Update idle.
    StopAllRoutines();
    turnTime = -1.f;
    runtime = 0.f;
    isRotation = false;
    rotateSpeed = 2000.f;
    runLeftOrRight = false;
    transform().localPosition = conPosition;
    transform().SetLocalEulerAngles(youWin);
}

}  // namespace game
