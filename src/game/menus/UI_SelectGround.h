#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_Control;
class UI_QuickPlay;
class UI_Store_Creator;

// The quick match's court and length panel; Play configures the match and
// loads the match scene through the loader.
class UI_SelectGround : public eng::Component {
public:
    // The tournaments whose courts stand for the three surfaces.
    static constexpr std::array<int, 3> kCourtTournaments = {0, 3, 7};
    static constexpr std::array<int, 3> kGames = {1, 3, 5};

    UI_QuickPlay* uiQuickPlay = nullptr;
    std::array<eng::GameObject*, 3> objectChoose{};  // the court highlights
    std::array<eng::GameObject*, 3> gamesChoose{};   // the length highlights
    int groundNumber = 0;
    // Nothing reads these: the store opens through MenuLinks (so uiStoreCreator stays unset).
    UI_Control* uiCtrl = nullptr;
    UI_Store_Creator* uiStoreCreator = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Show();
    void hide();
    void SaveParameter();
    void SetChoosed();
    void OnClick_Ground1();
    void OnClick_Ground2();
    void OnClick_Ground3();
    void OnClick_Game1();
    void OnClick_Game2();
    void OnClick_Game3();
    void OnClick_Play();
    void OnClick_Back();
    void OnClick_Store();

    static UI_SelectGround* Build(eng::GameObject* parent, UI_QuickPlay* quickPlay);

private:
    void SetGames(int games);
    void ShowGames();
};

}  // namespace game
