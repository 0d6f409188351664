/*
 * Holds the store's constant tables: texture paths, prices, bonus labels and bonus factors. Tables
 * for one kind of item share an index, so entry 3 of the racket paths, prices, labels and factors
 * describes one racket. Clothes differ: their paths go by texture number, while their prices,
 * labels and factors go by store item, and maps inherited from OutfitCatalogue convert between the
 * two. Saved outfits and ownership lists hold these numbers, so reordering entries would change
 * what an existing save means.
 */
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/data/CatalogueCounts.h"
#include "game/data/OutfitCatalogue.h"
#include "game/match/PrefabPaths.h"

namespace game {

// The catalogue: texture paths of every outfit part of both player models, the
// court textures, the store's prices, bonus labels and bonus factors. All
// tables are constant. The outfit slots, the computer characters' outfits
// and the clothes maps (OutfitCatalogue) and the match's model paths
// (PrefabPaths) are reached as Store's own too.
class Store : public OutfitCatalogue, public PrefabPaths {
public:
    static constexpr int GROUND_NUMBER = CatalogueCounts::kCourts;
    // Sizes both hard-court tables, so the playing area and its surround offer the same number of
    // colours.
    static constexpr int COURT_TEXTURE_NUMBER = 5;

    // Too many entries for N fail to compile, but too few leave empty paths at the end, and
    // DressUpModel::Dress ignores an empty path. Raising a count therefore means adding the
    // entries here as well.
    template <size_t N>
    using Paths = std::array<std::string_view, N>;

    // A computer character's portrait is the directory followed by its number + 1.
    static constexpr std::string_view manFaceDir = "texture/players_res/man/";
    // The closing slash is needed because PortraitPath appends the number directly: character 4
    // becomes "texture/players_res/girl/5".
    static constexpr std::string_view girlFaceDir = "texture/players_res/girl/";

    // StoreGoods::PicturePath takes the scarf pictures from this table too, which works because
    // scarves are also counted by CAP_NUMBER.
    static constexpr Paths<CAP_NUMBER> cap = {"texture/cap/CAP1", "texture/cap/CAP2", "texture/cap/CAP3",
                                              "texture/cap/CAP4", "texture/cap/CAP5", "texture/cap/CAP6",
                                              "texture/cap/CAP7"};
    // The index starts at 0 and the file names at 1, so value 6 loads "texture/racket/7". Both
    // models share these rackets.
    static constexpr Paths<RACKET_NUMBER> racket = {"texture/racket/1", "texture/racket/2", "texture/racket/3",
                                                    "texture/racket/4", "texture/racket/5", "texture/racket/6",
                                                    "texture/racket/7"};
    // The lighter skin is entry 1, the same number StoreGoods passes as the skin when it picks
    // clothes for tile pictures.
    static constexpr Paths<ARMS_AND_LEGS_NUMBER> armsAndLegs = {"texture/manTexture/ArmAndLegs_black",
                                                                "texture/manTexture/ArmAndLegs_White"};
    static constexpr Paths<FACES_NUMBER> faces = {"texture/mantexture/face_oval", "texture/mantexture/face_square",
                                                  "texture/mantexture/face_round", "texture/mantexture/face_long",
                                                  "texture/mantexture/face_broad"};
    static constexpr Paths<HAIR_NUMBER> hair = {"texture/mantexture/hair_hair1", "texture/mantexture/hair_hair2",
                                                "texture/mantexture/hair_hair3"};
    // Indexed by texture, not by store item. There are eight textures for six items because
    // StoreGoods chooses by skin for items 0 and 1 and uses a single texture for items 2 to 5: 2 x
    // 2 + 4 = 8.
    static constexpr Paths<CLOTHES_NUMBER> clothes = {
        "texture/mantexture/clothes_beixin1", "texture/mantexture/clothes_beixin2",
        "texture/mantexture/clothes_beixin3", "texture/mantexture/clothes_beixin4",
        "texture/mantexture/clothes_polo1",   "texture/mantexture/clothes_polo2",
        "texture/mantexture/clothes_polo3",   "texture/mantexture/clothes_polo4"};
    // The size of this table also bounds the skin in StoreGoods' GirlClothesTexture, so another
    // skin needs another column in the female clothes map.
    static constexpr Paths<GIRL_ARMS_AND_LEGS> girlArmsAndLegs = {"texture/girlTexture/armAndLegs_hei",
                                                                  "texture/girlTexture/armAndLegs_bai",
                                                                  "texture/girlTexture/armAndLegs_huang"};
    // Five store items in three skins make these fifteen textures. Go through
    // AI_Girl_picture_to_clothes to get from item and skin to an entry, and through
    // AI_Girl_clothes_to_picture to get back.
    static constexpr Paths<GIRL_CLOTHES_NUMBER> girlClothes = {
        "texture/girlTexture/clothes_n1_01",  "texture/girlTexture/clothes_n2_01",
        "texture/girlTexture/clothes_n3_01",  "texture/girlTexture/clothes_n4_01",
        "texture/girlTexture/clothes_n5_01",  "texture/girlTexture/clothes_n6_01",
        "texture/girlTexture/clothes_n7_01",  "texture/girlTexture/clothes_n8_01",
        "texture/girlTexture/clothes_n9_01",  "texture/girlTexture/clothes_n10_01",
        "texture/girlTexture/clothes_n11_01", "texture/girlTexture/clothes_n12_01",
        "texture/girlTexture/clothes_n13_01", "texture/girlTexture/clothes_n14_01",
        "texture/girlTexture/clothes_n15_01"};
    static constexpr Paths<GILR_FACES_NUMBER> girlFace = {
        "texture/girlTexture/face_oval", "texture/girlTexture/face_heart", "texture/girlTexture/face_round",
        "texture/girlTexture/face_long", "texture/girlTexture/face_soft"};
    static constexpr Paths<GIRL_HAIR_NUMBER> girl_hair = {"texture/girlTexture/hair_hair1",
                                                          "texture/girlTexture/hair_hair2",
                                                          "texture/girlTexture/hair_hair3"};
    // Hard-court surfaces by the tournament's court colour: the playing area
    // and its surround.
    static constexpr Paths<COURT_TEXTURE_NUMBER> court_texture1 = {"texture/hardcourt/A1", "texture/hardcourt/B1",
                                                                   "texture/hardcourt/C1", "texture/hardcourt/D1",
                                                                   "texture/hardcourt/E1"};
    // Shares its index with court_texture1: colour 2 pairs the area C1 with the surround C2.
    static constexpr Paths<COURT_TEXTURE_NUMBER> court_texture2 = {"texture/hardcourt/A2", "texture/hardcourt/B2",
                                                                   "texture/hardcourt/C2", "texture/hardcourt/D2",
                                                                   "texture/hardcourt/E2"};

