/*
 * Dresses a preview model part by part: a table value becomes a texture path, and the path becomes
 * the main texture of the part's material. The neck has no path of its own and copies the skin's
 * texture, so the skin must be dressed first. Null parts are skipped.
 */
#include "game/store/DressUpModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/players/CharacterClips.h"

namespace game {

void DressUpModel::Show(eng::GameObject* part, bool shown) {
    if (part) part->SetActiveRecursively(shown);
}

void DressUpModel::Dress(eng::GameObject* part, std::string_view path) {
    // An empty path, as PathAt gives for -1, changes nothing, not even visibility; hiding a part
    // takes a call to Show.
    if (!part || path.empty()) return;
    part->SetActive(true);
    if (eng::MeshRenderer* renderer = part->GetComponent<eng::MeshRenderer>())
        renderer->material()->mainTexture = eng::Assets<eng::Texture>::Load(path);
}

void DressUpModel::DressNeck(eng::GameObject* neck, eng::GameObject* skin, bool shown) {
    Show(neck, shown);
    eng::MeshRenderer* from = skin ? skin->GetComponent<eng::MeshRenderer>() : nullptr;
    eng::MeshRenderer* to = neck ? neck->GetComponent<eng::MeshRenderer>() : nullptr;
    // While the skin part is hidden the neck keeps the texture it had.
    if (from && to && skin->activeSelf()) to->material()->mainTexture = from->material()->mainTexture;
}

std::string_view DressUpModel::PathAt(std::span<const std::string_view> table, int value) {
    if (value < 0 || value >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(value)];
}

void DressUpModel::PlayAnimation(eng::Animator* animator, int ani) {
    if (!animator) return;
    if (ani == ANI_WALK) {
        // ANI_STOP leaves the speed at 0, so it must be restored or the walk would stay frozen.
        animator->speed = 1.f;
        animator->CrossFade(CharacterClips::kWalk.name, kWalkFade);
    } else if (ani == ANI_STOP) {
        animator->speed = 0.f;
    }
}

}  // namespace game
