/*
 * Checks the store's fixed tables against each other and against literal values, with no screen or
 * saved data. Outfits, prices, labels, bonuses and paths are linked by index alone, so inserting
 * or moving an entry in one table means the same change in the others. The tests cover table
 * lengths, the item and texture maps in both directions, and the values that index into other
 * tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/store/Store.h"

namespace game {
namespace {

// Loops and range checks use the constants, so one that differs from its table would skip entries
// or run past the end.
TEST(StoreTables, ConstantsEqualTableLengths) {
    EXPECT_EQ(Store::cap.size(), size_t(Store::CAP_NUMBER));
    EXPECT_EQ(Store::racket.size(), size_t(Store::RACKET_NUMBER));
    EXPECT_EQ(Store::armsAndLegs.size(), size_t(Store::ARMS_AND_LEGS_NUMBER));
    EXPECT_EQ(Store::faces.size(), size_t(Store::FACES_NUMBER));
    EXPECT_EQ(Store::hair.size(), size_t(Store::HAIR_NUMBER));
    EXPECT_EQ(Store::clothes.size(), size_t(Store::CLOTHES_NUMBER));
    EXPECT_EQ(Store::ground.size(), size_t(Store::GROUND_NUMBER));
    EXPECT_EQ(Store::girlArmsAndLegs.size(), size_t(Store::GIRL_ARMS_AND_LEGS));
    EXPECT_EQ(Store::girlClothes.size(), size_t(Store::GIRL_CLOTHES_NUMBER));
    EXPECT_EQ(Store::girlFace.size(), size_t(Store::GILR_FACES_NUMBER));
    EXPECT_EQ(Store::girl_hair.size(), size_t(Store::GIRL_HAIR_NUMBER));
    EXPECT_EQ(Store::court_texture1.size(), size_t(Store::COURT_TEXTURE_NUMBER));
    // Both court tables share one count, so their entries have to grow together.
    EXPECT_EQ(Store::court_texture2.size(), size_t(Store::COURT_TEXTURE_NUMBER));
}

TEST(StoreTables, PathsLetterForLetter) {
    // Arms and legs live under "manTexture", the rest of the male parts under "mantexture".
    EXPECT_EQ(Store::armsAndLegs[1], "texture/manTexture/ArmAndLegs_White");
    EXPECT_EQ(Store::hair[2], "texture/mantexture/hair_hair3");
    EXPECT_EQ(Store::clothes[4], "texture/mantexture/clothes_polo1");
    // File numbers start at 1, so index 6 is CAP7.
    EXPECT_EQ(Store::cap[6], "texture/cap/CAP7");
    EXPECT_EQ(Store::racket[0], "texture/racket/1");
    EXPECT_EQ(Store::girlArmsAndLegs[2], "texture/girlTexture/armAndLegs_huang");
    for (int i = 0; i < Store::GIRL_CLOTHES_NUMBER; ++i)
        EXPECT_EQ(Store::girlClothes[i], "texture/girlTexture/clothes_n" + std::to_string(i + 1) + "_01");
    // rfind with position 0 can match only at the start, so a result of 0 means the path begins
    // with this text.
    for (auto face : Store::faces) EXPECT_EQ(face.rfind("texture/mantexture/face_", 0), 0u) << face;
    for (auto face : Store::girlFace) EXPECT_EQ(face.rfind("texture/girlTexture/face_", 0), 0u) << face;
    EXPECT_EQ(Store::court_texture2[4], "texture/hardcourt/E2");
    EXPECT_EQ(Store::ground[3], "court/Version_1/US_Prefab");
}

struct PortraitCase {
    bool boy;
    int character;
    const char* path;
};
void PrintTo(const PortraitCase& c, std::ostream* os) { *os << (c.boy ? "man " : "girl ") << c.character; }
class StorePortrait : public testing::TestWithParam<PortraitCase> {};
TEST_P(StorePortrait, DirectoryPlusNumberPlusOne) {
    EXPECT_EQ(Store::PortraitPath(GetParam().boy, GetParam().character), GetParam().path);
}
// Character 31 gives portrait 32; 32 is the first number past the end and gives portrait 1, as a
// negative one does.
INSTANTIATE_TEST_SUITE_P(Characters, StorePortrait,
                         testing::Values(PortraitCase{true, 0, "texture/players_res/man/1"},
                                         PortraitCase{true, 31, "texture/players_res/man/32"},
                                         PortraitCase{false, 9, "texture/players_res/girl/10"},
                                         // Bad saved numbers fall back to the first character.
                                         PortraitCase{true, 32, "texture/players_res/man/1"},
                                         PortraitCase{false, -5, "texture/players_res/girl/1"}));

TEST(StoreTables, SlotPathHidesNotAndGuardsBadValues) {
    // NOT marks an empty slot and gives an empty path, while other bad numbers give entry 0: 7 is
    // one past the seven caps, and -2 is negative but not NOT.
    EXPECT_EQ(Store::SlotPath(Store::cap, Store::NOT), "");
    EXPECT_EQ(Store::SlotPath(Store::cap, 3), "texture/cap/CAP4");
    EXPECT_EQ(Store::SlotPath(Store::cap, 7), "texture/cap/CAP1");
    EXPECT_EQ(Store::SlotPath(Store::girlClothes, -2), "texture/girlTexture/clothes_n1_01");
}

// "+power 15%" -> 15
int LabelPercent(std::string_view label) { return std::atoi(std::string(label.substr(label.find(' ') + 1)).c_str()); }

// The factor is 1.5 times the percent over 100, so "+power 25%" goes with 0.375. LabelPercent
// reads from after the space, and atoi stops at the percent sign.
template <class Labels, class Factors>
void ExpectFactorsOneAndAHalfTimesLabels(const Labels& labels, const Factors& factors, std::string_view prefix) {
    ASSERT_EQ(labels.size(), factors.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].rfind(prefix, 0), 0u) << labels[i];
        EXPECT_NEAR(factors[i], 1.5f * LabelPercent(labels[i]) / 100.f, 1e-6f) << prefix << " item " << i;
    }
}

TEST(StoreTables, BonusFactorsFollowTheirLabels) {
    ExpectFactorsOneAndAHalfTimesLabels(Store::racketAddForceStr, Store::racketAddForce, "+power ");
    ExpectFactorsOneAndAHalfTimesLabels(Store::scarfAddSpeedStr, Store::scarfAddSpeed, "+speed ");
    ExpectFactorsOneAndAHalfTimesLabels(Store::manAddSpeedStr, Store::manAddSpeed, "+speed ");
    ExpectFactorsOneAndAHalfTimesLabels(Store::girlAddSpeedStr, Store::girlAddSpeed, "+speed ");
    // Caps 1 and 2 say 6% and give 0.08.
    for (int i : {0, 3, 4, 5, 6})
        EXPECT_NEAR(Store::capAddForce[i], 1.5f * LabelPercent(Store::capAddForceStr[i]) / 100.f, 1e-6f) << i;
    // 6% by the rule is 0.09, so caps 1 and 2 stay out of the loop and are held to 0.08, the force
    // EquipmentBonus expects for cap 1.
    EXPECT_EQ(Store::capAddForceStr[1], "+power 6%");
    EXPECT_FLOAT_EQ(Store::capAddForce[1], 0.08f);
    EXPECT_FLOAT_EQ(Store::capAddForce[2], 0.08f);
}

TEST(StoreTables, Prices) {
    EXPECT_EQ(Store::racketCost[6], 1000000);
    EXPECT_EQ(Store::capCost, Store::scarfCost);
    EXPECT_EQ(Store::manClothesCost[5], 1000000);
    EXPECT_EQ(Store::girlClothesCost[0], 200000);
}

TEST(StoreTables, ClothesMapsAgreeBothWays) {
    // Male items 0 and 1 have one texture per skin, so each pair must lead back to its item: item
    // 0 on skin 0 is texture 1, which maps to item 0.
    for (int item = 0; item < 2; ++item)
        for (int skin = 0; skin < Store::ARMS_AND_LEGS_NUMBER; ++skin)
            EXPECT_EQ(Store::AI_Man_clothes_to_Picture[Store::AI_Man_Clothes[item][skin]], item);
    // From item 2 on, one texture serves all skins, such as texture 7 for item 5.
    for (int item = 2; item < Store::kManClothesItems; ++item)
        EXPECT_EQ(Store::AI_Man_clothes_to_Picture[Store::AI_Man_Picture_to_clothes[item]], item);
    for (int item = 0; item < Store::kGirlClothesItems; ++item)
        for (int skin = 0; skin < Store::GIRL_ARMS_AND_LEGS; ++skin)
            EXPECT_EQ(Store::AI_Girl_clothes_to_picture[Store::AI_Girl_picture_to_clothes[item][skin]], item);
}

TEST(StoreTables, CharacterOutfitsIndexTheirTables) {
    auto inRange = [](int value, int count) { return value == Store::NOT || (value >= 0 && value < count); };
    for (int k = 0; k < Store::kCharacters; ++k) {
        const auto& m = Store::AI_Body_limb[k];
        // Skin and clothes may not be NOT, unlike the slots below: every outfit needs both, and
        // the skin helps to pick the clothes texture.
        EXPECT_TRUE(inRange(m[0], Store::ARMS_AND_LEGS_NUMBER) && m[0] >= 0) << k;
        EXPECT_TRUE(inRange(m[1], Store::CLOTHES_NUMBER) && m[1] >= 0) << k;
        EXPECT_TRUE(inRange(m[4], Store::FACES_NUMBER)) << k;
        EXPECT_TRUE(inRange(m[5], Store::CAP_NUMBER)) << k;
        // Slot 6 is the scarf, checked against the cap count.
        EXPECT_TRUE(inRange(m[6], Store::CAP_NUMBER)) << k;
        for (int s = 7; s <= 9; ++s) EXPECT_TRUE(inRange(m[s], Store::HAIR_NUMBER)) << k;
        EXPECT_TRUE(inRange(m[10], Store::RACKET_NUMBER)) << k;
        // Girl slots run in another order: skin, clothes, hair, cap, scarf, face, racket, so the
        // racket is slot 6, not 10.
        const auto& g = Store::AI_girl_limb[k];
        EXPECT_TRUE(inRange(g[0], Store::GIRL_ARMS_AND_LEGS) && g[0] >= 0) << k;
        EXPECT_TRUE(inRange(g[1], Store::GIRL_CLOTHES_NUMBER) && g[1] >= 0) << k;
        EXPECT_TRUE(inRange(g[2], Store::GIRL_HAIR_NUMBER)) << k;
        EXPECT_TRUE(inRange(g[3], Store::CAP_NUMBER)) << k;
        EXPECT_TRUE(inRange(g[4], Store::CAP_NUMBER)) << k;
        EXPECT_TRUE(inRange(g[5], Store::GILR_FACES_NUMBER)) << k;
        EXPECT_TRUE(inRange(g[6], Store::RACKET_NUMBER)) << k;
    }
    // This row is the same outfit that the OwnLookGivesNothing bonus case plays with.
    EXPECT_EQ(Store::AI_Body_limb[0], (Store::ManOutfit{1, 7, -1, 0, 0, 0, -1, 0, -1, -1, 0}));
    EXPECT_EQ(Store::AI_Body_limb[31], (Store::ManOutfit{1, 0, -1, -1, 2, -1, -1, -1, -1, -1, 3}));
    EXPECT_EQ(Store::AI_girl_limb[23], (Store::GirlOutfit{2, 12, -1, -1, 5, 1, 4}));
    EXPECT_EQ(Store::AI_girl_limb[31], (Store::GirlOutfit{1, 3, 1, -1, -1, 4, 1}));
}

}  // namespace
}  // namespace game
