#pragma once
#include "engine/core/Component.h"

namespace game {

// The place of a card in the player picker, kept on the card's object.
class ChoosePlayerItem : public eng::Component {
public:
    int textureIndex = 0;
};

}  // namespace game
