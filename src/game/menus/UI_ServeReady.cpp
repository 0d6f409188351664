/*
 * Presents a tour match before it starts and runs the coin toss for the serve. Show saves the
 * entry and fills in the portraits and the opponent's name; the toss button then hands over to
 * CoinRotate, which Build has given the coin, the serve marker and a pointer back to this screen.
 * The tour state is saved on showing, on going back and when the application pauses.
 */
#include "game/menus/UI_ServeReady.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/menus/CoinRotate.h"
#include "game/menus/HuXiAnim.h"
#include "game/menus/MenuLook.h"
#include "game/menus/TourRecord.h"
#include "game/menus/UI_CancelWorldTour.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/menus/UI_TourInfo.h"
#include "game/players/AIPlayerInfo.h"

namespace game {

void UI_ServeReady::Show() {
    gameObject().SetActiveRecursively(true);
    // Has to follow the recursive activation, which would switch the marker on again.
    if (objectServe) objectServe->SetActiveRecursively(false);
    // The entry is paid: kept as entered with its record, so that no flush
    // while the player is here or in the match writes "not entered".
    SaveCurrentMatchInfo();
    const int o = GameData::readCurrentAINumber();
    const int player = GameData::readChooseWhichPlayer();
    // One flag serves both sides: the opponent's portrait and name come from the same set as the
    // player's.
    const bool boy = GameData::readIsBoyPlaying();
    if (TextureAI) TextureAI->texture = UI_ChoosePlayerList::Portrait(boy, o);
    if (TexturePlayer) TexturePlayer->texture = UI_ChoosePlayerList::Portrait(boy, player);
    if (playerName) playerName->text = std::string(boy ? AIPlayerInfo::AI_Man_Name[o] : AIPlayerInfo::AI_Girl_Name[o]);
}

// Back stays available after Toss is pressed, so the coin may still be turning; it is stopped
// before the screen goes inactive.
void UI_ServeReady::Hide() {
    if (coinRotate) coinRotate->Stop();
    gameObject().SetActiveRecursively(false);
}

// The button goes away before the coin starts, so a second press cannot start another toss.
void UI_ServeReady::OnClick_Reay() {
    if (toss_btn) toss_btn->SetActiveRecursively(false);
    if (coinRotate) coinRotate->LetCoinRotate();
}

void UI_ServeReady::OnClick_Back() {
    SaveCurrentMatchInfo();
    if (uiTourInfo) uiTourInfo->Show();
    Hide();
}

void UI_ServeReady::OnClick_Leave() {
    // Checked before the coin is hidden: with no dialog to open, nothing would call ShowCoin to
    // bring it back.
    if (!uiCancelWorldTour) return;
    if (coin) coin->SetActiveRecursively(false);
    uiCancelWorldTour->Show(UI_CancelWorldTour::UI_SERVE_CHOOSE);
}

void UI_ServeReady::ShowCoin() {
    if (coin) coin->SetActiveRecursively(true);
}

// Only -1, not entered, is raised to 0. Any other state is kept, so a tour in progress at state 2
// stays at 2, and calling this repeatedly does not set it back.
void UI_ServeReady::SaveCurrentMatchInfo() {
    const int n = GameData::readWorldTourMode();
    if (GameData::readWorldTourSaveState(n) == -1) GameData::saveWorldTourSaveState(n, 0);
    TourRecord::Write(n);
}

// The record is set before the flush, so that the flush carries it: a phone
// may end the game in the background without a word.
void UI_ServeReady::OnApplicationPause(bool) {
    // An inactive screen must not save here, or a pause elsewhere in the menu would mark the
    // current tour as entered. The flag is ignored, so pausing and resuming are handled alike.
    if (!isActiveAndEnabled()) return;
    SaveCurrentMatchInfo();
    GameData::Save();
}

UI_ServeReady* UI_ServeReady::Build(eng::GameObject* parent, UI_TourInfo* tourInfo) {
    eng::GameObject* screen = MenuLook::Group(parent, "ServeReady");
    auto* ready = screen->AddComponent<UI_ServeReady>();
    ready->uiTourInfo = tourInfo;
    // Its bottom edge stays above Back and Leave tour, which sit below it.
    MenuLook::Panel(screen, "Panel", {0.f, 27.5f}, {700.f, 345.f});
    MenuLook::Label(screen, "Title", "Who serves first?", {0.f, 165.f}, {500.f, 44.f}, 32.f);
    // Both portraits start without a texture and the opponent's name starts empty; Show fills them
    // for the match at hand.
    ready->TexturePlayer = MenuLook::Picture(screen, "Player", {-230.f, 40.f}, {140.f, 140.f}, nullptr);
    MenuLook::Label(screen, "PlayerName", "You", {-230.f, -50.f}, {220.f, 36.f}, 26.f);
    ready->TextureAI = MenuLook::Picture(screen, "AI", {230.f, 40.f}, {140.f, 140.f}, nullptr);
    ready->playerName = MenuLook::Label(screen, "AIName", "", {230.f, -50.f}, {220.f, 36.f}, 26.f);

    // The coin's stage: one coin unit is 20 reference units.
    eng::GameObject* stage = MenuLook::Group(screen, "CoinStage", {0.f, 0.f});
    // Sizes below the stage are in coin units: the 3 by 3 face covers 60 by 60 reference units,
    // and the 0.9 text comes out at 18.
    stage->transform.localScale = {20.f, 20.f, 1.f};
    eng::UiImage* face =
        MenuLook::Picture(stage, "Coin", {0.f, 0.f}, {3.f, 3.f}, MenuLook::DiscTexture(), MenuLook::kHighlight);
    ready->coin = &face->gameObject();
    ready->coinRotate = ready->coin->AddComponent<CoinRotate>();
    ready->coinRotate->face = face;
    ready->coinRotate->faceText = MenuLook::Label(ready->coin, "Face", "You", {0.f, 0.f}, {3.f, 1.2f}, 0.9f);
    ready->coinRotate->faceText->color = MenuLook::kInk;  // dark on the gold face
    ready->coinRotate->faceText->shadow = false;
    // The coin starts at the angles for a win, in keeping with the "You" already written on its
    // face.
    ready->coin->transform.SetLocalEulerAngles(ready->coinRotate->youWin);
    ready->coinRotate->uiServeReady = ready;
    // A child of the screen and not of the scaled stage, so the two serve positions are in
    // reference units. They share x -230 and 230 with the portraits, and y 125 is near the
    // portraits' top edge at 40 + 70 = 110.
    eng::UiImage* marker = MenuLook::Panel(screen, "Serve", {0.f, 0.f}, {90.f, 34.f}, MenuLook::kAccent);
    MenuLook::Label(&marker->gameObject(), "Text", "Serve", {0.f, 0.f}, {90.f, 34.f}, 20.f);
    ready->objectServe = &marker->gameObject();
    ready->coinRotate->objectServe = ready->objectServe;
    ready->coinRotate->servePositionYou = {-230.f, 125.f, 0.f};
    ready->coinRotate->servePositionNot = {230.f, 125.f, 0.f};

    ready->toss_btn = &MenuLook::Button(screen, "Toss", "Toss", {0.f, -100.f}, {200.f, 60.f}, [ready] {
                           ready->OnClick_Reay();
                       })->gameObject();
    ready->toss_btn->AddComponent<HuXiAnim>();
    MenuLook::Button(
        screen, "Back", "Back", {-270.f, -195.f}, {170.f, 56.f}, [ready] { ready->OnClick_Back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        screen, "Leave", "Leave tour", {270.f, -195.f}, {170.f, 56.f}, [ready] { ready->OnClick_Leave(); },
        MenuLook::kPanelLight);
    return ready;
}

}  // namespace game
