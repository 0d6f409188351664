#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
}  // namespace eng

namespace game {

class SelectPlayerItem;
class UI_Control;

// The strip of the 31 possible opponents (everyone but the player) in a
// shuffled order: each arrow press moves it one card, `step` units.
class SelectPlayerItemList : public eng::Component {
public:
    enum runObject : int { MOVE_LEFT = 0, MOVE_RIGHT = 1, NULL_RUN = 2 };
    static constexpr int kCards = 31;
    static constexpr float step = 280.f;

    static std::array<int, kCards> AI_rand;  // the opponents in strip order
    static int currentLeftNumber;            // the card in front

    eng::GameObject* uiGrid = nullptr;
    eng::UiImage* youTexture = nullptr;
    bool canMove = false;
    glm::vec3 targetPos{0.f};
    int curMode = NULL_RUN;
    std::vector<SelectPlayerItem*> playerItemList;
    // Nothing reads these: the strip moves by step, and its cards are built by code.
    static constexpr float moveSpeed = 5.f;
    UI_Control* uiCtrl = nullptr;
    SelectPlayerItem* selectPlayerItem = nullptr;
    SelectPlayerItem* currentItem = nullptr;

    void Show();
    void RandAI();
    void Init();
    void InitCurrentTexture();
    void DestroyPlayerItem();
    void ClickedNextTexture(int mode);
    void Update() override;

    static SelectPlayerItemList* Build(eng::GameObject* parent);
    static void ResetStatics();
};

}  // namespace game
