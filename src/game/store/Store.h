#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/data/CatalogueCounts.h"

namespace game {

// The catalogue: texture paths of every outfit part of both player models, the
// outfits of the 64 computer characters, the court textures, the store's
// prices, bonus labels and bonus factors, and the maps between clothes
// textures and the store's clothes items. All tables are constant.
//
// An outfit is a list of slot values, each an index into one of the path
// tables or NOT for an empty (hidden) slot.
//   male slots:   0 skin, 1 clothes, 2 sleeves, 3 collar, 4 face, 5 cap,
//                 6 scarf (cap texture), 7..9 hair styles, 10 racket
//   female slots: 0 skin, 1 clothes, 2 hair, 3 cap, 4 scarf (cap texture),
//                 5 face, 6 racket
class Store {
public:
    static constexpr int CAP_NUMBER = 7;
    static constexpr int RACKET_NUMBER = 7;
    static constexpr int ARMS_AND_LEGS_NUMBER = 2;
    static constexpr int FACES_NUMBER = 5;
    static constexpr int HAIR_NUMBER = 3;
    static constexpr int CLOTHES_NUMBER = 8;
    static constexpr int GROUND_NUMBER = CatalogueCounts::kCourts;
    static constexpr int NOT = -1;
    static constexpr int GIRL_ARMS_AND_LEGS = 3;
    static constexpr int GIRL_CLOTHES_NUMBER = 15;
    static constexpr int GILR_FACES_NUMBER = 5;
    static constexpr int GIRL_HAIR_NUMBER = 3;
    static constexpr int COURT_TEXTURE_NUMBER = 5;

    static constexpr int kManSlots = 11;
    static constexpr int kGirlSlots = 7;
    static constexpr int kCharacters = CatalogueCounts::kRoster;
    static constexpr int kManClothesItems = 6;
    static constexpr int kGirlClothesItems = 5;

    template <size_t N>
    using Paths = std::array<std::string_view, N>;

    // A computer character's portrait is the directory followed by its number + 1.
    static constexpr std::string_view manFaceDir = "texture/players_res/man/";
    static constexpr std::string_view girlFaceDir = "texture/players_res/girl/";

    static constexpr Paths<CAP_NUMBER> cap = {"texture/cap/CAP1", "texture/cap/CAP2", "texture/cap/CAP3",
                                              "texture/cap/CAP4", "texture/cap/CAP5", "texture/cap/CAP6",
                                              "texture/cap/CAP7"};
    static constexpr Paths<RACKET_NUMBER> racket = {"texture/racket/1", "texture/racket/2", "texture/racket/3",
                                                    "texture/racket/4", "texture/racket/5", "texture/racket/6",
                                                    "texture/racket/7"};
    static constexpr Paths<ARMS_AND_LEGS_NUMBER> armsAndLegs = {"texture/manTexture/ArmAndLegs_black",
                                                                "texture/manTexture/ArmAndLegs_White"};
    static constexpr Paths<FACES_NUMBER> faces = {"texture/mantexture/face_oval", "texture/mantexture/face_square",
                                                  "texture/mantexture/face_round", "texture/mantexture/face_long",
                                                  "texture/mantexture/face_broad"};
    static constexpr Paths<HAIR_NUMBER> hair = {"texture/mantexture/hair_hair1", "texture/mantexture/hair_hair2",
                                                "texture/mantexture/hair_hair3"};
    static constexpr Paths<CLOTHES_NUMBER> clothes = {
        "texture/mantexture/clothes_beixin1", "texture/mantexture/clothes_beixin2",
        "texture/mantexture/clothes_beixin3", "texture/mantexture/clothes_beixin4",
        "texture/mantexture/clothes_polo1",   "texture/mantexture/clothes_polo2",
        "texture/mantexture/clothes_polo3",   "texture/mantexture/clothes_polo4"};
    static constexpr Paths<GROUND_NUMBER> ground = {
        "court/Version_1/Hardcourt_Prefab", "court/Version_1/Meadow_Prefab", "court/Version_1/RED_Prefab",
        "court/Version_1/US_Prefab"};
    static constexpr std::string_view AI_man_player = "player/AI_man_prefab";
    static constexpr std::string_view man_player = "player/player_man_prefab";
    static constexpr std::string_view AI_girl_player = "player/AI_girl_prefab";
    static constexpr std::string_view girl_player = "player/player_girl_prefab";
    static constexpr Paths<GIRL_ARMS_AND_LEGS> girlArmsAndLegs = {"texture/girlTexture/armAndLegs_hei",
                                                                  "texture/girlTexture/armAndLegs_bai",
                                                                  "texture/girlTexture/armAndLegs_huang"};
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
    static constexpr Paths<COURT_TEXTURE_NUMBER> court_texture2 = {"texture/hardcourt/A2", "texture/hardcourt/B2",
                                                                   "texture/hardcourt/C2", "texture/hardcourt/D2",
                                                                   "texture/hardcourt/E2"};

