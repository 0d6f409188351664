#pragma once
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "game/menus/TourDraw.h"
#include "game/menus/UI_ChooseSetList.h"

namespace eng {
class GameObject;
class UiImage;
class UiSlider;
class UiText;
}  // namespace eng

namespace game {

class UI_BuyCoin_Creator;
class UI_Control;
class UI_ProcessShow;
class UI_WorldTour;

// The round screen of a World Tour tournament: prize, stage or entry fee,
// coins, and the next opponent with rank and ratings. Showing it runs the
// draw; Play pays the fee at the first match and opens the pre-match screen.
class UI_TourInfo : public eng::Component {
public:
    // The draw of the current round, kept for the whole process.
    static TourDraw::Table playerVsAI;
    static bool coinChange;
    // The tournament, kind and round the table was last drawn for (-1 none):
    // a second Show in the same round leaves the draw as it is.
    static int drawnRound;
    static bool hasSaveCapicity;  // set at the first Show

    UI_WorldTour* uiWorldTour = nullptr;
    UI_ProcessShow* uiProcessShow = nullptr;
    eng::UiImage* guiCup = nullptr;  // the cup of the tournament's kind
    // The cups by kind: 0 Grand Slam, 1 the 1000 events.
    std::array<std::string_view, 2> cupNoWin = UI_ChooseSetList::cup;
    std::array<std::string_view, 2> cupWin = UI_ChooseSetList::winCup;
    eng::UiText* AIname = nullptr;
    eng::UiText* rank = nullptr;
    eng::UiText* coin = nullptr;
    eng::UiText* difficulty = nullptr;
    eng::UiText* prize = nullptr;
    eng::UiText* costCoinName = nullptr;
    eng::UiText* costCoin = nullptr;
    eng::UiText* tourName = nullptr;
    eng::GameObject* coinObj = nullptr;
    eng::UiSlider* forehand = nullptr;
    eng::UiSlider* backhand = nullptr;
    eng::UiSlider* service = nullptr;
    eng::UiSlider* speed = nullptr;
    eng::UiImage* objectAI = nullptr;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Show();
    void Hide();
    void GetAIToMatch();
    // The draw of the round GameRule's counter stands at, made once per
    // round; a first round is drawn anew.
    static void DrawRound(int player);
    void OnClickPlay();
    void OnClick_Back();
    void AddScoresAndCoins();
    void SaveCurrentMatchInfo();
    void SetButtonEnable(bool enable);
    void addCoins();

    // Nothing uses these: the coin dialog opens through MenuLinks (so
    // uibuyCoin stays unset), and the screen has no coin or video button.
    UI_Control* uiCtrl = nullptr;
    UI_BuyCoin_Creator* uibuyCoin = nullptr;
    float TimeUpdate = 1.f;
    float LastUpdateTime = 0.f;
    void OnClick_BuyCoin() {}
    void UpdateMovieState() {}

    // The draw entry of a row and column; -1 outside the table.
    static int DrawEntry(int row, int column);
    // Writes one entry; cells outside the table and identities outside 0..31 are ignored.
    static void SetDrawEntry(int row, int column, int value);

    static UI_TourInfo* Build(eng::GameObject* parent);
    static void ResetStatics();

private:
    void Enter(int balance);
    void ShowStage(int n);
    void ShowOpponent();
    void WriteCoins();
    static void RestoreSavedDraw(int player);
};

}  // namespace game
