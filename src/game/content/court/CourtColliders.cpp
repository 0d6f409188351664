#include "game/content/court/CourtColliders.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/court/MatchCourt.h"
#include "game/physics/CourtSurface.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/Planenet1.h"
#include "game/physics/Planenet2.h"
#include "game/physics/TennisSpace.h"

namespace game {
namespace {
using TS = TennisSpace;
constexpr float kRadToDeg = 57.29578f;
// The posts stand a little outside the doubles lines.
constexpr float kPostOutside = 0.9f;

// The net's shape in its own frame (x from the centre line, y up, no thickness):
// a low full-width plate, the two flat ends at full height and two tilted
// plates whose top edges fall from the full height to the centre's.
std::vector<eng::BoxCollider::Box> NetShape() {
    const float xc = TS::middleMiddle.x;
    const float left = TS::leftMiddle.x + kPostOutside - xc, right = TS::rightMiddle.x - kPostOutside - xc;
    const float L = TS::lengthBetweenHighAndLow, top = TS::netHighest, dip = TS::netHighest - TS::netHighLowest;
    const float low = 0.9f;
    std::vector<eng::BoxCollider::Box> boxes;
    boxes.push_back({{(left + right) / 2.f, low / 2.f, 0.f}, {left - right, low, 0.f}, {}});
    boxes.push_back({{(left + L) / 2.f, top / 2.f, 0.f}, {left - L, top, 0.f}, {}});
    boxes.push_back({{(right - L) / 2.f, top / 2.f, 0.f}, {-L - right, top, 0.f}, {}});
    const float slope = std::atan(dip / L);
    const float length = std::sqrt(L * L + dip * dip), plate = 0.4f;
    for (float side : {1.f, -1.f}) {
        // Top edge from (0, netHighLowest) to (side·L, netHighest); the plate hangs below it.
        const glm::vec3 mid{side * L / 2.f, TS::netHighLowest + dip / 2.f, 0.f};
        const glm::quat tilt = eng::Transform::Euler({0.f, 0.f, side * slope * kRadToDeg});
        const glm::vec3 down = tilt * glm::vec3(0.f, -plate / 2.f, 0.f);
        boxes.push_back({mid + down, {length, plate, 0.f}, tilt});
    }
    return boxes;
}

template <class NetComponent>
void AddNetPlane(eng::GameObject& root, const char* name, float z) {
    eng::GameObject* net = eng::GameObject::Create(name, &root);
    net->transform.localPosition = {TS::middleMiddle.x, 0.f, z};
    auto* collider = net->AddComponent<eng::BoxCollider>();
    collider->SetBoxes(NetShape());
    collider->bounciness = CourtColliders::kNetBounciness;
    net->AddComponent<NetComponent>();
}
}  // namespace

void CourtColliders::Build(eng::GameObject& root, int kind) {
    eng::GameObject* ground = eng::GameObject::Create("Ground", &root);
    // Sunk by the ball's radius: the flight maths land the ball's centre on y = 0,
    // so the body bounces where they say it lands.
    ground->transform.localPosition = {TS::middleMiddle.x, -MatchCourt::kBallRadius, TS::kNetZ};
    auto* floor = ground->AddComponent<eng::BoxCollider>(glm::vec3(80.f, 0.f, 100.f));
    const CourtSurface* surface = CourtSurface::ForKind(kind);
    floor->bounciness = surface ? surface->floorBounciness : 0.65f;
    auto* judge = ground->AddComponent<GroundCollisionPlane001>();

    eng::GameObject* mark = eng::GameObject::Create("TempShadow", &root);
    mark->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Plane(0.22f, 0.16f), eng::Material::MakeBlobShadow(0.45f));
    mark->transform.localPosition = {0.f, -1.f, 0.f};
    judge->tempShadow = mark;

    // Planenet1 meets the player's shots coming from +z; Planenet2 the opponent's.
    AddNetPlane<Planenet1>(root, "Planenet1", TS::kNetZ + kNetPlaneGap);
    AddNetPlane<Planenet2>(root, "Planenet2", TS::kNetZ - kNetPlaneGap);
}

}  // namespace game