    // Prices in coins by item index.
    static constexpr std::array<int, RACKET_NUMBER> racketCost = {200000, 400000, 400000, 600000,
                                                                  600000, 800000, 1000000};
    // A missing entry would be filled with 0, and an item priced 0 passes the balance check of the
    // purchase window, so every item needs its price here.
    static constexpr std::array<int, CAP_NUMBER> capCost = {100000, 200000, 200000, 300000,
                                                            300000, 500000, 500000};
    // Scarves have no count of their own. Raising CAP_NUMBER for a new cap also adds a scarf,
    // which then needs a price, a label and a factor.
    static constexpr std::array<int, CAP_NUMBER> scarfCost = {100000, 200000, 200000, 300000,
                                                              300000, 500000, 500000};
    // Indexed by store item, so a texture number from the saved outfit must first go through
    // AI_Man_clothes_to_Picture.
    static constexpr std::array<int, kManClothesItems> manClothesCost = {200000, 400000, 400000,
                                                                         600000, 800000, 1000000};
    // Female clothes have five items against the male six, so an index valid for one model may be
    // out of range for the other.
    static constexpr std::array<int, kGirlClothesItems> girlClothesCost = {200000, 400000, 600000, 800000,
                                                                           1000000};

    // Bonus labels on the tiles and the factors behind them.
    static constexpr Paths<RACKET_NUMBER> racketAddForceStr = {"+power 5%",  "+power 10%", "+power 10%",
                                                               "+power 15%", "+power 15%", "+power 20%",
                                                               "+power 25%"};
    // Each factor is 1.5 times the percentage on the label: 5% stands for 0.075 and 25% for 0.375.
    // The labels are separate text, so a changed factor needs its label changed by hand.
    static constexpr std::array<float, RACKET_NUMBER> racketAddForce = {0.075f, 0.15f, 0.15f, 0.225f,
                                                                        0.225f, 0.3f,  0.375f};
    static constexpr Paths<CAP_NUMBER> capAddForceStr = {"+power 3%", "+power 6%",  "+power 6%", "+power 9%",
                                                         "+power 9%", "+power 15%", "+power 15%"};
    // Adds to the racket's factor. The largest force is 0.225 from cap 5 or 6 plus 0.375 from
    // racket 6, which is 0.6.
    static constexpr std::array<float, CAP_NUMBER> capAddForce = {0.045f, 0.08f,  0.08f, 0.135f,
                                                                  0.135f, 0.225f, 0.225f};
    static constexpr Paths<CAP_NUMBER> scarfAddSpeedStr = {"+speed 3%", "+speed 6%",  "+speed 6%", "+speed 9%",
                                                           "+speed 9%", "+speed 15%", "+speed 15%"};
    // Keeps the racket table's ratio of 1.5, so 15% is 0.225. Both models read this table, and the
    // result adds to the speed from clothes.
    static constexpr std::array<float, CAP_NUMBER> scarfAddSpeed = {0.045f, 0.09f,  0.09f, 0.135f,
                                                                    0.135f, 0.225f, 0.225f};
    static constexpr Paths<kManClothesItems> manAddSpeedStr = {"+speed 5%",  "+speed 10%", "+speed 10%",
                                                               "+speed 15%", "+speed 20%", "+speed 25%"};
    // Must be as long as the saved male clothes ownership list, or BoughtBonus in Store.cpp fails
    // to compile. The best item and the best scarf together give 0.375 + 0.225 = 0.6.
    static constexpr std::array<float, kManClothesItems> manAddSpeed = {0.075f, 0.15f, 0.15f,
                                                                        0.225f, 0.3f,  0.375f};
    static constexpr Paths<kGirlClothesItems> girlAddSpeedStr = {"+speed 5%", "+speed 10%", "+speed 15%",
                                                                 "+speed 20%", "+speed 25%"};
    // The steps do not line up with the male table: item 2 gives 0.225 here but 0.15 there, so the
    // two cannot be swapped.
    static constexpr std::array<float, kGirlClothesItems> girlAddSpeed = {0.075f, 0.15f, 0.225f, 0.3f, 0.375f};

    // The portrait path of computer character `character` (0..31).
    static std::string PortraitPath(bool boy, int character);

    // The path a slot value picks from `table`: empty for NOT (a hidden part);
    // a value outside the table is logged and picks entry 0.
    static std::string_view SlotPath(std::span<const std::string_view> table, int value);

    // Turns the bought and worn items of the player's current outfit into the
    // speed and force bonuses of AIPlayerDifficulty.
    static void SetPlayerDifficulty();

    Store() = delete;
};

}  // namespace game
