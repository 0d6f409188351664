/*
 * Shows the running match on the HUD: the board, the server marker, captions, banners, badges and
 * the umpire's voice. Scores are read from the GameInning and GameRule statics at the moment of a
 * call, so those must be up to date first. The caption and the badges work alike: stop the named
 * hide routine, set up and animate the widgets, then start that routine again. The board catches
 * up when StopShowMiddle ends a score caption. OnClick_Pause drops all pending routines, and Show
 * brings the HUD back from a known state.
 */
#include "game/presentation/Playing_UI.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/MatchHooks.h"
#include "game/physics/TennisScript.h"
#include "game/players/AIPlayerInfo.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/MatchResult.h"
#include "game/presentation/UI_Animation_Controller.h"
#include "game/presentation/UI_Playing_Controller.h"

namespace game {

Playing_UI* Playing_UI::uiPlayingInstance = nullptr;
UI_Animation_Controller* Playing_UI::uiAnimaitionController = nullptr;
int Playing_UI::hit_occasion = Playing_UI::EARLY;
int Playing_UI::middle_GUI_state = Playing_UI::NULL_STATE;

namespace {

using A = UI_Animation_Controller;

// The helpers here accept a null widget, so a HUD with some of its widgets unbound still runs.
void Enable(eng::Component* element, bool on) {
    if (element) element->SetEnabled(on);
}

void SetText(eng::UiText* label, std::string text) {
    if (label) label->text = std::move(text);
}

// Starts a notice fully transparent, so it does not flash at full strength before its animation
// raises the alpha.
void ClearAlpha(eng::UiImage* image) {
    if (image) image->color.a = 0.f;
}

void Play(AudioName clip) { MatchHooks::Call(MatchHooks::Get().playSound, clip); }

// The umpire's word for a point index 0..3 (0, 15, 30, 40).
AudioName PointVoice(int points) {
    static constexpr AudioName kVoices[] = {AudioName::Scores0, AudioName::Scores15, AudioName::Scores30,
                                            AudioName::Scores40};
    // There is no range check here: callers must test the index with Announced first.
    return kVoices[points];
}

// An index of 4, the advantage, has no number of its own to speak.
bool Announced(int points) { return points >= 0 && points <= 3; }

// The board's text of a point count: tennis points, or plain counts in a tie-break.
std::string PointsText(int points) {
    const auto& words = GameInning::scroresString;
    // In a tie-break a count of 3 stays "3" instead of becoming "40"; an index outside the table
    // is also printed as a plain number.
    if (GameRule::isSetDetermineVictory || points < 0 || points >= static_cast<int>(words.size()))
        return std::to_string(points);
    return std::string(words[static_cast<size_t>(points)]);
}

}  // namespace

void Playing_UI::Awake() { uiPlayingInstance = this; }

void Playing_UI::Start() {
    uiAnimaitionController = gameObject().GetComponent<UI_Animation_Controller>();
    DisableTransients();
}

void Playing_UI::OnDestroy() {
    // Cleared only if it still points here, so a HUD that has since taken over the static keeps
    // it.
    if (uiPlayingInstance == this) uiPlayingInstance = nullptr;
    // The animator lives on this object and goes with it.
    if (uiAnimaitionController && &uiAnimaitionController->gameObject() == &gameObject()) uiAnimaitionController = nullptr;
}

// Away during play, the match waits on the pause panel for the player's
// return, as a phone game does: nothing goes on unseen. Otherwise the scene's
// root flushes, once it has set the tournament's save state: a flush here
// first could write a paid entry as not entered.
void Playing_UI::OnApplicationPause(bool paused) {
    if (paused && PlayRuns()) OnClick_Pause();  // which flushes too
    else if (!UI_Playing_Controller::instance) GameData::Save();
}

// MatchBackKey asks this too before it opens the retire dialog. A stopped clock or a kept result
// rules play out whatever the state says.
bool Playing_UI::PlayRuns() {
    if (eng::Time::timeScale() <= 0.f || MatchResult::Ended()) return false;
    const int state = GameState::currentGameState;
    return state != GameState::GAME_START && state != GameState::GAME_PAUSE &&
           state != GameState::GAME_BEFORE_FINISH && state != GameState::GAME_FINISH;
}

void Playing_UI::DisableTransients() {
    // The words on the badges are not listed, since their GraphicLink hides them along with the
    // image.
    const std::array<eng::Component*, 10> transients = {late,    good,  early, Topspin,           SpeedUI,
                                                        BreakPointTexture, tennisSpeed, BreakPoint,
                                                        BigScoreBackGround, BigScoresShow};
    for (eng::Component* element : transients) Enable(element, false);
}

// Activating the whole tree does not bring old notices back, because DisableTransients switches
// off the components and not their objects. It also makes up for routines a pause has stopped: the
// board and the server marker are set afresh.
void Playing_UI::Show(UI_Playing_Controller* uiPlayingCtrl1) {
    uiPlayingCtrl = uiPlayingCtrl1;
    gameObject().SetActiveRecursively(true);
    DisableTransients();
    ShowVSscores();
    ChangeServeGUIPlace();
}

void Playing_UI::Hide() {
    // The component keeps running while nothing of the HUD is visible.
    gameObject().SetActiveRecursively(false);
    // Only the root comes back; its children stay inactive until Show activates the tree again.
    gameObject().SetActive(true);
}

std::string Playing_UI::OpponentName() {
    const auto& names = GameData::readIsBoyPlaying() ? AIPlayerInfo::AI_Man_Name : AIPlayerInfo::AI_Girl_Name;
    // The saved number must be a valid index into the chosen name table.
    return std::string(names[static_cast<size_t>(GameData::readCurrentAINumber())]);
}

void Playing_UI::ShowVSscores() {
    SetText(AIName, OpponentName());
    SetText(playerWinBigInningNum, std::to_string(GameInning::PlayerWinBigInningNum));
    SetText(AIWinBigInningNum, std::to_string(GameInning::AIPlayerWinBigInningNum));
    SetText(playerWinSmallInningNum, std::to_string(GameInning::PlayerWinSmallInningNum));
    SetText(AIWinSmallInningNum, std::to_string(GameInning::AIPlayerWinSmallInningNum));
    SetText(playerScores, PointsText(GameInning::player_scores));
    SetText(AIScores, PointsText(GameInning::AI_player_scores));
}

void Playing_UI::ChangeServeGUIPlace() {
    if (!ServeUI) return;
    eng::Transform* place = GameRule::serve_player == GameRule::PLAYER     ? PlayerServeGUIplace
                            : GameRule::serve_player == GameRule::AI_PLAYER ? AIServeGUIplace
                                                                           : nullptr;
    // Moves the marker by world position. With no known server or no bound place it stays where it
    // was.
    if (place) ServeUI->transform().SetPosition(place->position());
}

void Playing_UI::ShowMiddle(int currentState) {
    // Without this, the hide timer of the previous caption would cut the new one short: with 1.5 s
    // per caption, one shown 1 s after another would vanish after 0.5 s.
    StopRoutine("StopShowMiddle");
    Enable(BigScoreBackGround, true);
    Enable(BigScoresShow, true);
    // Other captions leave the state alone, so when a FAULT replaces a SCORES caption early,
    // StopShowMiddle still refreshes the board.
    if (currentState == SCORES || currentState == ADVANTAGE) middle_GUI_state = currentState;
    ClearAlpha(BigScoreBackGround);

    const int p = GameInning::player_scores, a = GameInning::AI_player_scores;
    switch (currentState) {
        case ACE: SetText(BigScoresShow, "ACE"); break;
        case DOUBLE:
            SetText(BigScoresShow, "Double Fault");
            Play(AudioName::Double);
            break;
        case FAULT:
            SetText(BigScoresShow, "Fault");
            Play(AudioName::Fault);
            break;
        case DEUCE:
            SetText(BigScoresShow, "Deuce");
            Play(AudioName::Deuce);
            break;
        case SCORES:
            SetText(BigScoresShow, PointsText(p) + " - " + PointsText(a));
            // Tie-break counts are shown but not spoken, as the voices follow the 0, 15, 30, 40
            // scale.
            if (!GameRule::isSetDetermineVictory) PlayScoresVoice();
            break;
        case OUT: SetText(BigScoresShow, "Out"); break;
        case ADVANTAGE: {
            bool advantageServes = false;
            // An index of 4 marks the side with the advantage. The caption puts the player first,
            // while the voice names the server or the receiver, so whether that side serves is
            // worked out here.
            if (p == 4) {
                SetText(BigScoresShow, "AD-40");
                advantageServes = GameRule::serve_player == GameRule::PLAYER;
            } else if (a == 4) {
                SetText(BigScoresShow, "40-AD");
                advantageServes = GameRule::serve_player == GameRule::AI_PLAYER;
            } else {
                SetText(BigScoresShow, "Advantage");
            }
            Play(AudioName::Advatange);
            // The second word waits a second so that it follows "advantage" instead of sounding
            // over it.
            StartRoutine(SecondAdvantageVoice(1.f, advantageServes));
            break;
        }
        case SET:
            // The set about to be played is the sets won by both sides plus one: at 1 and 1 it
            // reads "SET 3". The sum is made in 64 bits, so it cannot overflow.
            SetText(BigScoresShow, "SET " + std::to_string(int64_t{GameInning::PlayerWinBigInningNum} +
                                                           GameInning::AIPlayerWinBigInningNum + 1));
            break;
        case TIEBREAK: SetText(BigScoresShow, "Tie Break"); break;
        default: break;
    }
    PlayAnimation(A::BigScoresBackground_front);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Started under a name so that the next ShowMiddle can stop it.
    StartRoutine("StopShowMiddle", StopShowMiddle(MiddleShowTime()));
}

// Speaks the player's points first, whoever serves, then the opponent's, or "all" when level. At
// indices 2 and 1 it plays Scores30 and, one second later, Scores15; at 1 and 1 it plays Scores15
// and then All.
void Playing_UI::PlayScoresVoice() {
    const int p = GameInning::player_scores, a = GameInning::AI_player_scores;
    // The pause makes room for the first word: 0.8 s for zero, 1 s for the others, none when no
    // first word is played.
    const float wait = p == 0 ? 0.8f : (Announced(p) ? 1.f : 0.f);
    if (Announced(p)) Play(PointVoice(p));
    if (p == a)
        StartRoutine(SecondVoice(wait));
    else
        StartRoutine(SecondVoice(a, wait));
}

void Playing_UI::ShowBreakPoint(int textBreakPoint) {
    Enable(tennisSpeed, false);
    Enable(SpeedUI, false);
    Enable(BreakPointTexture, true);
    Enable(BreakPoint, true);
    // The argument is used directly as the index, so this order must match the enum from
    // ONE_BREAK_POINT to TWO_MATCH_POINT. A value outside that range leaves the earlier text in
    // place.
    static constexpr const char* kTexts[] = {"break point", "2 break points", "set point",
                                             "2 set points", "match point",   "2 match points"};
    if (textBreakPoint >= ONE_BREAK_POINT && textBreakPoint <= TWO_MATCH_POINT) SetText(BreakPoint, kTexts[textBreakPoint]);
    PlayAnimation(A::BreakPoint_font);
}

void Playing_UI::ShowTennisSpeed() {
    Enable(tennisSpeed, true);
    Enable(SpeedUI, true);
    Enable(BreakPointTexture, false);
    Enable(BreakPoint, false);
    // A NaN or infinite speed is shown as 0.0.
    const float speed = std::isfinite(TennisScript::currentTennisSpeed) ? TennisScript::currentTennisSpeed : 0.f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1fkm/h", static_cast<double>(speed));
    SetText(tennisSpeed, text);
    PlayAnimation(A::SpeedUI_font);
}

// Reads the shared hit_occasion, which must be set before the call. The three badges lie on one
// spot, so all are switched off before one is picked.
void Playing_UI::ShowHitOccasion() {
    StopRoutine("StopHitOccasion");
    Enable(early, false);
    Enable(good, false);
    Enable(late, false);
    eng::UiImage* picked = nullptr;
    // Stays -1 for an unknown occasion: then no badge appears and no event is logged.
    int animation = -1;
    switch (hit_occasion) {
        case LATE: picked = late, animation = A::Hit_late_front; break;
        case GOOD: picked = good, animation = A::Hit_good_front; break;
        case EARLY: picked = early, animation = A::Hit_early_front; break;
        default: break;
    }
    if (animation >= 0) {
        Enable(picked, true);
        ClearAlpha(picked);
        PlayAnimation(animation);
        eng::EventLog::Emit("hit_notice").Str("notice", hit_occasion == LATE   ? "LATE"
                                                        : hit_occasion == GOOD ? "GOOD"
                                                                               : "EARLY");
    }
    StartRoutine("StopHitOccasion", StopHitOccasion(HitOccasionTime()));
}

// Backspin has no badge of its own: a false argument just takes away a topspin badge that is still
// showing.
void Playing_UI::ShowBackspinOrTopspin(bool isTopspin) {
    StopRoutine("StopShowBackspin");
    Enable(Topspin, false);
    if (isTopspin) {
        Enable(Topspin, true);
        ClearAlpha(Topspin);
        PlayAnimation(A::Topspin_show);
    }
    StartRoutine("StopShowBackspin", StopShowBackspin(TopspinShowTime()));
}

// Stops play and opens the pause panel. The mode is set before ShowGameOver because the overlay
// chooses its panel by it.
void Playing_UI::OnClick_Pause() {
    GameState::SetGameState(GameState::GAME_PAUSE);
    eng::Time::SetTimeScale(0.f);
    GameOver_UI::currentGameOverMode = GameOver_UI::GAME_PAUSE;
    // Shown without its root (never in the match scene), the scene's root still opens the pause screen.
    if (UI_Playing_Controller* root = uiPlayingCtrl ? uiPlayingCtrl : UI_Playing_Controller::instance)
        root->ShowGameOver();
    // After the pause panel has set a tournament match's snapshot, so the
    // flush carries it with everything else.
    GameData::Save();
    Hide();
    MatchHooks::Call(MatchHooks::Get().stopAllSounds);
    // Pending captions and voices must not go on under the panel. The widgets they would have
    // hidden are switched off by Show.
    StopAllRoutines();
}

void Playing_UI::PlayAnimation(int which) {
    if (uiAnimaitionController) uiAnimaitionController->Play(which);
}

// The animator holds the durations so that hiding matches its animations; the fixed values serve
// when there is none.
float Playing_UI::MiddleShowTime() const { return uiAnimaitionController ? uiAnimaitionController->middleShowTime : 1.5f; }
float Playing_UI::TopspinShowTime() const {
    return uiAnimaitionController ? uiAnimaitionController->topspinShowTime : 2.1f;
}
float Playing_UI::HitOccasionTime() const {
    return uiAnimaitionController ? uiAnimaitionController->hitOccasionTime : 1.1f;
}

eng::Routine Playing_UI::StopShowMiddle(float time) {
    const int shown = middle_GUI_state;
    co_await eng::Wait{time};
    // The board changes as the big caption leaves, so until then it still shows the score before
    // the point.
    if (shown == SCORES || shown == ADVANTAGE) ShowVSscores();
    Enable(BigScoreBackGround, false);
    Enable(BigScoresShow, false);
}

eng::Routine Playing_UI::StopShowBackspin(float time) {
    co_await eng::Wait{time};
    Enable(Topspin, false);
}

eng::Routine Playing_UI::StopHitOccasion(float time) {
    co_await eng::Wait{time};
    Enable(early, false);
    Enable(good, false);
    Enable(late, false);
}

eng::Routine Playing_UI::SecondVoice(float waitTime) {
    co_await eng::Wait{waitTime};
    Play(AudioName::All);
}

// An opponent index without a voice passes in silence.
eng::Routine Playing_UI::SecondVoice(int aiScores, float waitTime) {
    co_await eng::Wait{waitTime};
    if (Announced(aiScores)) Play(PointVoice(aiScores));
}

eng::Routine Playing_UI::SecondAdvantageVoice(float waitTime, bool isServe) {
    co_await eng::Wait{waitTime};
    Play(isServe ? AudioName::Server : AudioName::Receiver);
}

// Puts the statics back to their initial values, so that no pointer to a destroyed HUD and no old
// caption state carries over.
void Playing_UI::ResetStatics() {
    uiPlayingInstance = nullptr;
    uiAnimaitionController = nullptr;
    hit_occasion = EARLY;
    middle_GUI_state = NULL_STATE;
}

// The initialiser registers the reset during static initialisation; the value itself is not used.
static const bool kRegistered = eng::RegisterStaticReset(&Playing_UI::ResetStatics);

}  // namespace game
