#pragma once
#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_ChoosePlayerList;
class UI_Select_Player_Creator;
class UI_WorldTour;

// The player picker: the player takes one of the 32 identities, male or
// female; Next saves the choice and goes on to the opponent picker (quick
// play) or the tournament list (World Tour). Built on demand from "UI/ChoosePlayer".
class UI_ChoosePlayer : public MonoInstance<UI_ChoosePlayer> {
public:
    enum WhichCall : int { QuickPlay = 0, WorldTour = 1 };

    static bool showMale;

    UI_WorldTour* uiWorldTour = nullptr;
    UI_Select_Player_Creator* uiSelectPlayer = nullptr;
    UI_ChoosePlayerList* uiChoosePlayerList = nullptr;
    WhichCall whichCall = QuickPlay;

    void Show(WhichCall currentCall, UI_WorldTour* worldTour, UI_Select_Player_Creator* selectPlayer);
    void Hide();
    void OnClick_Male();
    void OnClick_Female();
    void OnClick_Next();
    void OnClick_Back();

    // The prefab "UI/ChoosePlayer".
    static void BuildPrefab(eng::GameObject& root);
    static void ResetStatics();
};

}  // namespace game
