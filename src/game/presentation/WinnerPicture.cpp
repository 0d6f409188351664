/*
 * Shows who won by enabling one picture's image component and disabling the other's, leaving the
 * game objects themselves active.
 */
#include "game/presentation/WinnerPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/match/GameRule.h"

namespace game {
namespace {

// An object without an image component is passed over just as a null one is.
void SetImage(eng::GameObject* o, bool on) {
    if (!o) return;
    if (auto* image = o->GetComponent<eng::UiImage>()) image->SetEnabled(on);
}

}  // namespace

void WinnerPicture::Show(const std::array<eng::GameObject*, 2>& pictures, int lastWinner) {
    if (lastWinner != GameRule::PLAYER && lastWinner != GameRule::AI_PLAYER) return;
    const bool playerWon = lastWinner == GameRule::PLAYER;
    SetImage(pictures[0], playerWon);
    SetImage(pictures[1], !playerWon);
}

}  // namespace game
