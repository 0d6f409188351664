/*
 * Keeps hold of the one screen it made last, so that it can destroy it later.
 */
#include "game/menus/UICreator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace game {

eng::GameObject* UICreator::createUI(eng::GameObject* parent, std::string_view path) {
    // Cleared first, so a missing resource returns nullptr and not the previous screen.
    ojUI = nullptr;
    if (!eng::Resources::HasPrefab(path)) {
        eng::Log::Warning("forget make a " + std::string(path) + " prefab in Resources folder");
    } else {
        ojUI = eng::Resources::Instantiate(path, parent);
    }
    if (!ojUI) eng::Log::Warning("create " + (parent ? parent->name : std::string()) + " UI failed");
    return ojUI;
}

void UICreator::desdroyUI() {
    if (ojUI) eng::Destroy(ojUI);
    // Forgetting the object makes a second call destroy nothing.
    ojUI = nullptr;
    eng::Resources::UnloadUnusedAssets();
}

}  // namespace game
