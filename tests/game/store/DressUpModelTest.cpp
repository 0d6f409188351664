/*
 * Opens the store screen on a saved outfit and checks which parts the preview model shows and in
 * which texture. An outfit is an array with one slot per part, holding an index into that part's
 * table. It has to be saved before the screen opens, as that is when the model puts it on. Trying
 * an item on changes the model alone, and reading the dress again brings back the saved outfit.
 */
#include "engine/anim/Animator.h"
#include "game/data/GameData.h"
#include "game/store/DressUpModel.h"
#include "game/store/Store.h"
#include "game/store/StoreScreenFixture.h"

namespace {

using game::GameData;
using game::Store;
using test::StoreScreen;

using DressUp = StoreScreen;

TEST_F(DressUp, CapAndScarfBothShowUntilAScarfIsTriedOn) {
    auto dress = GameData::readBoyPlayerCurrentDress();
    // Slots 5 and 6 are the cap and the scarf. Both index the same table, Store::cap, so 2 and 4
    // pick two different pictures from it.
    dress[5] = 2;
    dress[6] = 4;
    GameData::saveBoyPlayerCurrentDress(dress);
    Open();
    EXPECT_TRUE(Shown(Man()->objectCap));
    EXPECT_TRUE(Shown(Man()->objectScarf));
    EXPECT_EQ(TextureOf(Man()->objectCap), Catalogue(Store::cap[2]));
    EXPECT_EQ(TextureOf(Man()->objectScarf), Catalogue(Store::cap[4]));
    screen->OnClick_Scarf(true);
    // Choosing scarf item 1 hides the cap and puts cap[1] on the scarf part, although slot 5 still
    // holds a cap.
    list->OnClickItem_Choose(1);
    EXPECT_FALSE(Shown(Man()->objectCap));
    EXPECT_EQ(TextureOf(Man()->objectScarf), Catalogue(Store::cap[1]));
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[6], 4);  // trying on saves nothing
    // Reading the saved outfit again undoes the trial: slot 5 is still 2, so the cap comes back.
    Man()->readDressAndOn();
    EXPECT_TRUE(Shown(Man()->objectCap));
}

// One clothes item tried on with one skin: the index expected in Store::clothes, and whether the
// item comes with a collar.
struct ClothesPreview {
    int item, skin, texture;
    bool collar;
};
std::ostream& operator<<(std::ostream& out, const ClothesPreview& c) {
    return out << "item " << c.item << " skin " << c.skin;
}
class ManClothesPreview : public StoreScreen, public testing::WithParamInterface<ClothesPreview> {};

TEST_P(ManClothesPreview, AppliesTheItemsTextureForTheSkin) {
    auto dress = GameData::readBoyPlayerCurrentDress();
    // Slot 0 is the skin. It is saved before opening because the texture of an item depends on it.
    dress[0] = GetParam().skin;
    GameData::saveBoyPlayerCurrentDress(dress);
    Open();
    Man()->dressClothes(GetParam().item);
    EXPECT_EQ(TextureOf(Man()->objectClothes), Catalogue(Store::clothes[static_cast<size_t>(GetParam().texture)]));
    EXPECT_EQ(Shown(Man()->objectClothesNeck), GetParam().collar);
    EXPECT_FALSE(Shown(Man()->objectClothesSleeve));
}

// The texture index is not the item number: item 1 with skin 0 uses clothes[3], and item 2 with
// skin 1 uses clothes[4]. Items 2 and 4 show the collar, items 0 and 1 do not.
INSTANTIATE_TEST_SUITE_P(Items, ManClothesPreview,
                         testing::Values(ClothesPreview{1, 0, 3, false}, ClothesPreview{4, 0, 6, true},
                                         ClothesPreview{0, 1, 0, false}, ClothesPreview{2, 1, 4, true}));

TEST_F(DressUp, GirlClothesFollowTheSkin) {
    auto dress = GameData::readGirlPlayerCurrentDress();
    // With skin 2 saved, every item must take its texture from column 2 of its row in the table.
    dress[0] = 2;
    GameData::saveGirlPlayerCurrentDress(dress);
    Open(false);
    for (int item = 0; item < Store::kGirlClothesItems; ++item) {
        Girl()->dressClothes(item);
        EXPECT_EQ(TextureOf(Girl()->objectClothes),
                  Catalogue(Store::girlClothes[static_cast<size_t>(Store::AI_Girl_picture_to_clothes[item][2])]));
    }
}

