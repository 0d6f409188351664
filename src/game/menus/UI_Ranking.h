#pragma once
#include <array>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class RankingItem;
class UI_Set_Creator;

// The ranking table: the 32 players by points, the player's row marked, an
// arrow per row comparing each place with the place before the last entry.
class UI_Ranking : public eng::Component {
public:
    static constexpr int kRows = 32;
    enum Arrow : int { UP = 0, SAME = 1, DOWN = 2 };

    std::array<RankingItem*, kRows> rankingItemList{};
    UI_Set_Creator* uiChooseSet = nullptr;

    void Show();
    void Hide();
    void OnClick_bcak();
    void CreateRankingItem();

    static UI_Ranking* Build(eng::GameObject* parent);
};

}  // namespace game
