#pragma once
#include "PresentationFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "game/match/GlobalDefine.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/UI_Playing_Controller.h"

namespace test {

// The match scene's screens without the match: the camera, the screens'
// root with the HUD shown, and the overlay opened in a chosen mode.
class OverlayFixture : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        game::GlobalDefine::timeScaleSpeed = 1.2f;
        game::PresentationContent::BuildMatchScreens();
        RunFrames(1);
        ASSERT_NE(game::UI_Playing_Controller::instance, nullptr);
        ASSERT_NE(game::Playing_UI::uiPlayingInstance, nullptr);
    }
    game::GameOver_UI& Open(int mode) {
        game::GameOver_UI::currentGameOverMode = mode;
        game::UI_Playing_Controller::instance->ShowGameOver();
        return *game::GameOver_UI::instance;
    }
    static bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool HudShown() {
        return game::Playing_UI::uiPlayingInstance->BigScoreBackGround->gameObject().activeInHierarchy();
    }
};

}  // namespace test
