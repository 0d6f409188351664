/*
 * Registers one builder per entry of the store's court list, giving each instance its colliders
 * and its look.
 */
#include "game/content/court/CourtPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/content/court/CourtColliders.h"
#include "game/content/court/CourtLook.h"
#include "game/store/Store.h"

namespace game {

void CourtPrefabs::Register() {
    for (size_t kind = 0; kind < Store::ground.size(); ++kind) {
        // The list index is also the court kind; it is captured by value because the builder runs
        // later.
        const int k = static_cast<int>(kind);
        eng::Resources::RegisterPrefab(std::string(Store::ground[kind]), [k](eng::GameObject& root) {
            CourtColliders::Build(root, k);
            CourtLook::Build(root, k);
        });
    }
}

}  // namespace game
