#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class UI_ChooseSet;
class UI_ChooseSetItem;

// The 14 tournament cards, four at a time; the arrows move the window by
// one card. One card is highlighted: the chosen tournament at Show, then
// the last one clicked.
class UI_ChooseSetList : public eng::Component {
public:
    enum runObject : int { MOVE_LEFT = 0, MOVE_RIGHT = 1, NULL_RUN = 2 };
    static constexpr int SETNUMBER = 14;
    static constexpr int showNumber = 4;
    static constexpr int setNumber = SETNUMBER;
    static constexpr float xSpace = 180.f;  // reference units between cards

    // The cards' pictures: each tournament's court, and the cup of its kind
    // (index 0 a Grand Slam, 1 a 1000 event), plain or won.
    static std::string ground(int tournament);
    static constexpr std::array<std::string_view, 2> cup = {"texture/tour/cup/GrandSlam", "texture/tour/cup/1000"};
    static constexpr std::array<std::string_view, 2> winCup = {"texture/tour/winCup/GrandSlam",
                                                               "texture/tour/winCup/1000"};

    static int currentLeftNumber;  // 1 + the first card of the window
    static int currentRunObject;

    std::array<UI_ChooseSetItem*, SETNUMBER> setItemList{};
    eng::GameObject* itemParent = nullptr;  // holds the cards
    UI_ChooseSet* uiChooseSet = nullptr;
    int chooseWorldTourNumber = 0;
    bool inputEnable = false;

    // Nothing reads these: the cards are built by code (no template) and
    // their highlight is a picture of its own.
    UI_ChooseSetItem* setItemTemp = nullptr;
    static constexpr glm::vec4 normalColor{128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 128.f / 255.f};
    static constexpr glm::vec4 choosedColor{75.f / 255.f, 75.f / 255.f, 75.f / 255.f, 128.f / 255.f};
    void Hide() {}
    void DestroySetItem() {}
    void SetButtonDisable() {}
    // A wait of waitTime seconds and nothing more.
    eng::Routine BeginMatch(float waitTime);

    void Show();
    void CreateSetItem();
    void Init();
    void ShowChoosed(int chosen);
    void ClickedNextTexture(int mode);
    void OnClick_Left() { ClickedNextTexture(MOVE_LEFT); }
    void OnClick_Right() { ClickedNextTexture(MOVE_RIGHT); }
    void SetButtonEnable(bool enable) { inputEnable = enable; }
    // Places the cards so that the window starts at card currentLeftNumber - 1.
    void SetGroundInRightPos();

    static UI_ChooseSetList* Build(eng::GameObject* parent);
    static void ResetStatics();
};

}  // namespace game
