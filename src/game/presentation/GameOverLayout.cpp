/*
 * Builds the overlay screen as one object tree: small helpers place titled panels, buttons, badges
 * and text lines, and Build attaches the components and binds the widgets to their fields. The
 * mode panels and the dialog are created first and filled afterwards, because their components
 * point at one another. Button presses run lambdas that call into those components, while
 * GameOver_UI on the root holds the pointers through which it opens them. Build adds components
 * and children on every call, so a root takes it once, and it leaves the root's children switched
 * off.
 */
#include "game/presentation/GameOverLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/presentation/AllGameOver.h"
#include "game/presentation/GameFinish.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/GraphicLink.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/ScreenKit.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/TheSamePart.h"
#include "game/presentation/Withdraw.h"

namespace game {
namespace {

using K = ScreenKit;
using P = ScreenKit::Place;

constexpr glm::vec2 kTop{0.5f, 1.f}, kBottom{0.5f, 0.f}, kCentre{0.5f, 0.5f};
// Centres of the two halves: the 380 wide statistics block covers x -380 to 0 and a 340 wide panel
// covers 40 to 380, which leaves a gap of 40 between them.
constexpr glm::vec2 kLeftSide{-190.f, 0.f}, kRightSide{210.f, 0.f};
constexpr glm::vec2 kPanelSize{340.f, 360.f};
// The columns step by 70, so buttons 60 high keep 10 between them.
constexpr glm::vec2 kButtonSize{260.f, 60.f};
// A panel that nothing behind may show through: a dialog's, or one laid in another's place.
constexpr glm::vec4 kOpaquePanel{K::kPanel.x, K::kPanel.y, K::kPanel.z, 1.f};

// Makes a centred panel with its title label. The label is created even for an empty title, and
// its name "Title" is what Build looks up when a component needs to change the text.
eng::GameObject* PanelObject(eng::GameObject* root, const char* name, glm::vec2 at, glm::vec2 size, const char* title,
                             const glm::vec4& color = K::kPanel) {
    eng::GameObject* panel = &K::Panel(root, name, {kCentre, at, size}, color)->gameObject();
    K::Label(panel, "Title", title, 30.f, {kTop, {0.f, -10.f}, {size.x - 20.f, 40.f}})->color = K::kAccent;
    return panel;
}

eng::GameObject* ButtonAt(eng::GameObject* panel, const char* name, const char* caption, float y,
                          std::function<void()> onClick) {
    return &K::Button(panel, name, caption, {kTop, {0.f, y}, kButtonSize}, std::move(onClick))->gameObject();
}

// The default width of 320 leaves 10 on either side of a 340 wide panel; the 460 wide ones pass
// 420 for their long lines. The line is centred, so a caller that wants a column moves it
// afterwards.
eng::UiText* Line(eng::GameObject* parent, const char* name, const char* text, float y, float size = 24.f,
                  float width = 320.f) {
    return K::Label(parent, name, text, size, {kTop, {0.f, y}, {width, 34.f}});
}

// A picture that says who won: a badge whose word hides with its image.
eng::GameObject* WinnerBadge(eng::GameObject* panel, const char* name, const char* word, const glm::vec4& color) {
    eng::UiImage* badge = K::Panel(panel, name, {kTop, {0.f, -56.f}, {260.f, 50.f}}, color);
    eng::UiText* label = K::Label(&badge->gameObject(), "Text", word, 28.f, {kCentre, {0.f, 0.f}, {260.f, 50.f}});
    // The label is an object of its own, so switching off just the badge's image would not touch
    // it without this link.
    label->gameObject().AddComponent<GraphicLink>()->source = badge;
    return &badge->gameObject();
}

// The sound switch's two faces, one over the other.
void VoiceFaces(eng::GameObject* panel, float y, VoiceSwitch& voice, std::function<void()> onClick) {
    // The handler is copied here and moved on the next line; moving it here would leave the second
    // face with an empty function.
    voice.objectVoiceOn = ButtonAt(panel, "VoiceOn", "Sound: on", y, onClick);
    voice.objectVoiceOff = ButtonAt(panel, "VoiceOff", "Sound: off", y, std::move(onClick));
}

// The panel's buttons, top down, with the sound switch's row last.
void Column(ButtonColumn& column, eng::GameObject* panel, std::initializer_list<eng::GameObject*> buttons,
            const VoiceSwitch& voice) {
    // Needs the panel still at its built size and the buttons at their built places, since both
    // are recorded now as the base of every later Arrange.
    column.SetPanel(panel->GetComponent<eng::UiImage>());
    for (eng::GameObject* button : buttons) column.AddRow({button});
    // Both faces were built at the same y, so the place taken from the first one is right for the
    // second, and the row counts as shown when either face is active.
    column.AddRow({voice.objectVoiceOn, voice.objectVoiceOff});
}

// Member pointers let one table fill any MatchStatsTexts, both that of the shared statistics block
// and that of the quick match panel. For the "Aces" row, stats.*row.player is
// stats.guiAces_Player.
struct StatRow {
    const char* title;
    eng::UiText* MatchStatsTexts::* player;
    eng::UiText* MatchStatsTexts::* ai;
};
constexpr StatRow kStatRows[] = {
    {"First serve", &MatchStatsTexts::guiFirstServe_Player, &MatchStatsTexts::guiFirstServe_AI},
    {"Aces", &MatchStatsTexts::guiAces_Player, &MatchStatsTexts::guiAces_AI},
    {"Fastest serve", &MatchStatsTexts::guiFastestServe_Player, &MatchStatsTexts::guiFastestServe_AI},
    {"Points won", &MatchStatsTexts::guiTotalPointsWon_Player, &MatchStatsTexts::guiTotalPointsWon_AI},
    {"Break points", &MatchStatsTexts::guiBreakPoint_Player, &MatchStatsTexts::guiBreakPoint_AI},
};

// Five rows of "player value | title | opponent value" from `top` down.
void StatsRows(eng::GameObject* parent, float top, MatchStatsTexts& stats) {
    // Five steps of 30 from a top of -150 put the rows at -150, -180, -210, -240 and -270, below
    // the names at -118.
    float y = top;
    for (const StatRow& row : kStatRows) {
        K::Label(parent, row.title, row.title, 18.f, {kTop, {0.f, y}, {140.f, 28.f}});
        // The suffix keeps the object names of a row's three labels apart; the values start empty.
        stats.*row.player = K::Label(parent, std::string(row.title) + " player", "", 18.f, {kTop, {-115.f, y}, {100.f, 28.f}});
        stats.*row.ai = K::Label(parent, std::string(row.title) + " AI", "", 18.f, {kTop, {115.f, y}, {100.f, 28.f}});
        y -= 30.f;
    }
}

// Builds the statistics block that the set-over, pause and match-end panels share. It carries two
// alternative headings, sets for a tournament and a single result for a quick match, above one
// common set of statistics rows.
TheSamePart* BuildStatistics(eng::GameObject* root) {
    eng::GameObject* block = &K::Panel(root, "TheSamePart", {kCentre, kLeftSide, {380.f, 360.f}}, K::kPanel)->gameObject();
    auto* part = block->AddComponent<TheSamePart>();
    part->guiName_Player = K::Label(block, "guiName_Player", "You", 22.f, {kTop, {-115.f, -118.f}, {130.f, 30.f}});
    part->guiName_AI = K::Label(block, "guiName_AI", "", 22.f, {kTop, {115.f, -118.f}, {130.f, 30.f}});

    // Tournaments: a row of games per set for each side.
    part->objectPlayerSets = K::Node(block, "PlayerSets", {kTop, {0.f, 0.f}, {}});
    K::Label(part->objectPlayerSets, "Label", "You", 20.f, {kTop, {-130.f, -56.f}, {110.f, 28.f}});
    part->guiSetsPlayer = K::Label(part->objectPlayerSets, "guiSetsPlayer", "", 22.f, {kTop, {50.f, -56.f}, {250.f, 28.f}});
    part->objectAISets = K::Node(block, "AISets", {kTop, {0.f, 0.f}, {}});
    part->scoresNameAI = K::Label(part->objectAISets, "scoresNameAI", "", 20.f, {kTop, {-130.f, -90.f}, {110.f, 28.f}});
    part->guiSetsAI = K::Label(part->objectAISets, "guiSetsAI", "", 22.f, {kTop, {50.f, -90.f}, {250.f, 28.f}});
    // A quick match: the one-set result.
    part->objectPlayerVSAI = K::Node(block, "PlayerVSAI", {kTop, {0.f, 0.f}, {}});
    // These two lines at -52 and -94 fill the same band as the set rows at -56 and -90, so the two
    // headings must not be active together.
    part->textPlayerVSAI = K::Label(part->objectPlayerVSAI, "textPlayerVSAI", "", 34.f, {kTop, {0.f, -52.f}, {300.f, 40.f}});
    part->textAIName = K::Label(part->objectPlayerVSAI, "textAIName", "", 18.f, {kTop, {0.f, -94.f}, {300.f, 24.f}});

    StatsRows(block, -150.f, part->stats);
    return part;
}

}  // namespace

void GameOverLayout::Build(eng::GameObject& root) {
    root.AddComponent<eng::UiCanvas>()->sortingOrder = 20;
    auto* over = root.AddComponent<GameOver_UI>();

    // Covers the widest screens too.
    over->backGroundFuzzy = &K::Panel(&root, "BackGroundFuzzy", {kCentre, {0.f, 0.f}, {2400.f, 1200.f}},
                                      {0.f, 0.03f, 0.08f, 0.6f}, false)->gameObject();
    over->uiSamePart = BuildStatistics(&root);
    // The same block twice: uiSamePart to call its component, theSamePart to switch the whole
    // object.
    over->theSamePart = &over->uiSamePart->gameObject();

    // Titled when it opens, for the game or set just played.
    eng::GameObject* single = PanelObject(&root, "SingleGameOver", kRightSide, kPanelSize, "");
    auto* singleOver = single->AddComponent<SingleGameOver>();
    // Relies on PanelObject having named its label "Title"; a renamed label would break this
    // lookup.
    singleOver->title = single->FindChild("Title")->GetComponent<eng::UiText>();
    eng::GameObject* pause = PanelObject(&root, "GamePause", kRightSide, kPanelSize, "Paused");
    auto* paused = pause->AddComponent<GamePause>();
    eng::GameObject* finish = PanelObject(&root, "GameFinish", kRightSide, kPanelSize, "Match over");
    auto* finished = finish->AddComponent<GameFinish>();
    // Centred and wider than the others, it covers x -230 to 230 and so overlaps the statistics
    // block's place. GameOver_UI::ShowAllGameOver does not open that block, and GameFinish::Hide
    // switches it off when the result follows a match end.
    eng::GameObject* all = PanelObject(&root, "AllGameOver", {0.f, 0.f}, {460.f, 380.f}, "World Tour");
    auto* allOver = all->AddComponent<AllGameOver>();
    eng::GameObject* quick = PanelObject(&root, "QuickPlayGameOver", kRightSide, kPanelSize, "Quick match");
    auto* quickOver = quick->AddComponent<QuickPlayGameOver>();
    // The retire dialog is modal: a shade over the whole screen takes every
    // touch that misses the dialog, so nothing behind it can be pressed.
    eng::GameObject* shade = &K::Panel(&root, "Withdraw", {kCentre, {0.f, 0.f}, {2400.f, 1200.f}},
                                       {0.f, 0.f, 0.f, 0.6f}, false)->gameObject();
    // The component sits on the shade and not on the dialog, so switching its object takes shade
    // and dialog together.
    auto* withdraw = shade->AddComponent<Withdraw>();
    eng::GameObject* dialog = PanelObject(shade, "Dialog", {0.f, 0.f}, {460.f, 260.f}, "Retire", kOpaquePanel);

    // GameOver_UI tests these pointers before use, so a panel left unbound here would not open and
    // would raise no error. Its uiPlayingCtrl is not set here, as it arrives with Show.
    over->uiSingleGameOver = singleOver;
    over->uiGamePause = paused;
    over->uiGameFinish = finished;
    over->uiAllGameOver = allOver;
    over->uiQuickPlayOver = quickOver;
    over->uiWithdraw = withdraw;

    // The lambdas capture the component pointer by value, because the local variable is gone once
    // Build returns. Each button lies below the object that carries the component it calls.
    singleOver->objectContinue = ButtonAt(single, "Continue", "Continue", -70.f, [singleOver] { singleOver->OnClick_Continue(); });
    singleOver->objectSaveAndQuit = ButtonAt(single, "SaveAndQuit", "Save and quit", -140.f, [singleOver] { singleOver->OnClick_SaveAndQuit(); });
    singleOver->objectWithdraw = ButtonAt(single, "Withdraw", "Retire", -210.f, [singleOver] { singleOver->OnClick_WithDraw(); });
    VoiceFaces(single, -280.f, singleOver->voice, [singleOver] { singleOver->OnClick_Voice(); });
    // Comes after the four faces above exist, since the rows are read from these fields. With
    // "Save and quit" hidden, Arrange moves "Retire" from -210 to -140 and the sound row from -280
    // to -210.
    Column(singleOver->buttons, single, {singleOver->objectContinue, singleOver->objectSaveAndQuit,
                                         singleOver->objectWithdraw}, singleOver->voice);
    singleOver->uiWithdraw = withdraw;
    // The same block goes to the pause panel below, so what one of them does to it the other sees.
    singleOver->score = over->uiSamePart;
    singleOver->uiGameOver = over;

    paused->objectContinue = ButtonAt(pause, "Continue", "Continue", -70.f, [paused] { paused->OnClick_Continue(); });
    paused->objectSaveAndQuit = ButtonAt(pause, "SaveAndQuit", "Save and quit", -140.f, [paused] { paused->SaveAndQuit(); });
    paused->objectWithdraw = ButtonAt(pause, "Withdraw", "Retire", -210.f, [paused] { paused->OnClick_WithDraw(); });
    VoiceFaces(pause, -280.f, paused->voice, [paused] { paused->OnClick_Voice(); });
    Column(paused->buttons, pause, {paused->objectContinue, paused->objectSaveAndQuit, paused->objectWithdraw},
           paused->voice);
    paused->uiWithdraw = withdraw;
    paused->showScores = over->uiSamePart;
    paused->over = over;

    finished->uiGameOver = over;
    finished->uiAllGameOver = allOver;
    // The order follows the field's rule: the first badge is for the player's win, the second for
    // the opponent's.
    finished->guiWhoWin = {WinnerBadge(finish, "YouWin", "You win!", {0.2f, 0.75f, 0.35f, 1.f}),
                           WinnerBadge(finish, "YouLose", "You lose", {0.9f, 0.3f, 0.25f, 1.f})};
    // This button and the next share one place and one handler. GameFinish::Show leaves just one
    // of them active, and the handler works out the destination itself.
    finished->objectNextRound = ButtonAt(finish, "NextRound", "Next round", -150.f, [finished] { finished->OnClick_Next_Match(); });
    finished->objectMatchResults = ButtonAt(finish, "MatchResults", "Results", -150.f, [finished] { finished->OnClick_Next_Match(); });

    allOver->textYouAre = Line(all, "textYouAre", "", -60.f, 28.f, 420.f);
    K::Label(all, "PointsTitle", "Points", 22.f, {kTop, {-100.f, -110.f}, {180.f, 30.f}});
    allOver->textPointsEarned = Line(all, "textPointsEarned", "", -140.f, 26.f, 180.f);
    // Line centres its text, so the value is moved under its title at -100; the prize goes to 100
    // in the same way.
    allOver->textPointsEarned->transform().localPosition.x = -100.f;
    K::Label(all, "PrizeTitle", "Prize money", 22.f, {kTop, {100.f, -110.f}, {180.f, 30.f}});
    allOver->textPrizeMoney = Line(all, "textPrizeMoney", "", -140.f, 26.f, 180.f);
    allOver->textPrizeMoney->transform().localPosition.x = 100.f;
    allOver->textWorldRanking = Line(all, "textWorldRanking", "", -190.f);
    allOver->winArr = {WinnerBadge(all, "Champion", "Champion", K::kAccent),
                       WinnerBadge(all, "WellPlayed", "Well played", {0.3f, 0.45f, 0.7f, 1.f})};
    // WinnerBadge places its badge at -56, where this panel has textYouAre, so both pictures move
    // below the ranking line at -190.
    for (eng::GameObject* picture : allOver->winArr) picture->transform.localPosition.y = -236.f;
    K::Button(all, "BackToWorldTour", "World Tour", {kBottom, {0.f, 14.f}, kButtonSize}, [allOver] { allOver->OnClick_BackToWorldTour(); });

    quickOver->guiWhoWin = {WinnerBadge(quick, "YouWin", "You win!", {0.2f, 0.75f, 0.35f, 1.f}),
                            WinnerBadge(quick, "YouLose", "You lose", {0.9f, 0.3f, 0.25f, 1.f})};
    quickOver->playerVSAIscores = Line(quick, "playerVSAIscores", "", -110.f, 30.f);
    quickOver->scoresNameAI = Line(quick, "scoresNameAI", "", -140.f, 20.f);
    quickOver->earnedMoney = Line(quick, "earnedMoney", "", -170.f, 24.f);
    quickOver->earnedMoney->color = K::kAccent;
    // Two buttons 156 wide at -82 and 82 leave 8 between them and 10 to either edge of the 340
    // wide panel.
    K::Button(quick, "Next", "Next", {kBottom, {-82.f, 14.f}, {156.f, 60.f}}, [quickOver] { quickOver->OnClick_Next(); });
    K::Button(quick, "BacktoMain", "Menu", {kBottom, {82.f, 14.f}, {156.f, 60.f}}, [quickOver] { quickOver->OnClick_BacktoMain(); });
    // The statistics of a quick match sit in the left block's place, opaque
    // so that the block, when it is still up, does not show through.
    eng::GameObject* quickStats =
        &K::Panel(quick, "Statistics", {kCentre, {-400.f, 0.f}, {380.f, 360.f}}, kOpaquePanel)->gameObject();
    // The offset of -400 is taken from the quick panel's centre, and 210 - 400 = -190 is the
    // centre of the left block. Only the opponent's name is bound, as the player's label has a
    // fixed text.
    quickOver->guiName_AI = K::Label(quickStats, "guiName_AI", "", 22.f, {kTop, {115.f, -118.f}, {130.f, 30.f}});
    K::Label(quickStats, "guiName_Player", "You", 22.f, {kTop, {-115.f, -118.f}, {130.f, 30.f}});
    StatsRows(quickStats, -150.f, quickOver->stats);

    // The dialog can be opened from the set-over panel, the pause panel or straight over the
    // match, so it gets the pointers to go back or on from any of them.
    withdraw->uiSingleGameOver = singleOver;
    withdraw->uiGamePause = paused;
    withdraw->uiGameOver = over;
    withdraw->uiAllGameOver = allOver;
    withdraw->uiQuickPlayOver = quickOver;
    withdraw->objectText1 = &Line(dialog, "Text1", "Retire from this tournament?", -60.f, 24.f, 420.f)->gameObject();
    withdraw->objectText2 = &Line(dialog, "Text2", "You keep the prize of the round you reached.", -94.f, 20.f, 420.f)->gameObject();
    // At -77 this line lies midway between the pair at -60 and -94 and would overlap them, so it
    // is an alternative to those two.
    withdraw->objectText3 = &Line(dialog, "Text3", "Retire from this match? It counts as a loss.", -77.f, 22.f, 420.f)->gameObject();
    K::Button(dialog, "Yes", "Yes", {kBottom, {-100.f, 16.f}, {170.f, 60.f}}, [withdraw] { withdraw->OnClick_Yes(); });
    K::Button(dialog, "No", "No", {kBottom, {100.f, 16.f}, {170.f, 60.f}}, [withdraw] { withdraw->OnClick_No(); });

    // Everything starts hidden; the dispatcher opens what the mode needs.
    for (eng::GameObject* child : root.children()) child->SetActiveRecursively(false);
}

}  // namespace game
