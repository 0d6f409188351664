/*
 * Lists the coin packs, passes a press on to billing and sends the player back to where they came
 * from. Show records the caller and its screen, Update polls the buttons, and Hide uses whichCall
 * to choose the way back. The balance text is refreshed by the "addCoins" message, on enabling the
 * buttons, or by Update when coinChange is set. BuildPrefab lays the screen out in code and fills
 * the button and text pointers the other methods work on.
 */
#include "game/store/UI_buyCoin.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiText.h"
#include "game/data/GameData.h"
#include "game/match/GameRule.h"
#include "game/menus/LegacyLook.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MyButton.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/store/BillingManager.h"
#include "game/store/CoinBalance.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/UI_SetBuyCoin_Creator.h"
#include "game/menus/UI_SelectGround.h"
#include "game/menus/UI_Select_Player_Creator.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_TourInfo.h"
#include "game/store/UI_Store_Creator.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&UI_buyCoin::ResetStatics);
// Gives CoinBalance the address of the static flag, so news of a changed balance needs no pointer
// to a live screen; Update polls it.
const bool kWatched = (CoinBalance::Watch(CoinBalance::BuyCoin, &UI_buyCoin::coinChange), true);

// The shortest decimal that reads back as the price.
std::string PriceText(float price) {
    char digits[32];
    // Without a precision argument to_chars writes the shortest text that round-trips, so 0.99f
    // becomes "$0.99 USD" and not its long binary expansion. It adds no terminating null, which is
    // why the end pointer is used for the append.
    const auto end = std::to_chars(digits, digits + sizeof digits, price).ptr;
    return std::string("$").append(digits, end).append(" USD");
}

// The screen's buttons draw over its panel.
constexpr float kButtonLayer = 12.f;

bool TakeClick(MyButton* button) {
    // Reading a click also clears it, so a press counts once. A missing button reads as not
    // pressed.
    if (!button || !button->isClicked) return false;
    button->isClicked = false;
    return true;
}

}  // namespace

bool UI_buyCoin::coinChange = false;

void UI_buyCoin::ResetStatics() {
    coinChange = false;
    (void)kWatched;
}

void UI_buyCoin::Awake() {
    MonoInstance<UI_buyCoin>::Awake();
    OnMessage("addCoins", [this](std::string_view) { addCoins(); });
}

void UI_buyCoin::Start() {
    // Index i means the same pack in the price table, the coin table and both text arrays.
    for (size_t i = 0; i < BillingManager::GOODS_COUNT; ++i) {
        if (moneys[i]) moneys[i]->text = PriceText(BillingManager::GOODS_PRICE[i]);
        if (coins[i]) coins[i]->text = GameRule::GetCoinString(BillingManager::COINS_ADD[i]) + " bucks";
    }
    addCoins();
}

std::array<MyButton*, 8> UI_buyCoin::AllButtons() const {
    // Six packs, then back and video. SetButtonEnable works from this list, so a button left out
    // of it would never be switched.
    return {btBuys[0], btBuys[1], btBuys[2], btBuys[3], btBuys[4], btBuys[5], btBack, btMovie};
}

void UI_buyCoin::addCoins() {
    if (SumCoin) SumCoin->text = GameRule::GetCoinString(GameData::readPlayerSumCoin());
}

void UI_buyCoin::Show(int currentCall, UI_Store_Creator* uiStore1, UI_TourInfo* uiTourInfo1,
                      UI_Select_Player_Creator* uiSelectPlayer1, UI_SelectGround* uiSelectGround1,
                      UI_Set_Creator* uiChooseSet1) {
    // ReturnToCaller uses only the pointer that goes with currentCall, so a caller can pass null
    // for the others.
    whichCall = currentCall;
    uiStore = uiStore1;
    uiTourInfo = uiTourInfo1;
    uiSelectPlayer = uiSelectPlayer1;
    uiSelectGround = uiSelectGround1;
    uiChooseSet = uiChooseSet1;
    gameObject().SetActiveRecursively(true);
    SetButtonEnable(true);
}

void UI_buyCoin::SetButtonEnable(bool enable) {
    // Enabling also refreshes the balance, so a window closing over this screen, such as
    // UI_EnsureWindow, brings the text up to date.
    if (enable) addCoins();
    // Kept apart from the button states because it also gates the back key in Update.
    inputEnable = enable;
    for (MyButton* b : AllButtons())
        if (b) b->SetState(enable ? MyButton::NORMAL : MyButton::DISABLE);
}

void UI_buyCoin::Update() {
    TakeClick(btMovie);  // the video button earns nothing here
    if (inputEnable) {
        for (int i = 0; i < BillingManager::GOODS_COUNT; ++i)
            if (TakeClick(btBuys[static_cast<size_t>(i)])) {
                BillingManager::callBilling(i);
                break;  // one pack a frame; another press waits for the next
            }
        if (TakeClick(btBack) || eng::Input::GetKeyDown(eng::KeyCode::Escape)) Hide();
    }
    if (coinChange) {
        addCoins();
        coinChange = false;
    }
}

