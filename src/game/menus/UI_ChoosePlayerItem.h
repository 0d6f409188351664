#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
class UiText;
}  // namespace eng

namespace game {

class UI_ChoosePlayerList;

// One card of the player picker: portrait, name and highlight.
class UI_ChoosePlayerItem : public eng::Component {
public:
    int index = 0;  // the card's place in the list
    eng::UiText* playerName = nullptr;
    eng::UiImage* AIPhoto = nullptr;
    eng::GameObject* textureChoosed = nullptr;
    UI_ChoosePlayerList* list = nullptr;

    void OnClick_btn();
    void Choosed(bool choosed);
    // Shows identity `identity` of one gender.
    void SetPlayer(bool boy, int identity);

    static UI_ChoosePlayerItem* Build(eng::GameObject* parent, UI_ChoosePlayerList* list, int index, glm::vec2 at);
};

}  // namespace game
