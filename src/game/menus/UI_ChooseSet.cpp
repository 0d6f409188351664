/*
 * Runs the screen where a tournament is picked, and prepares the match state before the round
 * screen opens. Show stores the neighbouring screens, writes the purse and fills the card list;
 * the buttons then lead to the next screen, back, to the store or to the ranking, each hiding this
 * screen. The highlighted tournament lives in the card list and is saved in OnClick_Next. The coin
 * label is rewritten from the saved purse on Show, on the "addCoins" message, and in Update after
 * the static coinChange flag is raised.
 */
#include "game/menus/UI_ChooseSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/UI_ChooseSetList.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Ranking.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_TourInfo.h"
#include "game/menus/UI_WorldTour.h"

namespace game {

bool UI_ChooseSet::coinChange = false;

void UI_ChooseSet::Awake() {
    // This override replaces the base version, so the base's own setup has to be called
    // explicitly.
    MonoInstance::Awake();
    OnMessage("addCoins", [this](std::string_view) { addCoins(); });
}

void UI_ChooseSet::Show(UI_WorldTour* worldTour, UI_Ranking* ranking, UI_Store_Creator* storeCreator,
                        UI_BuyCoin_Creator* buyCoin) {
    uiWorldTour = worldTour;
    uiRanking = ranking;
    uiStoreCreator = storeCreator;
    uiBuyCoin = buyCoin;
    WriteCoins();
    // The recursive switch also turns on the cards' locks and highlights and the cards outside the
    // window. The list must therefore be shown afterwards, as it puts each of those back to its
    // proper state.
    gameObject().SetActiveRecursively(true);
    if (chooseSetList) chooseSetList->Show();
}

void UI_ChooseSet::Hide() {
    gameObject().SetActiveRecursively(false);
    eng::GameObject* parent = gameObject().parent();
    // The creator is looked up on the parent and may be absent; then just this screen is switched
    // off.
    if (auto* creator = parent ? parent->GetComponent<UI_Set_Creator>() : nullptr) creator->hide();
}

void UI_ChooseSet::OnClick_Next() {
    GameRule::GSCurrentMatch = 0;
    GameRule::WT1000CurrentMatch = 1;
    int n = chooseSetList ? chooseSetList->chooseWorldTourNumber : GameData::readWorldTourMode();
    // The number is brought into range before it indexes the lock table and the tables below.
    n = GameRule::CheckedTournament(n);
    // A locked choice falls back to tournament 0: with 5 chosen and locked, 0 is what gets saved
    // and entered.
    if (GameData::readWorldTourLock()[n] > 0) n = 0;
    GameData::saveWorldTourMode(n);
    GameRule::SetPrizesFromPurse(n);
    GameRule::SaveGameMode(GameRule::WorldTourMode[n] ? GameRule::WT_1000 : GameRule::GRAND_SLIM);
    GameData::saveNumberOfCourt(GameRule::WorldTourGroud[n]);
    // The ranking is recomputed first, since the next statement reads the player's place from
    // scoresRanking. Before and after start out equal, so no change of rank exists until a later
    // update.
    GameData::ScoresSystemRanking();
    GameRule::playerBeforeMatchRanking = GameRule::playerAfterMatchRanking =
        GameData::scoresRanking[GameData::readChooseWhichPlayer()];
    if (uiWorldTour && uiWorldTour->uiTourInfo) uiWorldTour->uiTourInfo->Show();
    Hide();
}

void UI_ChooseSet::OnClick_back() {
    Hide();
    UI_Control* ctrl = UI_Control::instance;
    // With a player already chosen, back leads to the main menu; otherwise it returns to the World
    // Tour screen.
    if (GameData::readHasChoosePlayer()) {
        if (ctrl && ctrl->uiMainMenu) ctrl->uiMainMenu->show();
    } else if (uiWorldTour) {
        uiWorldTour->Show();
    }
}

void UI_ChooseSet::OnClick_store() {
    Hide();
    MenuLinks::OpenStore(MenuLinks::WORLDTOUR);
}

void UI_ChooseSet::OnClick_Cup() {
    Hide();
    if (uiRanking) uiRanking->Show();
}

void UI_ChooseSet::OnClick_Btn_Left() {
    if (chooseSetList) chooseSetList->OnClick_Right();
}

void UI_ChooseSet::Update() {
    // The flag lets other code ask for a refresh without a pointer to this screen; several
    // requests between two updates cost one rewrite.
    if (!coinChange) return;
    WriteCoins();
    coinChange = false;
}

void UI_ChooseSet::addCoins() { WriteCoins(); }

void UI_ChooseSet::WriteCoins() {
    if (coin) coin->text = GameRule::GetCoinString(GameData::readPlayerSumCoin());
}

UI_ChooseSet* UI_ChooseSet::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "ChooseSet");
    auto* list = screen->AddComponent<UI_ChooseSet>();
    MenuLook::Label(screen, "Title", "World Tour", {0.f, 200.f}, {400.f, 44.f}, 34.f);
    MenuLook::Label(screen, "CoinLabel", "Coins", {230.f, 205.f}, {100.f, 30.f}, 20.f);
    list->coin = MenuLook::Label(screen, "Coin", "", {330.f, 205.f}, {140.f, 30.f}, 22.f);
    list->chooseSetList = UI_ChooseSetList::Build(screen);
    list->chooseSetList->uiChooseSet = list;
    // The directions name the way the cards slide: the "<" button moves them right, which brings
    // in the tournament before the window.
    MenuLook::Button(screen, "Left", "<", {-380.f, 20.f}, {40.f, 110.f},
                     [list] { list->chooseSetList->ClickedNextTexture(UI_ChooseSetList::MOVE_RIGHT); });
    MenuLook::Button(screen, "Right", ">", {380.f, 20.f}, {40.f, 110.f},
                     [list] { list->chooseSetList->ClickedNextTexture(UI_ChooseSetList::MOVE_LEFT); });
    MenuLook::Button(
        screen, "Back", "Back", {-285.f, -195.f}, {170.f, 58.f}, [list] { list->OnClick_back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        screen, "Cup", "Ranking", {-95.f, -195.f}, {170.f, 58.f}, [list] { list->OnClick_Cup(); },
        MenuLook::kPanelLight);
    MenuLook::Button(
        screen, "Store", "Store", {95.f, -195.f}, {170.f, 58.f}, [list] { list->OnClick_store(); },
        MenuLook::kPanelLight);
    MenuLook::Button(screen, "Next", "Next", {285.f, -195.f}, {170.f, 58.f}, [list] { list->OnClick_Next(); });
    return list;
}

void UI_ChooseSet::ResetStatics() { coinChange = false; }

// The bool exists for its initialiser, which registers the reset during static initialisation.
static const bool kRegistered = eng::RegisterStaticReset(&UI_ChooseSet::ResetStatics);

}  // namespace game