void UI_buyCoin::Hide() {
    SetButtonEnable(false);
    gameObject().SetActiveRecursively(false);
    // The menu callers are shown again through the pointers kept by Show. A match has no such
    // pointer and returns through UI_SetBuyCoin_Creator.
    switch (whichCall) {
        case UI_STORE:
        case UI_QUICKPLAY_SELECT_PLAYER:
        case UI_QUICKPALY_SELECT_SET:
        case UI_TOUR_INFO:
        case UI_WORLD_TOUR_SET_CHOOSE:
            ReturnToCaller();
            if (UI_BuyCoin_Creator::instance) UI_BuyCoin_Creator::instance->hide();
            break;
        case UI_ONE_SET_OVER:
            // Back to the panel that sent the player here: the pause panel
            // keeps the point being played; otherwise the set-over panel.
            if (UI_Playing_Controller::instance && GameOver_UI::currentGameOverMode != GameOver_UI::GAME_PAUSE)
                GameOver_UI::currentGameOverMode = GameOver_UI::SINGLE_GAME_OVER;
            // The game-over mode has to be settled before this call, because hide ends by calling
            // ShowGameOver on the playing controller.
            if (UI_SetBuyCoin_Creator::instance) UI_SetBuyCoin_Creator::instance->hide();
            break;
        default: break;
    }
}

void UI_buyCoin::ReturnToCaller() {
    switch (whichCall) {
        case UI_STORE:
            // The store creator gets its own whichCall back, so it still knows which menu to
            // return to. This screen's whichCall belongs to a different set of values.
            if (uiStore) uiStore->Show(uiStore->whichCall);
            break;
        case UI_QUICKPLAY_SELECT_PLAYER:
            if (uiSelectPlayer) uiSelectPlayer->Show();
            break;
        case UI_QUICKPALY_SELECT_SET:
            if (uiSelectGround) uiSelectGround->Show();
            break;
        case UI_TOUR_INFO:
            if (uiTourInfo) uiTourInfo->Show();
            break;
        case UI_WORLD_TOUR_SET_CHOOSE:
            if (uiChooseSet) {
                uiChooseSet->Show();
                // The set chooser is the one caller whose buttons are switched on again here,
                // after it is shown.
                uiChooseSet->enableButtons();
            }
            break;
        default: break;
    }
}

void UI_buyCoin::BuildPrefab(eng::GameObject& root) {
    root.name = "UI_BuyCoin";
    // Inactive until the last line, so the pointers below are filled before the screen becomes
    // active.
    root.SetActive(false);
    auto* screen = root.AddComponent<UI_buyCoin>();
    LegacyLook::Picture(&root, "Panel", {0.5f, 0.5f}, {-380.f, -220.f, 760.f, 440.f}, MenuLook::kPanel, 10.f);
    screen->SumCoin = LegacyLook::Text(&root, "SumCoin", "", {0.5f, 0.88f}, 13.f, 28);
    screen->btBack = LegacyLook::Button(&root, "Back", "Back", {0.12f, 0.88f}, {-60.f, -24.f, 120.f, 48.f},
                                        MenuLook::kPanelLight, kButtonLayer);
    screen->btMovie = LegacyLook::Button(&root, "Movie", "Video", {0.88f, 0.88f}, {-60.f, -24.f, 120.f, 48.f},
                                         MenuLook::kPanelLight, kButtonLayer);
    for (int i = 0; i < BillingManager::GOODS_COUNT; ++i) {
        // Three columns at 0.25, 0.5 and 0.75 in two rows. For i = 4, the remainder 1 gives x =
        // 0.5 and the second row gives y = 0.28.
        const glm::vec2 at{0.25f + 0.25f * static_cast<float>(i % 3), i < 3 ? 0.6f : 0.28f};
        MyButton* b = LegacyLook::Button(&root, "Pack" + std::to_string(i + 1), "", at, {-88.f, -62.f, 176.f, 124.f},
                                         MenuLook::kAccent, kButtonLayer);
        b->buttonVoice = MyButton::Coin;
        screen->btBuys[static_cast<size_t>(i)] = b;
        // Both labels are attached to the button's own object, and the pixel offsets of 20 and -22
        // keep the amount and the price apart.
        eng::GuiText* coins = LegacyLook::Text(&b->gameObject(), "Coins", "", {0.f, 0.f}, 1.f, 22);
        coins->pixelOffset = {0.f, 20.f};
        screen->coins[static_cast<size_t>(i)] = coins;
        eng::GuiText* price = LegacyLook::Text(&b->gameObject(), "Price", "", {0.f, 0.f}, 1.f, 20);
        price->pixelOffset = {0.f, -22.f};
        screen->moneys[static_cast<size_t>(i)] = price;
    }
    root.SetActive(true);
}

}  // namespace game
