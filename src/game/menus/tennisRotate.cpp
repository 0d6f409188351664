/*
 * Places a ball at a chosen screen point once, in Start, and then turns it a little each frame
 * about a random axis.
 */
#include "game/menus/tennisRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/match/GlobalDefine.h"

namespace game {

glm::vec3 tennisRotate::ScreenPoint() const {
    glm::vec3 p{0.f};
    switch (currentNum) {
        case 1: p = tennisScreenPoint1; break;
        case 2: p = tennisScreenPoint2; break;
        case 3: p = tennisScreenPoint3; break;
        default: break;
    }
    // Only x and y come from the table; its z is replaced by kDepth. A currentNum outside 1 to 3
    // gives the point (0, 0).
    return {p.x * GlobalDefine::screenScaleX, p.y * GlobalDefine::screenScaleY, kDepth};
}

void tennisRotate::Start() {
    GlobalDefine::Init();
    eng::Random::SeedFromClock();
    // Draws again while the vector is very short, because normalizing one near zero length would
    // give no usable axis.
    do {
        runDirection = {eng::Random::Range(-1.f, 1.f), eng::Random::Range(-1.f, 1.f), eng::Random::Range(-1.f, 1.f)};
    } while (glm::length(runDirection) < 0.1f);
    runDirection = glm::normalize(runDirection);
    transform().SetPosition(GlobalDefine::SetWorldToScreenPoint(cam, ScreenPoint()));
    if (plane) {
        const glm::vec3 ball = transform().position();
        const glm::vec3 own = plane->transform.position();
        // The disc follows the ball in x and y but keeps its own depth.
        plane->transform.SetPosition({ball.x, ball.y, own.z});
    }
}

void tennisRotate::Update() { transform().Rotate(runDirection * runspeed * eng::Time::deltaTime()); }

}  // namespace game
