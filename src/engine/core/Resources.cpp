/*
 * Keeps prefab builders by path and runs one on a new root object each time that path is
 * instantiated. It also keeps the list of unload functions that asset kinds add, and calls them in
 * the order they were registered.
 */
#include "engine/core/Resources.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
std::map<std::string, Resources::PrefabBuilder, std::less<>>& Prefabs() {
    static std::map<std::string, Resources::PrefabBuilder, std::less<>> prefabs;
    return prefabs;
}
std::vector<void (*)()>& Unloaders() {
    static std::vector<void (*)()> unloaders;
    return unloaders;
}
}  // namespace

bool RegisterAssetUnloader(void (*unload)()) {
    Unloaders().push_back(unload);
    return true;
}

// Registering a path again replaces its earlier builder.
void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) { Prefabs()[std::move(path)] = std::move(builder); }

bool Resources::HasPrefab(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    auto it = Prefabs().find(path);
    if (it == Prefabs().end()) {
        Log::Warning("no resource at " + std::string(path));
        return nullptr;
    }
    size_t slash = path.rfind('/');
    // "UI/UI_Store" gives "UI_Store"; a path without a slash is used whole.
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* root = GameObject::Create(name + "(Clone)", parent);
    it->second(*root);
    return root;
}

void Resources::UnloadUnusedAssets() {
    for (auto unload : Unloaders()) unload();
}

// Drops the prefab builders only; registered unloaders stay.
void Resources::ClearAll() { Prefabs().clear(); }

}  // namespace eng
