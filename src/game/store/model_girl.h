#pragma once
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// The store's female preview: wears the saved outfit and tries items on.
class model_girl : public eng::Component {
public:
    static constexpr int NOT = -1;
    enum girlAni : int { ANI_WALK = 0, ANI_STOP = 1 };

    eng::GameObject *objectArmsAndLegs = nullptr, *objectClothes = nullptr, *objectHair = nullptr,
                    *objectCap = nullptr, *objectScarf = nullptr, *objectFace = nullptr, *objectRacket = nullptr;
    eng::GameObject* objectNeck = nullptr;  // the plain neck, always shown in the skin's texture
    std::array<int, 7> currentDress{};

    // Finds the parts on a figure made from the player's model, by the names
    // the model gives its outfit slots and its plain neck.
    void BindParts(eng::GameObject& figure, std::string_view (*partName)(bool male, bool opponent, int slot),
                   std::string_view plainNeck);
    void readDressAndOn();
    void dressRacket(int index);
    void dressClothes(int index);
    void dressCap(int index);
    void dressScarf(int index);
    void playAnimation(int ani);
};

}  // namespace game
