/*
 * Puts together the court side of a match: it completes the ball, builds the court for the current
 * tour and applies the surface values and colours. LoadResources drives the rest, reading the tour
 * from the saved game data and passing kind and colour on to LoadCourt. Install has to run before
 * that, since it registers the trail materials that are bound to the rally component.
 */
#include "game/content/court/MatchCourt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/content/court/BallTrailLooks.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/physics/CourtSurface.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/NetPlane.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/physics/TennisScript.h"
#include "game/store/Store.h"

namespace game {
namespace {
// Recolours every object in the world with this tag, not just those of one court. An object
// without a renderer, or a texture that does not load, leaves the look as it was built.
void Colour(std::string_view tag, std::string_view texturePath) {
    for (eng::GameObject* o : eng::World::Instance().FindAllWithTag(tag)) {
        auto* renderer = o->GetComponent<eng::MeshRenderer>();
        auto texture = eng::Assets<eng::Texture>::Load(texturePath);
        if (!renderer || !texture) continue;
        // The texture carries the colour now.
        renderer->material()->mainTexture = texture;
        renderer->material()->color = glm::vec4(1.f);
    }
}
}  // namespace

void MatchCourt::Install() {
    TennisScript::RegisterHooks();
    GroundCollisionPlane001::RegisterHooks();
    NetPlane::RegisterHandOver();
    BallTrailLooks::Register();
}

void MatchCourt::EquipBall(eng::GameObject& ball) {
    // Each component is checked on its own, so a ball that already has some of them keeps their
    // settings.
    if (!ball.GetComponent<eng::SphereCollider>()) {
        auto* sphere = ball.AddComponent<eng::SphereCollider>();
        sphere->radius = kBallRadius;
        sphere->bounciness = kBallBounciness;
    }
    if (!ball.GetComponent<eng::Rigidbody>()) ball.AddComponent<eng::Rigidbody>();
    if (!ball.GetComponent<eng::MeshRenderer>())
        ball.AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Sphere(kBallRadius * 1.6f, 12, 8),
                                             eng::Material::Make({0.85f, 1.f, 0.2f, 1.f}));
    if (!ball.GetComponent<eng::TrailRenderer>()) {
        auto* trail = ball.AddComponent<eng::TrailRenderer>();
        trail->time = kTrailTime;
        trail->startWidth = 0.06f;
        trail->startColor = {0.9f, 1.f, 0.5f, 0.7f};
    }
    if (!ball.GetComponent<TennisScript>()) ball.AddComponent<TennisScript>();
}

eng::GameObject* MatchCourt::LoadCourt(int kind, int colour) {
    // The list is indexed only for a kind that has a surface; any other kind passes an empty model
    // name and gets no court.
    const bool known = CourtSurface::ForKind(kind) != nullptr;
    return LoadCourt(known ? Store::ground[static_cast<size_t>(kind)] : std::string_view(), kind, colour);
}

eng::GameObject* MatchCourt::LoadCourt(std::string_view model, int kind, int colour) {
    eng::GameObject* court = model.empty() ? nullptr : eng::Resources::Instantiate(model);
    CourtSurface::Apply(kind);
    const bool hard = kind == 0 || kind == 3;
    // The court must exist by now, because the colours are applied by searching for its tags. A
    // colour outside the list keeps the built-in look.
    if (hard && colour >= 0 && colour < static_cast<int>(Store::court_texture1.size())) {
        Colour("HardCourt1", Store::court_texture1[static_cast<size_t>(colour)]);
        Colour("HardCourt2", Store::court_texture2[static_cast<size_t>(colour)]);
    }
    return court;
}

void MatchCourt::LoadResources(GameControl& control) {
    if (eng::GameObject* ball = eng::FindWithTag("Tennis")) {
        EquipBall(*ball);
        // EquipBall has just made sure that the trail exists, so the pointer can be followed here.
        if (GameLogic::instance) BallTrailLooks::Bind(*GameLogic::instance, *ball->GetComponent<eng::TrailRenderer>());
    }
    const int tour = GameData::readWorldTourMode();
    // A tour outside the list falls back to kind 0 and colour 0. Both tables are read with the
    // same index, so they must stay equally long.
    const bool known = tour >= 0 && tour < static_cast<int>(GameRule::WorldTourGroud.size());
    const int kind = known ? GameRule::WorldTourGroud[static_cast<size_t>(tour)] : 0;
    const int colour = known ? GameRule::WorldTourGroundColor[static_cast<size_t>(tour)] : 0;
    eng::GameObject* court = LoadCourt(control.GetLandPrefab(kind), kind, colour);
    control.objectGround = court ? court->FindChild("Ground") : nullptr;
}

}  // namespace game
