/*
 * Checks that the textures named in the store's tables can be loaded by path and that their pixels
 * suit the way they are used. Registration in the fixture's set-up comes first, because the paths
 * are looked up among the registered assets. The tests then compare whole pictures within a table,
 * sample one pixel to compare garments across skins, and look at the wrap mode of the court
 * surfaces.
 */
#include "game/content/textures/CatalogueTextures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/store/Store.h"

namespace game {
namespace {

using eng::Assets;
using eng::Texture;

// Gathers the paths from the fixed tables plus the portraits, which are built by a function: two
// for each character, one per value of the flag. A table added to the store has to be added here
// too, or its paths go unchecked.
std::vector<std::string> AllCataloguePaths() {
    std::vector<std::string> paths;
    // A generic lambda, so tables of different types and lengths can share it.
    auto add = [&](const auto& table) {
        for (auto p : table) paths.emplace_back(p);
    };
    add(Store::cap);
    add(Store::racket);
    add(Store::armsAndLegs);
    add(Store::faces);
    add(Store::hair);
    add(Store::clothes);
    add(Store::girlArmsAndLegs);
    add(Store::girlClothes);
    add(Store::girlFace);
    add(Store::girl_hair);
    add(Store::court_texture1);
    add(Store::court_texture2);
    for (int k = 0; k < Store::kCharacters; ++k) {
        paths.push_back(Store::PortraitPath(true, k));
        paths.push_back(Store::PortraitPath(false, k));
    }
    return paths;
}

class CatalogueTextures : public testing::Test {
protected:
    void SetUp() override { RegisterCatalogueTextures(); }
    static std::shared_ptr<Texture> Load(std::string_view path) { return Assets<Texture>::Load(path); }
};

TEST_F(CatalogueTextures, EveryPathResolvesToAPaintedTexture) {
    std::vector<std::string> paths = AllCataloguePaths();
    // A set drops duplicates, so equal sizes mean that no path is listed twice, within one table
    // or across two.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    for (const std::string& path : paths) {
        auto t = Load(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_GE(t->width(), 16) << path;
        // Four bytes per pixel: a 16 by 16 picture holds 1024. The cast makes the whole product a
        // size_t before it is compared.
        EXPECT_EQ(t->pixels().size(), size_t(t->width()) * t->height() * 4) << path;
    }
}

TEST_F(CatalogueTextures, PathsAreCaseExact) {
    // Names with the wrong capitals must not be found; a lookup that ignored case would let a
    // misspelt path through.
    EXPECT_FALSE(Assets<Texture>::Has("texture/mantexture/ArmAndLegs_black"));
    EXPECT_FALSE(Assets<Texture>::Has("texture/manTexture/hair_hair1"));
}

// Every clothes texture of one model is a different picture, so outfits read
// apart on the court and on the store's tiles.
template <class Paths>
void ExpectAllDifferent(const Paths& paths) {
    // Holds the raw bytes of each picture as a string, so two pictures with the same pixels
    // collapse into one entry and the set ends up smaller than the table.
    std::set<std::string> seen;
    for (auto p : paths) {
        const std::vector<uint8_t>& px = Assets<Texture>::Load(p)->pixels();
        seen.emplace(px.begin(), px.end());
    }
    EXPECT_EQ(seen.size(), paths.size());
}

TEST_F(CatalogueTextures, OutfitPartsAreDistinct) {
    ExpectAllDifferent(Store::clothes);
    ExpectAllDifferent(Store::girlClothes);
    ExpectAllDifferent(Store::cap);
    ExpectAllDifferent(Store::racket);
    ExpectAllDifferent(Store::faces);
    ExpectAllDifferent(Store::girlFace);
    ExpectAllDifferent(Store::armsAndLegs);
    ExpectAllDifferent(Store::girlArmsAndLegs);
    ExpectAllDifferent(Store::court_texture1);
}

// The versions of one clothes item for different skins share the garment's
// colour away from the neckline.
TEST_F(CatalogueTextures, SkinVersionsOfAnItemShareItsColour) {
    auto bodyColour = [](std::string_view path) {
        auto t = Assets<Texture>::Load(path);
        // Byte offset of the centre pixel, row first and then column. In a 64 by 64 picture that
        // is (32 * 64 + 32) * 4 = 8320. The three bytes from there are the colour; the fourth is
        // left out.
        size_t at = (size_t(t->height() / 2) * t->width() + t->width() / 2) * 4;
        return std::vector<uint8_t>(t->pixels().begin() + at, t->pixels().begin() + at + 3);
    };
    for (int item = 0; item < Store::kGirlClothesItems; ++item) {
        // A row belongs to one item and its columns to the skins; each entry is an index into
        // girlClothes. Skin 0 is the reference the others are held against.
        const auto& row = Store::AI_Girl_picture_to_clothes[item];
        for (int skin = 1; skin < Store::GIRL_ARMS_AND_LEGS; ++skin) {
            auto a = bodyColour(Store::girlClothes[row[0]]), b = bodyColour(Store::girlClothes[row[skin]]);
            // Each channel may differ by up to 16 of 255, which leaves room for shading while
            // still catching a garment of another colour.
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 16) << "item " << item;
        }
    }
}

// Clamping would smear the edge pixels wherever texture coordinates run past the picture, so both
// court tables need the repeating mode.
TEST_F(CatalogueTextures, CourtSurfacesTile) {
    for (auto p : Store::court_texture1) EXPECT_EQ(Load(p)->wrap(), Texture::Wrap::Repeat) << p;
    for (auto p : Store::court_texture2) EXPECT_EQ(Load(p)->wrap(), Texture::Wrap::Repeat) << p;
}

}  // namespace
}  // namespace game
