/*
 * Puts textures on the parts of a female figure and hides the slots the saved outfit leaves empty.
 * BindParts fills the part pointers, so it has to run before the dressing methods; readDressAndOn
 * then loads the saved outfit into currentDress and applies it slot by slot. The single-item
 * methods change the figure alone and leave currentDress as loaded, so another readDressAndOn puts
 * the saved outfit back.
 */
#include "game/store/model_girl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/store/DressUpModel.h"
#include "game/store/Store.h"

namespace game {
namespace {
using DM = DressUpModel;
}

void model_girl::BindParts(eng::GameObject& figure, std::string_view (*partName)(bool male, bool opponent, int slot),
                           std::string_view plainNeck) {
    // The position here is the slot number given to partName and also the index into currentDress:
    // 3 is the cap, 4 the scarf, 6 the racket. The arrays in readDressAndOn must keep the same
    // order.
    eng::GameObject** parts[7] = {&objectArmsAndLegs, &objectClothes, &objectHair,  &objectCap,
                                  &objectScarf,       &objectFace,    &objectRacket};
    for (int slot = 0; slot < 7; ++slot) *parts[slot] = figure.FindChild(partName(false, false, slot));
    objectNeck = figure.FindChild(plainNeck);
}

void model_girl::readDressAndOn() {
    currentDress = GameData::readGirlPlayerCurrentDress();
    const std::span<const std::string_view> tables[7] = {Store::girlArmsAndLegs, Store::girlClothes, Store::girl_hair,
                                                         Store::cap,             Store::cap,         Store::girlFace,
                                                         Store::racket};
    eng::GameObject* parts[7] = {objectArmsAndLegs, objectClothes, objectHair,  objectCap,
                                 objectScarf,       objectFace,    objectRacket};
    for (size_t slot = 0; slot < 7; ++slot) {
        if (currentDress[slot] == NOT) DM::Show(parts[slot], false);
        else DM::Dress(parts[slot], DM::PathAt(tables[slot], currentDress[slot]));
    }
    DM::DressNeck(objectNeck, objectArmsAndLegs, true);  // she wears no collar
}

void model_girl::dressRacket(int index) {
    if (index < 0 || index >= Store::RACKET_NUMBER) return;
    DM::Dress(objectRacket, Store::racket[static_cast<size_t>(index)]);
}

void model_girl::dressCap(int index) {
    // Checked before the scarf is hidden, so a bad index leaves the figure as it was.
    if (index < 0 || index >= Store::CAP_NUMBER) return;
    DM::Show(objectScarf, false);
    DM::Dress(objectCap, Store::cap[static_cast<size_t>(index)]);
}

void model_girl::dressScarf(int index) {
    if (index < 0 || index >= Store::CAP_NUMBER) return;
    DM::Show(objectCap, false);
    DM::Dress(objectScarf, Store::cap[static_cast<size_t>(index)]);
}

void model_girl::dressClothes(int index) {
    if (index < 0 || index >= Store::kGirlClothesItems) return;
    // The saved skin picks the column; NOT or a value out of range falls back to 0, so item 0 with
    // skin -1 reads entry [0][0].
    const int skin = currentDress[0] >= 0 && currentDress[0] < Store::GIRL_ARMS_AND_LEGS ? currentDress[0] : 0;
    const int texture = Store::AI_Girl_picture_to_clothes[static_cast<size_t>(index)][static_cast<size_t>(skin)];
    DM::Dress(objectClothes, Store::girlClothes[static_cast<size_t>(texture)]);
}

void model_girl::playAnimation(int ani) { DM::PlayAnimation(gameObject().GetComponent<eng::Animator>(), ani); }

}  // namespace game
