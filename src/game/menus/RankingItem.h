#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiText;
}  // namespace eng

namespace game {

// One row of the ranking table: place, name, points and the arrow.
class RankingItem : public eng::Component {
public:
    eng::UiText* Ranking = nullptr;
    eng::UiText* name = nullptr;
    eng::UiText* scores = nullptr;
    eng::UiText* upDown = nullptr;
    eng::GameObject* backgroundPlayer = nullptr;
    eng::GameObject* backgroundAI = nullptr;

    void Set(int place, std::string_view shownName, int points);
    // 0 up, 1 unchanged, 2 down.
    void SetArrow(int arrow);
    int arrow() const { return arrow_; }
    void ShowPlayer();
    void ShowAI();

    static RankingItem* Build(eng::GameObject* parent, int row, glm::vec2 at);

private:
    int arrow_ = 1;
};

}  // namespace game
