#pragma once
#include <functional>

namespace game {

class UI_Playing_Controller;

// The match screens' calls into screens that other parts of the game own:
// the coin-pack screen of the match scene and the training overlay. Their
// owners fill these in when they register; an empty entry does nothing.
struct PresentationLinks {
    // UI_SetBuyCoin_Creator.instance->Show(); false when there is no such screen.
    std::function<bool()> showBuyCoin;
    // UI_Tranning_Creator.Show(controller) and Hide().
    std::function<void(UI_Playing_Controller&)> showTraining;
    std::function<void()> hideTraining;
    // UI_TourInfo.playerVsAI[row, column] := value (the World Tour draw in memory).
    std::function<void(int row, int column, int value)> setDrawEntry;

    static PresentationLinks& Get();
    static void ResetStatics();
};

}  // namespace game
