#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

// One card of the opponent strip: portrait, name and ratings.
class SelectPlayerItem : public eng::Component {
public:
    // Narrower than the strip's step, so the arrows fit between the cards.
    static constexpr glm::vec2 kSize{200.f, 300.f};

    eng::UiImage* playerPicture = nullptr;
    eng::UiText* playerName = nullptr;
    eng::UiText* ratings = nullptr;
    int textureIndex = 0;  // the identity shown
    bool isBoy = true;

    void SetPlayer(int identity, bool boy);
    // The portrait of textureIndex for the card's gender.
    void ShowPicture();

    static SelectPlayerItem* Build(eng::GameObject* parent, int index, glm::vec2 at);
};

}  // namespace game
