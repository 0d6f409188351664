#include "game/store/UI_BuyCoin_Creator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/services/VeltoSdk.h"
#include "game/store/CoinBalance.h"

namespace game {

void UI_BuyCoin_Creator::Show() { gameObject().SetActiveRecursively(true); }
void UI_BuyCoin_Creator::hide() { gameObject().SetActiveRecursively(false); }
bool UI_BuyCoin_Creator::isShowing() const { return gameObject().activeInHierarchy(); }

// Shown only while its object is active: the back key is "not now".
void UI_BuyCoin_Creator::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnClickNo();
}

void UI_BuyCoin_Creator::OnClickYes() {
    // The handler outlives this dialog (the video plays over any screen), so it holds nothing of it.
    VeltoSdk::ShowVideoAd(&UI_BuyCoin_Creator::OnVideoWatched);
    hide();
}

void UI_BuyCoin_Creator::OnVideoWatched() {
    CoinBalance::Add(GETCOIN_VEDIO);
    CoinBalance::Notify(CoinBalance::Store | CoinBalance::TourInfo);
}

}  // namespace game
