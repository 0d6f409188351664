#pragma once
#include <array>
#include <string_view>

namespace game {

// The saved look of the player's two characters and what they own: the
// outfit slots of the male (11) and female (7) model, the ownership of every
// store item per character and category, the training-course flag and the
// won-games counter. Reach these through GameData.
//
// Ownership of an item: -1 not owned, 0 the chosen roster slot's own item
// (owned only while worn), 1 bought, 2 bought and worn.
class OutfitData {
public:
    using ManDress = std::array<int, 11>;
    using GirlDress = std::array<int, 7>;
    using Seven = std::array<int, 7>;
    using ManClothes = std::array<int, 6>;
    using GirlClothes = std::array<int, 5>;

    static constexpr ManDress PLAYER_DEFAULT_DRESS = {1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6};
    static constexpr GirlDress PLAYER_GIRL_DRESS_DEFAULT_VALUE = {1, 13, 1, -1, -1, 4, 3};
    static constexpr Seven MAN_STORE_RACKET_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Seven MAN_STORE_CAP_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Seven MAN_STORE_SCARF_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr ManClothes MAN_STORE_CLOTHES_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1};
    static constexpr Seven GIRL_STORE_RACKET_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Seven GIRL_STORE_CAP_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr Seven GIRL_STORE_SCARF_DEFAULT_VALUE = {-1, -1, -1, -1, -1, -1, -1};
    static constexpr GirlClothes GIRL_STORE_CLOTHES_DEFAULT_VALUE = {-1, -1, -1, -1, -1};
    static constexpr std::string_view HAS_TRANNING = "has_trainning";
    static constexpr int HAS_TRANNING_DEFAULT_VALUE = -1;

    static ManDress PlayerCurrentAddress;
    static GirlDress playerGirlCurrentDress;
    static Seven man_store_racket, man_store_cap, man_store_scarf;
    static ManClothes man_store_clothes;
    static Seven girl_store_racket, girl_store_cap, girl_store_scarf;
    static GirlClothes girl_store_clothes;
    static int hasTranning;  // never updated: read the flag with readHasTranning
    static int sumPlayingGameNumber;
    static bool hasShow;  // the full-screen small ad was due since the last won game; never saved
    static int isFirstPlayGame;
    // The training course's step, never saved. It is kept here so that
    // clearing the flag starts the course again from its first step; the line
    // judge reads and advances it as GroundCollisionPlane001::tranningNum.
    static int trainingStep;

    // Slot values outside their catalogue table read as the slot's default.
    static ManDress& readBoyPlayerCurrentDress();
    static GirlDress& readGirlPlayerCurrentDress();
    static void saveBoyPlayerCurrentDress(const ManDress& currentDress);
    static void saveGirlPlayerCurrentDress(const GirlDress& currentDress);
    // Dresses the character in roster slot w's own look (0..31; others are
    // ignored): takes off what is worn and marks the slot's own items as worn.
    static void saveBoyPlayerCurrentDress(int w);
    static void saveGirlPlayerCurrentDress(int w);

    // Per character and category: the read gives the mirror list (values
    // other than -1..2 read as -1); the save makes one transition of item
    // `index` and returns false for an index outside the list; the Reset
    // takes off the first worn item.
    static Seven& readManRacketEquip();
    static Seven& readManCapEquip();
    static Seven& readManScarfEquip();
    static ManClothes& readManClothesEquip();
    static Seven& readGirlRacketEquip();
    static Seven& readGirlCapEquip();
    static Seven& readGirlScarfEquip();
    static GirlClothes& readGirlClothesEquip();
    static bool saveManRacketEquip(int index, int buyOrEquip);
    static bool saveManCapEquip(int index, int buyOrEquip);
    static bool saveManScarfEquip(int index, int buyOrEquip);
    static bool saveManClothesEquip(int index, int buyOrEquip);
    static bool saveGirlRacketEquip(int index, int buyOrEquip);
    static bool saveGirlCapEquip(int index, int buyOrEquip);
    static bool saveGirlScarfEquip(int index, int buyOrEquip);
    static bool saveGirlClothesEquip(int index, int buyOrEquip);
    static void ResetManRacketEquip();
    static void ResetManCapEquip();
    static void ResetManScarfEquip();
    static void ResetManClothesEquip();
    static void ResetGirlRacketEquip();
    static void ResetGirlCapEquip();
    static void ResetGirlScarfEquip();
    static void ResetGirlClothesEquip();
    static void ResetAllEquipmentForResetData();
    // Every list back to its defaults: nothing owned.
    static void ResetAllEquipment();

    static bool readHasTranning();
    static void saveHasTrainning(bool hasBool);
    static void saveHasTrainning(int hasInt);  // done when greater than 0

    static bool readIsFirstPlayGame();
    static void saveIsFirstPlayGame(bool isFirst);

    // A won game: the counter goes round 0, 1, 2.
    static void savePlayingGameNumberGame();
    // True once after every third won game (and at the first ask of a
    // process), when the counter stands at a multiple of 3.
    static bool readShouldShowFullScreenSmall();

    static void ResetStatics();
};

}  // namespace game
