#pragma once
#include <array>

#include "game/data/CatalogueCounts.h"

namespace game {

// The outfit side of the catalogue that saved looks are checked and dressed
// by: the length of each slot's path table, the outfits of the computer
// characters and the maps between clothes textures and the store's clothes
// items. Kept with the saved data so that dressing a roster look need not
// reach up into the store; Store reaches these as its own. All constant.
//
// An outfit is a list of slot values, each an index into one of the path
// tables or NOT for an empty (hidden) slot.
//   male slots:   0 skin, 1 clothes, 2 sleeves, 3 collar, 4 face, 5 cap,
//                 6 scarf (cap texture), 7..9 hair styles, 10 racket
//   female slots: 0 skin, 1 clothes, 2 hair, 3 cap, 4 scarf (cap texture),
//                 5 face, 6 racket
struct OutfitCatalogue {
    static constexpr int CAP_NUMBER = 7;
    static constexpr int RACKET_NUMBER = 7;
    static constexpr int ARMS_AND_LEGS_NUMBER = 2;
    static constexpr int FACES_NUMBER = 5;
    static constexpr int HAIR_NUMBER = 3;
    static constexpr int CLOTHES_NUMBER = 8;
    static constexpr int NOT = -1;
    static constexpr int GIRL_ARMS_AND_LEGS = 3;
    static constexpr int GIRL_CLOTHES_NUMBER = 15;
    static constexpr int GILR_FACES_NUMBER = 5;
    static constexpr int GIRL_HAIR_NUMBER = 3;

    static constexpr int kManSlots = 11;
    static constexpr int kGirlSlots = 7;
    static constexpr int kCharacters = CatalogueCounts::kRoster;
    static constexpr int kManClothesItems = 6;
    static constexpr int kGirlClothesItems = 5;

    using ManOutfit = std::array<int, kManSlots>;
    using GirlOutfit = std::array<int, kGirlSlots>;

