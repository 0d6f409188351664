#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class UiImage;
}  // namespace eng

namespace game {

// A strip of three pages that glides from one to the next on its own (the
// second after 1 s, the third after 5 s, back to the first after 10 s), with
// a dot per page, the current one dark. It tells the promotion pages which
// game is on show.
class ScrollViewController : public eng::Component {
public:
    static constexpr float kPageOffset = 892.f;  // the strip's x on the first page
    static constexpr float kSmoothTime = 0.3f;

    eng::GameObject* content = nullptr;  // the strip
    float distance = 0.f;                // the strip's x
    float bounceFri = 0.f;               // the glide's speed, kept between frames
    glm::vec3 contentVec{0.f};           // nothing reads it: the strip moves by distance
    float time = 0.f;
    eng::UiImage* dot1 = nullptr;
    eng::UiImage* dot2 = nullptr;
    eng::UiImage* dot3 = nullptr;

    void Start() override;
    void Update() override;

private:
    void MarkDot(int page);
    void Place();
};

}  // namespace game
