#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace game {

class UI_ChoosePlayerItem;
class UI_Control;

// The 32 cards of the player picker in a shuffled order, one highlighted.
class UI_ChoosePlayerList : public eng::Component {
public:
    static constexpr int kCards = 32;

    static std::array<int, kCards> AI_rand;  // the identities in display order
    static int choosePlayerNumber;           // the highlighted card, -1 none

    eng::GameObject* itemParent = nullptr;
    std::vector<UI_ChoosePlayerItem*> setItemList;
    bool hadCreated = false;
    // Nothing reads these: the cards are built by code, with no template.
    UI_Control* uiCtrl = nullptr;
    UI_ChoosePlayerItem* setItemTemp = nullptr;
    UI_ChoosePlayerItem* choosePlayerItem = nullptr;

    void Show();
    void Hide();
    void RandAI();
    void CreateSetItem();
    void DestroySetItem();
    void ShowMale();
    void ShowFemale();
    void OnClick_Choose(int index);
    void ShowChoosed(int index);

    // The portrait of an identity for a gender (the picture tables of the picker).
    static std::shared_ptr<eng::Texture> Portrait(bool boy, int identity);
    // The portraits of one gender, indexed by identity.
    struct PortraitTable {
        bool boy;
        std::shared_ptr<eng::Texture> operator[](int identity) const { return Portrait(boy, identity); }
    };
    static constexpr PortraitTable manTexture{true}, girlTexture{false};

    static UI_ChoosePlayerList* Build(eng::GameObject* parent);
    static void ResetStatics();

private:
    void ShowGender(bool boy);
};

}  // namespace game
