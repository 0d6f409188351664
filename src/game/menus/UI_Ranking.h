#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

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
    // The arrow pictures by Arrow: glyphs in their colours.
    struct ArrowPicture {
        std::string_view glyph;
        glm::vec4 color;
    };
    static constexpr std::array<ArrowPicture, 3> upDownTexture = {{{"▲", {0.4f, 0.9f, 0.4f, 1.f}},
                                                                  {"=", {1.f, 1.f, 1.f, 1.f}},
                                                                  {"▼", {1.f, 0.4f, 0.35f, 1.f}}}};

    std::array<RankingItem*, kRows> rankingItemList{};
    UI_Set_Creator* uiChooseSet = nullptr;

    // The table does not scroll: these take no part.
    enum runObject : int { MOVE_TOP = 0, MOVE_DOWN = 1, NULL_RUN = 2 };
    static inline int currentRunObject = NULL_RUN;
    float touchTime = 0.f;
    void DestroyRankingItem() {}
    void SetButtonEnable(bool /*enable*/) {}

    void Show();
    void Hide();
    void OnClick_bcak();
    void CreateRankingItem();

    static UI_Ranking* Build(eng::GameObject* parent);
    static void ResetStatics();
};

}  // namespace game
