/*
 * Keeps one list of figure skins and re-poses those that are active and enabled on frames that are
 * drawn, through a single instance that the world calls.
 */
#include "game/content/characters/FigureSkinSystem.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "game/content/characters/FigureSkin.h"

namespace game {

FigureSkinSystem& FigureSkinSystem::Instance() {
    static FigureSkinSystem* system = [] {
        static FigureSkinSystem instance;
        eng::World::Instance().AddSystem(&instance);
        return &instance;
    }();
    return *system;
}

namespace {
// Joins the frame at start-up, never from inside another system's callback.
const bool kInstalled = (FigureSkinSystem::Instance(), true);
}  // namespace

void FigureSkinSystem::OnRender() {
    if (!eng::RenderSystem::drawing()) return;
    for (FigureSkin* skin : skins_)
        if (skin->isActiveAndEnabled()) skin->Skin();
}

void FigureSkinSystem::Add(FigureSkin* skin) {
    // Adding a skin twice keeps one entry, so it is not posed twice in a frame; removing an
    // unknown skin changes nothing.
    if (std::find(skins_.begin(), skins_.end(), skin) == skins_.end()) skins_.push_back(skin);
}

void FigureSkinSystem::Remove(FigureSkin* skin) {
    skins_.erase(std::remove(skins_.begin(), skins_.end(), skin), skins_.end());
}

}  // namespace game
