#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The quit dialog the back key opens: rate this app, the maker's other
// games, quit or stay; the back key again stays. One lives for the whole process.
class QuitGameNormal : public eng::Component {
public:
    eng::GameObject* quitgameObj = nullptr;  // the dialog's panel

    static QuitGameNormal* Instance();
    // Opens the dialog of the live instance, if there is one.
    static void ShowUI();
    void UnShowUI();
    bool isShowing() const;
    void RateApp();
    void MoreGame();
    void QuitGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void ResetStatics();

private:
    void SetShown(bool shown);
    static QuitGameNormal* _instance;
};

}  // namespace game
