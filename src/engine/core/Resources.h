#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

// Path -> builder registries. The game registers a builder for every path it
// names ("court/Version_1/Hardcourt_Prefab", "texture/cap/CAP1", "UI/UI_Store");
// paths are exact strings.
class Resources {
public:
    // Prefabs: a builder fills a fresh root object with children and components.
    using PrefabBuilder = std::function<void(GameObject& root)>;
    static void RegisterPrefab(std::string path, PrefabBuilder builder);
    static bool HasPrefab(std::string_view path);
    // Builds the prefab under `parent`; the root is named "<last path segment>(Clone)".
    // Returns nullptr (and logs) for an unknown path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    // Releases cached assets that nothing else references any more.
    static void UnloadUnusedAssets();
    static void ClearAll();  // tests
};

// A typed asset cache: Assets<Texture>::Register("texture/cap/CAP1", builder),
// Assets<Texture>::Load("texture/cap/CAP1").
template <class T>
class Assets {
public:
    using Builder = std::function<std::shared_ptr<T>()>;
    static void Register(std::string path, Builder builder) { Builders()[std::move(path)] = std::move(builder); }
    static bool Has(std::string_view path) { return Builders().find(std::string(path)) != Builders().end(); }
    static std::shared_ptr<T> Load(std::string_view path) {
        std::string key(path);
        auto cached = Cache().find(key);
        if (cached != Cache().end()) return cached->second;
        auto it = Builders().find(key);
        if (it == Builders().end()) return nullptr;
        auto asset = it->second();
        if (asset) Cache()[key] = asset;
        return asset;
    }
    static void UnloadUnused() {
        for (auto it = Cache().begin(); it != Cache().end();)
            it = it->second.use_count() == 1 ? Cache().erase(it) : std::next(it);
    }
    static size_t cachedCount() { return Cache().size(); }

private:
    static std::map<std::string, Builder, std::less<>>& Builders() {
        static std::map<std::string, Builder, std::less<>> builders;
        return builders;
    }
    static std::map<std::string, std::shared_ptr<T>>& Cache() {
        static std::map<std::string, std::shared_ptr<T>> cache;
        return cache;
    }
};

// Asset kinds register their unload function so UnloadUnusedAssets reaches them.
bool RegisterAssetUnloader(void (*unload)());

}  // namespace eng
