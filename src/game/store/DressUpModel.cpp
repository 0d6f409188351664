#include "game/store/DressUpModel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/characters/CharacterClips.h"

namespace game {

void DressUpModel::Show(eng::GameObject* part, bool shown) {
    if (part) part->SetActiveRecursively(shown);
}

void DressUpModel::Dress(eng::GameObject* part, std::string_view path) {
    if (!part || path.empty()) return;
    part->SetActive(true);
    if (eng::MeshRenderer* renderer = part->GetComponent<eng::MeshRenderer>())
        renderer->material()->mainTexture = eng::Assets<eng::Texture>::Load(path);
}

std::string_view DressUpModel::PathAt(std::span<const std::string_view> table, int value) {
    if (value < 0 || value >= static_cast<int>(table.size())) return {};
    return table[static_cast<size_t>(value)];
}

void DressUpModel::PlayAnimation(eng::Animator* animator, int ani) {
    if (!animator) return;
    if (ani == ANI_WALK) {
        animator->speed = 1.f;
        // The figures walk with their looping run clip.
        animator->Play(CharacterClips::kClips[CharacterClips::Run].name);
    } else if (ani == ANI_STOP) {
        animator->speed = 0.f;
    }
}

}  // namespace game
