/*
 * Registers two unlit, alpha-blended trail materials by path, then hands both to the rally
 * component and puts one on the trail. Register has to run before Bind, because Bind loads through
 * the same two paths.
 */
#include "game/content/court/BallTrailLooks.h"

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/GameLogic.h"

namespace game {
namespace {

std::shared_ptr<eng::Material> TrailLook(const char* name, const glm::vec4& tint) {
    auto look = eng::Material::Make(tint, nullptr, eng::Material::Shading::Unlit);
    look->name = name;
    look->blend = eng::Material::Blend::Alpha;
    look->doubleSided = true;
    return look;
}

}  // namespace

void BallTrailLooks::Register() {
    using Looks = eng::Assets<eng::Material>;
    Looks::Register(kSlowPath, [] { return TrailLook("BallSlow", {1.f, 1.f, 1.f, 0.55f}); });
    // Over the trail's yellow-green: a hot orange streak.
    Looks::Register(kFastPath, [] { return TrailLook("BallFast", {1.f, 0.45f, 0.1f, 1.f}); });
}

void BallTrailLooks::Bind(GameLogic& logic, eng::TrailRenderer& trail) {
    logic.lowSpeedMaterial = eng::Assets<eng::Material>::Load(kSlowPath);
    logic.highSpeedMaterial = eng::Assets<eng::Material>::Load(kFastPath);
    // If the slow look did not load, the trail keeps whatever material it already had.
    if (logic.lowSpeedMaterial) trail.material = logic.lowSpeedMaterial;
}

}  // namespace game
