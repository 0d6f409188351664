/*
 * Builds the store screen for tests in two steps: SetUp registers the content and creates the coin
 * dialog, then Open picks the character and shows the screen. A test saves its coins, items and
 * outfit between the two, so that the screen is built from them. The helpers then read tiles,
 * models and textures through the pointers Open fills in.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/characters/CharacterModel.h"
#include "game/content/textures/CatalogueTextures.h"
#include "game/data/GameData.h"
#include "game/store/Camera_model.h"
#include "game/store/ForBuyGoodWindow.h"
#include "game/content/StoreContent.h"
#include "game/store/StoreItem.h"
#include "game/store/StoreItemList.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/UI_Store.h"
#include "game/store/UI_Store_Creator.h"
#include "game/store/model_girl.h"
#include "game/store/model_man.h"
#include "support/Frames.h"

namespace test {

// The store screen built from its resource, shown on the racket tab.
class StoreScreen : public testing::Test {
protected:
    // Registration comes first because the dialog is then created by its resource path.
    void SetUp() override {
        game::RegisterCatalogueTextures();
        game::CharacterModel::RegisterPrefabs();
        game::StoreContent::Register();
        dialog = eng::Resources::Instantiate(game::UI_BuyCoin_Creator::kPath)->GetComponent<game::UI_BuyCoin_Creator>();
    }

    void Open(bool boy = true) {
        game::GameData::saveIsBoyPlaying(boy ? 1 : -1);
        eng::Resources::Instantiate(game::UI_Store_Creator::kScreenPath);
        screen = game::UI_Store::instance;
        ASSERT_NE(screen, nullptr);
        screen->Show(dialog);
        list = screen->storeItemList;
    }

    game::StoreItem* Tile(int i) const { return list->Tile(i); }
    int State(int i) const { return Tile(i)->currentItemState; }
    bool Shown(eng::GameObject* o) const { return o && o->activeInHierarchy(); }
    game::model_man* Man() const { return screen->cameraModel->modelMan; }
    game::model_girl* Girl() const { return screen->cameraModel->modelGirl; }
    static std::shared_ptr<eng::Texture> TextureOf(eng::GameObject* part) {
        return part ? part->GetComponent<eng::MeshRenderer>()->material()->mainTexture : nullptr;
    }
    // Texture pointers are compared by identity, so a match with TextureOf means the part holds
    // the very texture this path loads.
    static std::shared_ptr<eng::Texture> Catalogue(std::string_view path) {
        return eng::Assets<eng::Texture>::Load(path);
    }

    // The fixture does not delete these; screen and list stay null until Open.
    game::UI_BuyCoin_Creator* dialog = nullptr;
    game::UI_Store* screen = nullptr;
    game::StoreItemList* list = nullptr;
};

}  // namespace test
