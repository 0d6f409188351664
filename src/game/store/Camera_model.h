#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class model_girl;
class model_man;

// Shows the preview of the model being played, in the saved outfit.
class Camera_model : public eng::Component {
public:
    eng::GameObject* objectMan = nullptr;
    eng::GameObject* objectGirl = nullptr;
    model_man* modelMan = nullptr;
    model_girl* modelGirl = nullptr;

    void Show();
};

}  // namespace game