    // Prices in coins by item index.
    static constexpr std::array<int, RACKET_NUMBER> racketCost = {200000, 400000, 400000, 600000,
                                                                  600000, 800000, 1000000};
    static constexpr std::array<int, CAP_NUMBER> capCost = {100000, 200000, 200000, 300000,
                                                            300000, 500000, 500000};
    static constexpr std::array<int, CAP_NUMBER> scarfCost = {100000, 200000, 200000, 300000,
                                                              300000, 500000, 500000};
    static constexpr std::array<int, kManClothesItems> manClothesCost = {200000, 400000, 400000,
                                                                         600000, 800000, 1000000};
    static constexpr std::array<int, kGirlClothesItems> girlClothesCost = {200000, 400000, 600000, 800000,
                                                                           1000000};

    // Bonus labels on the tiles and the factors behind them.
    static constexpr Paths<RACKET_NUMBER> racketAddForceStr = {"+power 5%",  "+power 10%", "+power 10%",
                                                               "+power 15%", "+power 15%", "+power 20%",
                                                               "+power 25%"};
    static constexpr std::array<float, RACKET_NUMBER> racketAddForce = {0.075f, 0.15f, 0.15f, 0.225f,
                                                                        0.225f, 0.3f,  0.375f};
    static constexpr Paths<CAP_NUMBER> capAddForceStr = {"+power 3%", "+power 6%",  "+power 6%", "+power 9%",
                                                         "+power 9%", "+power 15%", "+power 15%"};
    static constexpr std::array<float, CAP_NUMBER> capAddForce = {0.045f, 0.08f,  0.08f, 0.135f,
                                                                  0.135f, 0.225f, 0.225f};
    static constexpr Paths<CAP_NUMBER> scarfAddSpeedStr = {"+speed 3%", "+speed 6%",  "+speed 6%", "+speed 9%",
                                                           "+speed 9%", "+speed 15%", "+speed 15%"};
    static constexpr std::array<float, CAP_NUMBER> scarfAddSpeed = {0.045f, 0.09f,  0.09f, 0.135f,
                                                                    0.135f, 0.225f, 0.225f};
    static constexpr Paths<kManClothesItems> manAddSpeedStr = {"+speed 5%",  "+speed 10%", "+speed 10%",
                                                               "+speed 15%", "+speed 20%", "+speed 25%"};
    static constexpr std::array<float, kManClothesItems> manAddSpeed = {0.075f, 0.15f, 0.15f,
                                                                        0.225f, 0.3f,  0.375f};
    static constexpr Paths<kGirlClothesItems> girlAddSpeedStr = {"+speed 5%", "+speed 10%", "+speed 15%",
                                                                 "+speed 20%", "+speed 25%"};
    static constexpr std::array<float, kGirlClothesItems> girlAddSpeed = {0.075f, 0.15f, 0.225f, 0.3f, 0.375f};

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
