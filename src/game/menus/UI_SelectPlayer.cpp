/*
 * Drives the opponent picker around a SelectPlayerItemList, which holds the strip of cards. The
 * creator on the parent object calls Show with the screens to go on to; from there Next leads to
 * the court panel, Back to the main menu and Store to the store. All three exits go through Hide,
 * which also clears the cards and closes the creator.
 */
#include "game/menus/UI_SelectPlayer.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SelectPlayerItem.h"
#include "game/menus/SelectPlayerItemList.h"
#include "game/menus/UI_QuickPlay.h"
#include "game/menus/UI_Select_Player_Creator.h"

namespace game {

// Hide clears the cards, so each opening has to go through here for the list's own Show;
// activating the object alone does not call it.
void UI_SelectPlayer::Show(UI_QuickPlay* quickPlay, UI_Store_Creator* storeCreator, UI_BuyCoin_Creator* buyCoin) {
    uiQuickPlay = quickPlay;
    uiStoreCreator = storeCreator;
    uiBuyCoin = buyCoin;
    gameObject().SetActiveRecursively(true);
    if (uiSelectPlayerItemList) uiSelectPlayerItemList->Show();
}

// Named for the way the strip travels, not for the button: Build wires it to ">".
void UI_SelectPlayer::OnClick_Left() {
    if (uiSelectPlayerItemList) uiSelectPlayerItemList->ClickedNextTexture(SelectPlayerItemList::MOVE_LEFT);
}

void UI_SelectPlayer::OnClick_Right() {
    if (uiSelectPlayerItemList) uiSelectPlayerItemList->ClickedNextTexture(SelectPlayerItemList::MOVE_RIGHT);
}

// currentLeftNumber is a position in AI_rand, and the entry found there is what gets saved. It is
// read before Hide, which tells the list to destroy its cards.
void UI_SelectPlayer::onClick_Next() {
    GameData::saveCurrentAIDressNumber(SelectPlayerItemList::AI_rand[SelectPlayerItemList::currentLeftNumber]);
    if (uiQuickPlay) uiQuickPlay->Show2();
    Hide();
}

void UI_SelectPlayer::OnClick_Store() {
    Hide();
    MenuLinks::OpenStore(MenuLinks::QUICKPLAY_SELECT_PLAYER);
}

void UI_SelectPlayer::back() {
    Hide();
    if (uiQuickPlay) uiQuickPlay->backShow();
}

// The parent's creator is hidden as well, since its isShowing reads its own active flag and would
// otherwise still report an open picker. Under a parent without that creator only this screen
// closes.
void UI_SelectPlayer::Hide() {
    if (uiSelectPlayerItemList) uiSelectPlayerItemList->DestroyPlayerItem();
    gameObject().SetActiveRecursively(false);
    eng::GameObject* parent = gameObject().parent();
    if (auto* creator = parent ? parent->GetComponent<UI_Select_Player_Creator>() : nullptr) creator->hide();
}

UI_SelectPlayer* UI_SelectPlayer::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "SelectPlayer");
    auto* picker = screen->AddComponent<UI_SelectPlayer>();
    MenuLook::Label(screen, "Title", "Choose your opponent", {0.f, 200.f}, {560.f, 44.f}, 32.f);
    picker->uiSelectPlayerItemList = SelectPlayerItemList::Build(screen);
    // The arrows stand in the gaps beside the card in front, clear of every
    // card. "<" brings the card on the left to the front, so it moves the
    // strip right; ">" brings the card on the right and moves it left.
    const float gap = SelectPlayerItemList::step * 0.5f;
    MenuLook::Button(screen, "Left", "<", {-gap, 0.f}, {60.f, 110.f}, [picker] { picker->OnClick_Right(); });
    MenuLook::Button(screen, "Right", ">", {gap, 0.f}, {60.f, 110.f}, [picker] { picker->OnClick_Left(); });
    MenuLook::Button(
        screen, "Back", "Back", {-270.f, -195.f}, {180.f, 58.f}, [picker] { picker->back(); }, MenuLook::kPanelLight);
    MenuLook::Button(
        screen, "Store", "Store", {0.f, -195.f}, {180.f, 58.f}, [picker] { picker->OnClick_Store(); },
        MenuLook::kPanelLight);
    MenuLook::Button(screen, "Next", "Next", {270.f, -195.f}, {180.f, 58.f}, [picker] { picker->onClick_Next(); });
    return picker;
}

}  // namespace game
