#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/content/characters/CharacterModel.h"
#include "game/players/AIPlayerAnimationControl.h"
#include "game/players/PlayerAnimationControl.h"
#include "game/store/Store.h"
#include "support/Frames.h"

namespace test {

// A figure made from its prefab and started through one real frame (the
// player's start builds the timing table).
struct Figure {
    eng::GameObject* root = nullptr;
    eng::Animator* anim = nullptr;

    explicit Figure(std::string_view path) {
        game::CharacterModel::RegisterPrefabs();
        root = eng::Resources::Instantiate(path);
        anim = root ? root->GetComponent<eng::Animator>() : nullptr;
        RunFrames(1);
    }
    game::PlayerAnimationControl* player() const { return root->GetComponent<game::PlayerAnimationControl>(); }
    game::AIPlayerAnimationControl* opponent() const { return root->GetComponent<game::AIPlayerAnimationControl>(); }
    eng::AnimationClip* clip(int index) const { return anim->controller()->ClipAt(index); }
};

}  // namespace test