    // Outfits of the computer characters, row = character number (the roster
    // index); a row is also the player's starting look for that character.
    static constexpr std::array<ManOutfit, kCharacters> AI_Body_limb = {{
        {1, 7, -1, 0, 0, 0, -1, 0, -1, -1, 0},   {0, 1, -1, -1, 1, -1, -1, -1, -1, -1, 0},
        {1, 0, -1, -1, 2, -1, 4, -1, -1, 0, 1},  {1, 2, -1, -1, 3, -1, 5, -1, 0, -1, 2},
        {1, 5, -1, 0, 4, -1, -1, -1, -1, -1, 3}, {0, 4, -1, 0, 1, -1, -1, -1, -1, 0, 2},
        {1, 2, -1, -1, 2, 3, -1, -1, -1, -1, 4}, {1, 6, -1, 0, 3, -1, -1, -1, 0, -1, 4},
        {1, 0, -1, -1, 4, -1, 0, -1, -1, -1, 0}, {0, 1, -1, -1, 1, -1, -1, 0, -1, -1, 6},
        {1, 2, -1, -1, 2, -1, -1, -1, -1, 0, 0}, {0, 3, -1, -1, 1, 4, -1, -1, -1, -1, 0},
        {1, 4, -1, 0, 3, -1, 3, -1, -1, -1, 5},  {0, 1, -1, -1, 1, -1, -1, -1, -1, 0, 2},
        {1, 5, -1, 0, 4, 6, -1, 0, -1, -1, 2},   {1, 4, -1, 0, 0, -1, -1, -1, -1, -1, 6},
        {1, 6, -1, 0, 4, 2, -1, -1, -1, -1, 4},  {0, 3, -1, -1, 1, 5, -1, 0, -1, -1, 1},
        {1, 2, -1, -1, 0, -1, -1, -1, -1, 0, 1}, {0, 4, -1, 0, 1, -1, -1, -1, -1, -1, 0},
        {0, 6, -1, 0, 1, -1, -1, 0, -1, -1, 5},  {1, 7, -1, 0, 2, -1, 1, -1, -1, -1, 3},
        {1, 4, -1, 0, 3, -1, -1, -1, 0, -1, 4},  {0, 3, -1, -1, 1, -1, 0, -1, -1, 0, 1},
        {1, 5, -1, 0, 4, -1, -1, -1, -1, 0, 2},  {1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6},
        {1, 4, -1, 0, 2, 1, -1, -1, -1, -1, 5},  {0, 6, -1, 0, 1, 2, -1, -1, -1, -1, 4},
        {1, 4, -1, 0, 3, -1, -1, -1, -1, 0, 3},  {1, 7, -1, 0, 4, -1, 6, -1, -1, -1, 0},
        {1, 6, -1, 0, 0, -1, 2, 0, -1, -1, 3},   {1, 0, -1, -1, 2, -1, -1, -1, -1, -1, 3},
    }};
    static constexpr std::array<GirlOutfit, kCharacters> AI_girl_limb = {{
        {1, 3, 0, 0, -1, 0, 4},   {0, 6, 1, -1, -1, 2, 0},   {1, 3, 0, -1, -1, 3, 6},  {1, 3, -1, -1, -1, 4, 5},
        {1, 4, 0, -1, 0, 0, 3},   {2, 1, 2, -1, -1, 1, 5},   {1, 4, 0, -1, -1, 3, 2},  {0, 7, 1, -1, -1, 2, 0},
        {1, 4, 1, -1, -1, 4, 1},  {2, 0, 2, -1, -1, 1, 3},   {1, 5, 0, -1, -1, 0, 4},  {0, 8, 1, -1, -1, 2, 0},
        {1, 5, 1, 0, -1, 4, 1},   {1, 10, 0, -1, -1, 0, 6},  {0, 11, 1, -1, -1, 2, 0}, {1, 5, 0, -1, -1, 3, 1},
        {2, 2, 2, 4, -1, 1, 3},   {0, 14, -1, -1, 1, 2, 0},  {1, 10, 0, -1, -1, 0, 1}, {2, 9, 2, 5, -1, 1, 2},
        {1, 13, 0, 3, -1, 0, 6},  {0, 8, -1, -1, 2, 2, 0},   {1, 10, 1, -1, -1, 4, 1}, {2, 12, -1, -1, 5, 1, 4},
        {0, 6, 1, 4, -1, 2, 0},   {1, 13, 0, -1, 0, 3, 1},   {1, 13, 1, -1, -1, 4, 3}, {0, 14, 1, -1, 4, 2, 0},
        {1, 4, -1, -1, 1, 0, 2},  {1, 3, 0, 1, -1, 3, 4},    {0, 10, 1, 6, -1, 2, 0},  {1, 3, 1, -1, -1, 4, 1},
    }};

    // Clothes maps: store items versus clothes textures (one texture per skin).
    // [item][skin] for male items 0 and 1.
    static constexpr std::array<std::array<int, 2>, 2> AI_Man_Clothes = {{{1, 0}, {3, 2}}};
    // Male texture of items 2..5 (entries 0 and 1 unused: items 0 and 1 go through AI_Man_Clothes).
    static constexpr std::array<int, kManClothesItems> AI_Man_Picture_to_clothes = {0, 2, 4, 5, 6, 7};
    static constexpr std::array<int, CLOTHES_NUMBER> AI_Man_clothes_to_Picture = {0, 0, 1, 1, 2, 3, 4, 5};
    // [item][skin] for the female items.
    static constexpr std::array<std::array<int, GIRL_ARMS_AND_LEGS>, kGirlClothesItems> AI_Girl_picture_to_clothes =
        {{{8, 5, 2}, {6, 3, 0}, {7, 4, 1}, {11, 10, 9}, {14, 13, 12}}};
    static constexpr std::array<int, GIRL_CLOTHES_NUMBER> AI_Girl_clothes_to_picture = {1, 2, 0, 1, 2, 0, 1, 2,
                                                                                        0, 3, 3, 3, 4, 4, 4};

    OutfitCatalogue() = delete;
};

}  // namespace game
