#pragma once
#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
}

namespace game {

class SelectPlayerItemList;
class UI_QuickPlay;

// The quick-match opponent picker: a strip of the 31 other players moved by
// arrows; Next saves the card in front as the opponent and opens the court panel.
class UI_SelectPlayer : public MonoInstance<UI_SelectPlayer> {
public:
    UI_QuickPlay* uiQuickPlay = nullptr;
    SelectPlayerItemList* uiSelectPlayerItemList = nullptr;

    void Show(UI_QuickPlay* quickPlay);
    void Hide();
    void onClick_Next();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Store();
    void back();

    static UI_SelectPlayer* Build(eng::GameObject* parent);
};

}  // namespace game
