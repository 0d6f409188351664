/*
 * Dresses a male figure from the saved outfit or one tried-on item at a time. BindParts must come
 * first, as it fills the part pointers; readDressAndOn then refreshes currentDress, whose skin
 * entry dressClothes later reads. Sleeves and collar have no texture table here: they take
 * whatever texture the clothes part carries, so the clothes are dressed before them.
 */
#include "game/store/model_man.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameData.h"
#include "game/store/DressUpModel.h"
#include "game/store/Store.h"

namespace game {
namespace {

using DM = DressUpModel;

// Gives null when the part is missing or has no renderer.
std::shared_ptr<eng::Texture> TextureOf(eng::GameObject* part) {
    eng::MeshRenderer* r = part ? part->GetComponent<eng::MeshRenderer>() : nullptr;
    return r ? r->material()->mainTexture : nullptr;
}

// Shares the source's texture instead of duplicating it. A source without one clears the target's
// texture; a target without a renderer is left alone.
void CopyTexture(eng::GameObject* from, eng::GameObject* to) {
    eng::MeshRenderer* r = to ? to->GetComponent<eng::MeshRenderer>() : nullptr;
    if (r) r->material()->mainTexture = TextureOf(from);
}

}  // namespace

void model_man::BindParts(eng::GameObject& figure, std::string_view (*partName)(bool male, bool opponent, int slot),
                          std::string_view plainNeck) {
    // Slot order, shared with partName and with the d[] indices in readDressAndOn: 2 is the
    // sleeve, 3 the collar, 7 to 9 the hair parts, 10 the racket.
    eng::GameObject** parts[11] = {&objectArmsAndLegs, &objectClothes, &objectClothesSleeve, &objectClothesNeck,
                                   &objectFace,        &objectCap,     &objectScarf,         &objectHair1,
                                   &objectHair2,       &objectHair3,   &objectRacket};
    for (int slot = 0; slot < 11; ++slot) *parts[slot] = figure.FindChild(partName(true, false, slot));
    objectRecyleNeck = figure.FindChild(plainNeck);
}

void model_man::readDressAndOn() {
    currentDress = GameData::readBoyPlayerCurrentDress();
    const auto& d = currentDress;
    auto dress = [](eng::GameObject* part, std::span<const std::string_view> table, int value) {
        if (value == NOT) DM::Show(part, false);
        else DM::Dress(part, DM::PathAt(table, value));
    };
    dress(objectArmsAndLegs, Store::armsAndLegs, d[0]);
    dress(objectClothes, Store::clothes, d[1]);
    // The saved sleeve and collar values count only as worn or NOT; the number itself picks no
    // texture.
    DM::Show(objectClothesSleeve, d[2] != NOT);
    if (d[2] != NOT) CopyTexture(objectClothes, objectClothesSleeve);
    // The plain neck and the collar exclude each other: d[3] == NOT shows the first, anything else
    // the second. This follows the arms and legs because it is handed that part.
    DM::DressNeck(objectRecyleNeck, objectArmsAndLegs, d[3] == NOT);
    DM::Show(objectClothesNeck, d[3] != NOT);
    if (d[3] != NOT) CopyTexture(objectClothes, objectClothesNeck);
    dress(objectFace, Store::faces, d[4]);
    dress(objectCap, Store::cap, d[5]);
    dress(objectScarf, Store::cap, d[6]);
    dress(objectHair1, Store::hair, d[7]);
    dress(objectHair2, Store::hair, d[8]);
    dress(objectHair3, Store::hair, d[9]);
    dress(objectRacket, Store::racket, d[10]);
}

void model_man::dressRacket(int index) {
    if (index < 0 || index >= Store::RACKET_NUMBER) return;
    DM::Dress(objectRacket, Store::racket[static_cast<size_t>(index)]);
}

void model_man::dressCap(int index) {
    if (index < 0 || index >= Store::CAP_NUMBER) return;
    // Cap and scarf are tried on one at a time, though a saved outfit may hold both, since d[5]
    // and d[6] are applied separately.
    DM::Show(objectScarf, false);
    DM::Dress(objectCap, Store::cap[static_cast<size_t>(index)]);
}

void model_man::dressScarf(int index) {
    if (index < 0 || index >= Store::CAP_NUMBER) return;
    DM::Show(objectCap, false);
    DM::Dress(objectScarf, Store::cap[static_cast<size_t>(index)]);
}

void model_man::dressClothes(int index) {
    if (index < 0 || index >= Store::kManClothesItems) return;
    // Sleeves and collar of the previous clothes go first; only the collar can come back below.
    DM::Show(objectClothesSleeve, false);
    DM::Show(objectClothesNeck, false);
    int texture;
    // Items from 2 up have one texture whatever the skin, and wear the collar in place of the
    // plain neck.
    if (index >= 2) {
        texture = Store::AI_Man_Picture_to_clothes[static_cast<size_t>(index)];
        DM::Show(objectRecyleNeck, false);
    } else {
        // Items 0 and 1 have a texture per skin. Only a saved 1 selects the second column; NOT and
        // other values use the first.
        const int skin = currentDress[0] == 1 ? 1 : 0;
        texture = Store::AI_Man_Clothes[static_cast<size_t>(index)][static_cast<size_t>(skin)];
        DM::Show(objectRecyleNeck, true);
    }
    DM::Dress(objectClothes, Store::clothes[static_cast<size_t>(texture)]);
    // Has to wait for the Dress call above, or the collar would take the texture of the clothes
    // worn before.
    if (index >= 2) {
        DM::Show(objectClothesNeck, true);
        CopyTexture(objectClothes, objectClothesNeck);
    }
}

void model_man::playAnimation(int ani) { DM::PlayAnimation(gameObject().GetComponent<eng::Animator>(), ani); }

}  // namespace game
