/*
 * Puts together one card of the opponent strip and fills it for an identity and gender. SetPlayer
 * writes the texts and stores both values, but leaves the portrait as it was; ShowPicture reads
 * the stored values back, so it has to run after SetPlayer. Build starts the card with empty texts
 * and no portrait.
 */
#include "game/menus/SelectPlayerItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/players/AIPlayerInfo.h"

namespace game {
namespace {

// The place in the order of strength, 1 the strongest: worded apart from the
// ranking place ("Rank:") that the round screen shows.
std::string Strength(int place) {
    if (place <= 1) return "Strongest player";
    const int tens = place % 100 / 10, last = place % 10;
    // The teens are tested first, so 11, 12 and 13 take "th" while 21 gives "21st". A last digit
    // of 0 or above 3 also takes "th".
    const char* suffix = tens == 1 || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return std::to_string(place) + suffix + " strongest";
}

}  // namespace

void SelectPlayerItem::SetPlayer(int identity, bool boy) {
    // The checked slot is stored rather than the raw argument, because it indexes every table
    // below and later picks the portrait.
    textureIndex = AIPlayerInfo::CheckedSlot(identity);
    isBoy = boy;
    const int id = textureIndex;
    if (playerName)
        playerName->text = std::string(boy ? AIPlayerInfo::AI_Man_Name[id] : AIPlayerInfo::AI_Girl_Name[id]);
    if (ratings) {
        // References, so choosing the gender's tables copies nothing.
        const auto& fh = boy ? AIPlayerInfo::AI_Man_Forehand : AIPlayerInfo::AI_Girl_Forehand;
        const auto& bh = boy ? AIPlayerInfo::AI_Man_Backhand : AIPlayerInfo::AI_Girl_Backhand;
        const auto& sv = boy ? AIPlayerInfo::AI_Man_Serveice : AIPlayerInfo::AI_Girl_Serveice;
        ratings->text = Strength(AIPlayerInfo::capacityRank[id]) + "\nForehand " +
                        std::to_string(fh[id]) + "\nBackhand " + std::to_string(bh[id]) + "\nService " +
                        std::to_string(sv[id]);
    }
}

void SelectPlayerItem::ShowPicture() {
    if (playerPicture) playerPicture->texture = UI_ChoosePlayerList::Portrait(isBoy, textureIndex);
}

SelectPlayerItem* SelectPlayerItem::Build(eng::GameObject* parent, int index, glm::vec2 at) {
    eng::UiImage* face = MenuLook::Panel(parent, "Card" + std::to_string(index), at, kSize);
    eng::GameObject* o = &face->gameObject();
    auto* card = o->AddComponent<SelectPlayerItem>();
    card->playerPicture = MenuLook::Picture(o, "Picture", {0.f, 70.f}, {128.f, 128.f}, nullptr);
    card->playerName = MenuLook::Label(o, "Name", "", {0.f, -20.f}, {kSize.x - 10.f, 34.f}, 26.f);
    card->ratings = MenuLook::Label(o, "Ratings", "", {0.f, -95.f}, {kSize.x - 10.f, 110.f}, 18.f);
    return card;
}

}  // namespace game
