#pragma once
#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
}

namespace game {

class SelectPlayerItemList;
class UI_BuyCoin_Creator;
class UI_QuickPlay;
class UI_Store_Creator;

// The quick-match opponent picker: a strip of the 31 other players moved by
// arrows; Next saves the card in front as the opponent and opens the court panel.
class UI_SelectPlayer : public MonoInstance<UI_SelectPlayer> {
public:
    UI_QuickPlay* uiQuickPlay = nullptr;
    // Kept from Show; the store opens through MenuLinks, so nothing reads them.
    UI_Store_Creator* uiStoreCreator = nullptr;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;
    SelectPlayerItemList* uiSelectPlayerItemList = nullptr;

    void Show(UI_QuickPlay* quickPlay, UI_Store_Creator* storeCreator, UI_BuyCoin_Creator* buyCoin);
    void Hide();
    void onClick_Next();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Store();
    void back();

    static UI_SelectPlayer* Build(eng::GameObject* parent);
};

}  // namespace game
