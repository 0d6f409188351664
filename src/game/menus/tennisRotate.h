#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

// A tennis ball tumbling slowly on the main menu: placed where the camera
// sees one of three points of the 800 x 480 screen, turning about a random
// axis, with its backdrop disc (`plane`) kept behind it.
class tennisRotate : public eng::Component {
public:
    static constexpr glm::vec3 tennisScreenPoint1{453.4f, 390.9f, 8.7f};
    static constexpr glm::vec3 tennisScreenPoint2{609.4f, 269.7f, 8.7f};
    static constexpr glm::vec3 tennisScreenPoint3{698.6f, 95.1f, 8.7f};
    static constexpr float kDepth = 20.4f;  // in front of the camera

    const eng::Camera* cam = nullptr;
    eng::GameObject* plane = nullptr;
    float runspeed = 30.f;  // degrees per second
    glm::vec3 runDirection{0.f};
    int currentNum = 1;  // which screen point, 1 to 3

    // The screen point of currentNum scaled to this screen, at kDepth.
    glm::vec3 ScreenPoint() const;

    void Start() override;
    void Update() override;
};

}  // namespace game
