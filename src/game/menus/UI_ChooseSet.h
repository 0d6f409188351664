#pragma once
#include "game/match/MonoInstance.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

class UI_BuyCoin_Creator;
class UI_ChooseSetList;
class UI_Ranking;
class UI_Store_Creator;
class UI_WorldTour;

// The tournament list: 14 cards; Next enters the highlighted tournament,
// sets the prizes per place, the court and the ranking before the tour,
// and opens the round screen.
class UI_ChooseSet : public MonoInstance<UI_ChooseSet> {
public:
    static bool coinChange;

    UI_WorldTour* uiWorldTour = nullptr;
    UI_Ranking* uiRanking = nullptr;
    UI_ChooseSetList* chooseSetList = nullptr;
    eng::UiText* coin = nullptr;
    // Kept from Show; the store opens through MenuLinks, so nothing reads them.
    UI_Store_Creator* uiStoreCreator = nullptr;
    UI_BuyCoin_Creator* uiBuyCoin = nullptr;

    void Awake() override;
    void Update() override;

    void Show(UI_WorldTour* worldTour, UI_Ranking* ranking, UI_Store_Creator* storeCreator, UI_BuyCoin_Creator* buyCoin);
    void Hide();
    void OnClick_Next();
    void OnClick_back();
    void OnClick_store();
    void OnClick_Cup();
    void OnClick_Btn_Left();
    void OnClick_Btn_Rigth() {}  // the list has one arrow
    void OnClick_BuyCoin() {}
    void addCoins();

    static UI_ChooseSet* Build(eng::GameObject* parent);
    static void ResetStatics();

private:
    void WriteCoins();
};

}  // namespace game
