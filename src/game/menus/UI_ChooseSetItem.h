#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Texture;
class UiImage;
class UiButton;
class UiText;
}  // namespace eng

namespace game {

class UI_ChooseSetList;

// One tournament card: cup, name, court, entry fee, highlight and lock.
class UI_ChooseSetItem : public eng::Component {
public:
    int index = 0;
    UI_ChooseSetList* list = nullptr;
    eng::UiImage* textureLeftTopCup = nullptr;
    eng::UiText* gameName_Top = nullptr;
    eng::UiText* gameName_Down = nullptr;
    eng::UiImage* textureGround = nullptr;
    eng::UiText* prizeCost = nullptr;
    eng::GameObject* textureChoosed = nullptr;
    eng::GameObject* objectLock = nullptr;
    eng::GameObject* objectBtChoose = nullptr;
    eng::UiButton* chooseButton = nullptr;  // the whole card's button

    void OnChooseClick();
    void SetButtonLock(bool locked);
    void Choosed(bool chosen);
    // Tournament i's names, court, fee and cup (won or not).
    void Fill(int i, bool wonCup);
    void SetCup(std::shared_ptr<eng::Texture> picture);

    static UI_ChooseSetItem* Build(eng::GameObject* parent, UI_ChooseSetList* list, int index);
};

}  // namespace game