TEST_F(DressUp, AllSlotsEmptyHideEveryPart) {
    game::OutfitData::ManDress none;
    // Store::NOT marks a slot as empty, which differs from 0, the first item of a category.
    none.fill(Store::NOT);
    GameData::saveBoyPlayerCurrentDress(none);
    Open();
    for (eng::GameObject* part : {Man()->objectArmsAndLegs, Man()->objectClothes, Man()->objectClothesSleeve,
                                  Man()->objectClothesNeck, Man()->objectFace, Man()->objectCap, Man()->objectScarf,
                                  Man()->objectHair1, Man()->objectHair2, Man()->objectHair3, Man()->objectRacket}) {
        // A part missing from the model must fail here and not pass for a hidden one.
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(Shown(part)) << part->name;
    }
    ASSERT_NE(Man()->objectRecyleNeck, nullptr);
    // The plain neck is the exception: with no collar to cover it, it stays visible even when
    // every slot is empty.
    EXPECT_TRUE(Shown(Man()->objectRecyleNeck));
}

// The collar slot and the clothes tried on switch between the plain neck,
// in the skin's texture, and the collar.
TEST_F(DressUp, ThePlainNeckGivesWayToACollar) {
    auto dress = GameData::readBoyPlayerCurrentDress();
    dress[0] = 1;
    // A collar in slot 3 and skin 1 in slot 0, so the model opens with the collar on and the plain
    // neck hidden.
    dress[3] = 0;
    GameData::saveBoyPlayerCurrentDress(dress);
    Open();
    ASSERT_NE(Man()->objectRecyleNeck, nullptr);
    EXPECT_TRUE(Shown(Man()->objectClothesNeck));
    EXPECT_FALSE(Shown(Man()->objectRecyleNeck));
    // Item 1 has no collar, so the plain neck takes over in armsAndLegs[1], the texture of skin 1.
    // Item 3 has one and hides the neck again.
    Man()->dressClothes(1);
    EXPECT_TRUE(Shown(Man()->objectRecyleNeck));
    EXPECT_FALSE(Shown(Man()->objectClothesNeck));
    EXPECT_EQ(TextureOf(Man()->objectRecyleNeck), Catalogue(Store::armsAndLegs[1]));
    Man()->dressClothes(3);
    EXPECT_FALSE(Shown(Man()->objectRecyleNeck));
    // With slot 3 emptied in the saved outfit, reading it again must bring the plain neck back
    // after the collar of item 3.
    dress[3] = Store::NOT;
    GameData::saveBoyPlayerCurrentDress(dress);
    Man()->readDressAndOn();
    EXPECT_TRUE(Shown(Man()->objectRecyleNeck));

    Open(false);
    ASSERT_NE(Girl()->objectNeck, nullptr);
    EXPECT_TRUE(Shown(Girl()->objectNeck));
    // The girl's neck shares the texture of her arms and legs, so the skin shows no seam between
    // them.
    EXPECT_EQ(TextureOf(Girl()->objectNeck), TextureOf(Girl()->objectArmsAndLegs));
}

// The racket tab starts the preview's walk, faded in from the pose it held.
TEST_F(DressUp, ThePreviewWalksInWithACrossFade) {
    Open();
    eng::Animator* animator = screen->cameraModel->objectMan->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentState(), "Walk");
    screen->OnClick_Cap(true);  // no walk is started here
    screen->OnClick_Racket(true);
    // The state is called "Walk" both before and after the tab is pressed, so the fade is what
    // reveals that the walk was started anew.
    EXPECT_TRUE(animator->fading());
    // Waits a little longer than the fade so that rounding in the frame times cannot leave it
    // unfinished.
    test::RunSeconds(game::DressUpModel::kWalkFade + 0.05);
    EXPECT_FALSE(animator->fading());
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animator->isPlaying());
}

// An index below zero or past the end of its category must be ignored, not clamped to the nearest
// item. The racket's texture and the cap's visibility are noted first, to be compared after the
// calls.
TEST_F(DressUp, AnIndexOutsideTheCategoryChangesNothing) {
    Open();
    const auto before = TextureOf(Man()->objectRacket);
    const bool capShown = Shown(Man()->objectCap);
    Man()->dressRacket(7);
    Man()->dressCap(-1);
    Man()->dressClothes(6);
    Girl()->dressClothes(5);
    EXPECT_EQ(TextureOf(Man()->objectRacket), before);
    EXPECT_EQ(Shown(Man()->objectCap), capShown);
}

TEST_F(DressUp, ThePreviewWearsTheSavedRacket) {
    auto dress = GameData::readBoyPlayerCurrentDress();
    // Slot 10 is the racket, and its value is used directly as the index into Store::racket.
    dress[10] = 5;
    GameData::saveBoyPlayerCurrentDress(dress);
    Open();
    EXPECT_EQ(TextureOf(Man()->objectRacket), Catalogue(Store::racket[5]));
    EXPECT_TRUE(Shown(screen->cameraModel->objectMan));
}

}  // namespace
