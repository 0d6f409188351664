/*
 * Takes a World Tour tournament from its draw to the pre-match screen. Show draws or restores the
 * pairings first, then fills the texts from GameRule's round counters and the opponent in the
 * table's first row. Play charges the fee and gives the entry points at the first match, while a
 * tournament in save state 1 goes straight to loading the court. The save state steers these
 * paths: -1 is not recorded yet, 0 is entered and recorded, 1 resumes. The table is static, so the
 * draw outlives the component.
 */
#include "game/menus/UI_TourInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/data/SaturatingAdd.h"
#include "game/match/GameControl.h"
#include "game/match/GameRule.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/MenuLook.h"
#include "game/menus/TourRecord.h"
#include "game/menus/UI_ChoosePlayerList.h"
#include "game/menus/UI_ChooseSetList.h"
#include "game/menus/UI_Control.h"
#include "game/menus/UI_GameLoading.h"
#include "game/menus/UI_ProcessShow.h"
#include "game/menus/UI_ServeReady.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_WorldTour.h"
#include "game/players/AIPlayerInfo.h"

namespace game {

// Each row is one pairing. Row 0 is the match to be played next, with the player in column 0 and
// the opponent in column 1.
TourDraw::Table UI_TourInfo::playerVsAI{};
bool UI_TourInfo::coinChange = false;
// A key made of non-negative parts can't equal -1, so the first Show in a tournament mode draws.
int UI_TourInfo::drawnRound = -1;
bool UI_TourInfo::hasSaveCapicity = false;

namespace {

bool IsTournament(int mode) { return mode == GameRule::WT_1000 || mode == GameRule::GRAND_SLIM; }

}  // namespace

void UI_TourInfo::Awake() {
    OnMessage("addCoins", [this](std::string_view) { addCoins(); });
}

void UI_TourInfo::Show() {
    // The recursive call below covers only this screen's own subtree, so an inactive parent would
    // keep it invisible. Hide leaves the parent active.
    if (eng::GameObject* parent = gameObject().parent()) parent->SetActive(true);
    gameObject().SetActiveRecursively(true);
    SetButtonEnable(true);
    // Must come before ShowStage and ShowOpponent: it may set the round counter back to the saved
    // one, and it settles who stands in playerVsAI[0][1].
    GetAIToMatch();
    hasSaveCapicity = true;
    WriteCoins();
    ShowStage(GameData::readWorldTourMode());
    ShowOpponent();
}

void UI_TourInfo::ShowStage(int n) {
    const int mode = GameRule::currentGameMode;
    if (!IsTournament(mode)) return;
    const bool grandSlam = mode == GameRule::GRAND_SLIM;
    if (difficulty) difficulty->text = grandSlam ? "5 Games" : "4 Games";
    if (prize) prize->text = GameRule::GetCoinString(GameRule::WorldTourSumCoin[n]);
    if (tourName)
        tourName->text =
            std::string(GameRule::WorldTourNameFirstPart[n]) + " " + std::string(GameRule::WorldTourNameSecondPart[n]);
    if (guiCup)
        guiCup->texture = eng::Assets<eng::Texture>::Load(cupNoWin[grandSlam ? 0 : 1]);
    // Show has just activated the whole subtree, icon included, so it is hidden here and comes
    // back only next to an entry fee.
    if (coinObj) coinObj->SetActiveRecursively(false);
    if (costCoinName) costCoinName->text = "Entry fee：";
    const int round = grandSlam ? GameRule::GSCurrentMatch : GameRule::WT1000CurrentMatch;
    // Grand Slam counts its rounds 0 to 4 and a 1000 event 1 to 4, which gives the 5 and 4 games
    // shown above. The quarter-final is therefore round 2 in both, and only Grand Slam has an
    // eighth-final, at round 1.
    const int firstRound = grandSlam ? 0 : 1;
    std::string stage;
    if (round == firstRound) {
        // The fee is shown only while the tournament has no record; once entered, the same round
        // reads as a stage name.
        if (GameData::readWorldTourSaveState(n) == -1) {
            if (costCoin) costCoin->text = GameRule::GetCoinString(GameRule::WorldTourBuyIn[n]);
            if (coinObj) coinObj->SetActiveRecursively(true);
        } else {
            stage = "First-Round";
        }
    } else if (grandSlam && round == 1) {
        stage = "Eighth-Final";
    } else if (round == 2) {
        stage = "Quarter-Final";
    } else if (round == 3) {
        stage = "Semi-Final";
    } else if (round == 4) {
        stage = "Final";
    }
    // Still empty when the fee was written above, so the fee caption and amount must not be
    // overwritten.
    if (stage.empty()) return;
    if (costCoinName) costCoinName->text = "State：";
    if (costCoin) costCoin->text = stage;
}

void UI_TourInfo::ShowOpponent() {
    // This slot indexes the ranking, name, rating and portrait lookups below, so it goes through
    // CheckedSlot once, before any of them.
    const int o = AIPlayerInfo::CheckedSlot(playerVsAI[0][1]);
    GameData::saveCurrentAIDressNumber(o);
    if (rank) rank->text = "Rank:" + std::to_string(GameData::scoresRanking[o]);
    const bool boy = GameData::readIsBoyPlaying();
    if (AIname) AIname->text = std::string(boy ? AIPlayerInfo::AI_Man_Name[o] : AIPlayerInfo::AI_Girl_Name[o]);
    const auto set = [o](eng::UiSlider* slider, const AIPlayerInfo::Ratings& ratings) {
        // Ratings are on a scale of 100 and the slider takes a fraction: a rating of 85 sets 0.85.
        if (slider) slider->SetValue(ratings[o] / 100.f, false);
    };
    set(forehand, boy ? AIPlayerInfo::AI_Man_Forehand : AIPlayerInfo::AI_Girl_Forehand);
    set(backhand, boy ? AIPlayerInfo::AI_Man_Backhand : AIPlayerInfo::AI_Girl_Backhand);
    set(speed, boy ? AIPlayerInfo::AI_Man_Speed : AIPlayerInfo::AI_Girl_Speed);
    set(service, boy ? AIPlayerInfo::AI_Man_Serveice : AIPlayerInfo::AI_Girl_Serveice);
    if (objectAI) objectAI->texture = UI_ChoosePlayerList::Portrait(boy, o);
}

void UI_TourInfo::GetAIToMatch() {
    const int player = GameData::readChooseWhichPlayer();
    GameRule::playerAfterMatchRanking = GameData::scoresRanking[player];
    eng::Random::SeedFromClock();
    DrawRound(player);
    // Runs after the draw so that a saved table replaces whatever DrawRound has just produced.
    RestoreSavedDraw(player);
}

void UI_TourInfo::DrawRound(int player) {
    const int mode = GameRule::currentGameMode;
    const bool thousand = mode == GameRule::WT_1000;
    const int round = thousand ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch;
    const int firstRound = thousand ? 1 : 0;
    // Packs tournament, mode and round into one number: tournament 3 with a mode value of 1 in
    // round 2 gives (3 * 10 + 1) * 10 + 2 = 312. Keys stay distinct as long as mode and round are
    // single digits.
    const int key = (GameData::readWorldTourMode() * 10 + mode) * 10 + round;
    // Advancing twice would pair the winners of rows already rebuilt; a first round is simply drawn anew.
    if (IsTournament(mode) && (round == firstRound || key != drawnRound)) {
        drawnRound = key;
        if (round == firstRound) {
            TourDraw::FirstRound(playerVsAI, player, !thousand, GameData::readWorldRanking());
        } else if (!thousand && round == 1) {
            TourDraw::Advance(playerVsAI, 15, 9);
        } else if (round == 2) {
            TourDraw::Advance(playerVsAI, 7, 4);
        } else if (round == 3) {
            TourDraw::SemiFinal(playerVsAI, player);
        } else if (round == 4) {
            TourDraw::Final(playerVsAI);
        }
    }
}

// Reloads the recorded pairings and round counter of a tournament in state 0 or 1; in any other
// state the fresh draw stands.
void UI_TourInfo::RestoreSavedDraw(int player) {
    const int n = GameData::readWorldTourMode();
    const int state = GameData::readWorldTourSaveState(n);
    if (state != 0 && state != 1) return;
    TourRecord::LoadDraw(n);
    // The other methods expect the player at [0][0]. If the loaded table has him elsewhere, the
    // two entries are swapped, so no entrant is lost or doubled; if he isn't in it, the table
    // stays as loaded.
    if (playerVsAI[0][0] != player) {
        int* cell = nullptr;
        for (auto& row : playerVsAI)
            for (int& entry : row)
                if (entry == player) cell = &entry;
        if (cell) {
            *cell = playerVsAI[0][0];
            playerVsAI[0][0] = player;
        }
    }
    GameRule::CurrentMatchOf(n) = GameData::readWorldTourSaveCurrentMatchNumber(n);
    if (state == 1) GameData::resetWorldTourSaveGameOption(n);
}

void UI_TourInfo::OnClickPlay() {
    MenuLinks::ApplyEquipmentBonus();
    const int n = GameData::readWorldTourMode();
    const int state = GameData::readWorldTourSaveState(n);
    UI_Control* ctrl = UI_Control::instance;
    // A resumed match needs neither fee nor pre-match screen: this screen closes, the loading
    // overlay opens, and the court is loaded.
    if (state == 1) {
        Hide();
        if (ctrl && ctrl->uiGameLoading) ctrl->uiGameLoading->Show();
        eng::Resources::UnloadUnusedAssets();
        GameControl::LoadCurrentApplication(GameControl::hardcourt);
        return;
    }
    if (TourRecord::AtFirstMatch()) {
        // Already entered and paid for, so the player goes on without a second fee or second entry
        // points.
        if (state == 0) {
            Hide();
            if (ctrl && ctrl->uiServeReady) ctrl->uiServeReady->Show();
            return;
        }
        if (state != -1) return;
        // Has to precede Enter, whose AddScoresAndCoins recomputes the ranking.
        GameData::saveScoresRankingBefore();
        // Compared before subtracting, so no saved balance can wrap into a fortune.
        const int coins = GameData::readPlayerSumCoin();
        const int fee = GameRule::WorldTourBuyIn[n];
        // A balance equal to the fee is enough: 300 coins against a fee of 300 enters with 0 left.
        // With fewer, the coin dialog opens and this screen stays up with nothing charged.
        if (coins < fee) {
            MenuLinks::OpenBuyCoin(MenuLinks::BUY_COIN_TOUR_INFO);
            return;
        }
        Enter(coins - fee);
    } else {
        AddScoresAndCoins();
    }
    if (ctrl && ctrl->uiServeReady) ctrl->uiServeReady->Show();
    Hide();
}

// Entering is one change on disk: the entry points and the entered
// tournament's record are set first, and the new balance's own flush carries
// them with the fee, so a kill at any moment leaves the whole entry or none.
void UI_TourInfo::Enter(int balance) {
    AddScoresAndCoins();
    SaveCurrentMatchInfo();
    GameData::savePlayerSumCoin(balance);
}

// Gives every entrant of a first round the points for taking part, then saves the scores and
// refreshes the ranking.
void UI_TourInfo::AddScoresAndCoins() {
    // With lastRow at -1 the loop below doesn't run, so a call in a later round adds no points and
    // only saves and ranks again.
    int lastRow = -1, points = 0;
    if (GameRule::currentGameMode == GameRule::WT_1000 && GameRule::WT1000CurrentMatch == 1) {
        // Rows 0 to 7 hold two entrants each, 16 in all; the Grand Slam branch takes rows 0 to 15
        // for 32.
        lastRow = 7;
        points = GameRule::scoresWTSixteenPlace;
    } else if (GameRule::currentGameMode == GameRule::GRAND_SLIM && GameRule::GSCurrentMatch == 0) {
        lastRow = 15;
        points = GameRule::scoresGSThirtyTwoPlace;
    }
    auto& scores = GameData::readAICurrentScores();
    for (int r = 0; r <= lastRow; ++r)
        for (int entrant : playerVsAI[r]) {
            int& score = scores[AIPlayerInfo::CheckedSlot(entrant)];
            score = SaturatingAdd(score, points);
        }
    GameData::saveAICurrentScores();
    GameData::ScoresSystemRanking();
    // Read only after ScoresSystemRanking, otherwise it would hold the rank from before the
    // points.
    GameRule::playerAfterMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
}

void UI_TourInfo::SaveCurrentMatchInfo() {
    const int n = GameData::readWorldTourMode();
    // An existing record is left alone, so repeated calls can't overwrite it; only a tournament in
    // state -1 is moved to 0 and written.
    if (GameData::readWorldTourSaveState(n) != -1) return;
    GameData::saveWorldTourSaveState(n, 0);
    TourRecord::Write(n);
}

// Leaving before the first match records nothing, so a tournament that has not been entered still
// asks for its fee next time. From a later round the draw is recorded so that it can be picked up
// again.
void UI_TourInfo::OnClick_Back() {
    if (!TourRecord::AtFirstMatch() && GameData::readWorldTourSaveState(GameData::readWorldTourMode()) != 1)
        SaveCurrentMatchInfo();
    Hide();
    if (uiWorldTour && uiWorldTour->uiChooseSet) uiWorldTour->uiChooseSet->Show();
}

// The record is set before the flush, so that the flush carries it.
void UI_TourInfo::OnApplicationPause(bool) {
    // The pause flag is ignored; what matters is whether this screen is up, since a hidden one has
    // no round to record.
    if (!isActiveAndEnabled()) return;
    if (!TourRecord::AtFirstMatch() && GameData::readWorldTourSaveState(GameData::readWorldTourMode()) == -1)
        SaveCurrentMatchInfo();
    GameData::Save();
}

// coinChange is static, so code without a pointer to this screen can ask for a new coin text; it
// is picked up here and cleared once written.
void UI_TourInfo::Update() {
    if (!coinChange) return;
    WriteCoins();
    coinChange = false;
}

void UI_TourInfo::Hide() { gameObject().SetActiveRecursively(false); }

void UI_TourInfo::SetButtonEnable(bool enable) {
    if (enable) WriteCoins();
}

void UI_TourInfo::addCoins() { WriteCoins(); }

void UI_TourInfo::WriteCoins() {
    if (coin) coin->text = GameRule::GetCoinString(GameData::readPlayerSumCoin());
}

int UI_TourInfo::DrawEntry(int row, int column) {
    if (row < 0 || row >= static_cast<int>(playerVsAI.size()) || column < 0 || column > 1) return -1;
    return playerVsAI[row][column];
}

void UI_TourInfo::SetDrawEntry(int row, int column, int value) {
    // DrawEntry doubles as the bounds check. It also refuses a cell that holds a negative entry,
    // but the table starts zeroed, so its cells are writable from the start.
    if (DrawEntry(row, column) < 0 || value < 0 || value >= AIPlayerInfo::kRosterSize) return;
    playerVsAI[row][column] = value;
}

namespace {

eng::UiSlider* Rating(eng::GameObject* parent, const char* name, float y) {
    MenuLook::Label(parent, std::string(name) + "Label", name, {-95.f, y}, {130.f, 30.f}, 18.f);
    eng::UiImage* bar = MenuLook::Panel(parent, name, {60.f, y}, {170.f, 16.f}, MenuLook::kPanelLight);
    eng::UiImage* fill = MenuLook::Panel(&bar->gameObject(), "Fill", {0.f, 0.f}, {170.f, 16.f}, MenuLook::kAccent);
    auto* slider = bar->gameObject().AddComponent<eng::UiSlider>();
    slider->fillRect = fill;
    // The bar only displays a rating, so touches must not move it.
    slider->interactable = false;
    return slider;
}

}  // namespace

// Builds the screen with empty texts, which Show fills in. uiWorldTour is left unset, and while it
// is null OnClick_Back closes the screen without reopening the tournament list.
UI_TourInfo* UI_TourInfo::Build(eng::GameObject* parent) {
    eng::GameObject* screen = MenuLook::Group(parent, "TourInfo");
    auto* info = screen->AddComponent<UI_TourInfo>();
    info->uiProcessShow = UI_ProcessShow::Build(screen);
    MenuLook::Panel(screen, "Panel", {195.f, -2.f}, {390.f, 424.f});
    info->tourName = MenuLook::Label(screen, "TourName", "", {195.f, 185.f}, {360.f, 32.f}, 26.f);
    info->guiCup = MenuLook::Picture(screen, "Cup", {32.f, 185.f}, {44.f, 44.f}, nullptr);
    info->difficulty = MenuLook::Label(screen, "Difficulty", "", {55.f, 150.f}, {100.f, 30.f}, 20.f);
    MenuLook::Label(screen, "PrizeName", "Prize：", {165.f, 150.f}, {100.f, 30.f}, 20.f);
    info->prize = MenuLook::Label(screen, "Prize", "", {300.f, 150.f}, {160.f, 30.f}, 20.f);
    info->costCoinName = MenuLook::Label(screen, "CostCoinName", "", {100.f, 115.f}, {180.f, 30.f}, 20.f);
    info->coinObj =
        &MenuLook::Panel(screen, "CoinIcon", {215.f, 115.f}, {20.f, 20.f}, MenuLook::kHighlight)->gameObject();
    info->costCoin = MenuLook::Label(screen, "CostCoin", "", {300.f, 115.f}, {160.f, 30.f}, 20.f);
    info->objectAI = MenuLook::Picture(screen, "AIPicture", {75.f, 40.f}, {96.f, 96.f}, nullptr);
    info->AIname = MenuLook::Label(screen, "AIName", "", {250.f, 60.f}, {220.f, 34.f}, 26.f);
    info->rank = MenuLook::Label(screen, "Rank", "", {250.f, 25.f}, {220.f, 30.f}, 20.f);
    eng::GameObject* ratings = MenuLook::Group(screen, "Ratings", {195.f, 0.f});
    info->forehand = Rating(ratings, "Forehand", -35.f);
    info->backhand = Rating(ratings, "Backhand", -60.f);
    info->speed = Rating(ratings, "Speed", -85.f);
    info->service = Rating(ratings, "Service", -110.f);
    MenuLook::Label(screen, "CoinLabel", "Coins", {-85.f, 190.f}, {120.f, 30.f}, 20.f);
    info->coin = MenuLook::Label(screen, "Coin", "", {-85.f, 162.f}, {150.f, 30.f}, 18.f);
    // Both buttons well inside the panel's lower edge, clear of the ratings above.
    MenuLook::Button(
        screen, "Back", "Back", {108.f, -166.f}, {160.f, 56.f}, [info] { info->OnClick_Back(); },
        MenuLook::kPanelLight);
    MenuLook::Button(screen, "Play", "Play", {282.f, -166.f}, {160.f, 56.f}, [info] { info->OnClickPlay(); });
    return info;
}

// Repeats the initial values given at the definitions above; a new static member needs a line in
// both places.
void UI_TourInfo::ResetStatics() {
    playerVsAI = {};
    coinChange = false;
    drawnRound = -1;
    hasSaveCapicity = false;
}

// Exists for its initializer, which registers the reset during static initialization.
static const bool kRegistered = eng::RegisterStaticReset(&UI_TourInfo::ResetStatics);

}  // namespace game
