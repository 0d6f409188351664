/*
 * Plays matches in the real hardcourt scene, frame by frame, and checks what the HUD, panels,
 * camera, saved data and event log hold at each stage. The fixture fills static settings and saved
 * data first, a test may then change them, and Load builds the scene, so a change of mode or set
 * number has to come before Load. After that a test advances time with RunFrames or RunSeconds,
 * waits on GameState or TennisState, and acts through a button's Click, a screen's handler or fed
 * input. Static instance pointers lead to the live screens and are null again once the match has
 * been left.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchEventRecorder.h"
#include "support/Frames.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameInning.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/match/HardcourtScene.h"
#include "game/match/TennisState.h"
#include "game/menus/UI_Control.h"
#include "game/players/AIPlayerInfo.h"
#include "game/presentation/GameOver_UI.h"
#include "game/presentation/GamePause.h"
#include "game/presentation/MainCamera.h"
#include "game/presentation/Playing_UI.h"
#include "game/presentation/QuickPlayGameOver.h"
#include "game/presentation/SingleGameOver.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/Withdraw.h"
#include "game/store/UI_buyCoin.h"

namespace game {
namespace {

// A quick match in the real match scene, with the match screens and camera.
class PresentationMatch : public testing::Test {
protected:
    // Gives each test the same start: a quick match with a set number of 3 against opponent 3. A
    // test that wants another mode overwrites these values after this has run.
    // RetiringWritesTheMatchEnd also calls it by hand, because resetting the statics wipes what
    // was set here.
    void SetUp() override {
        // The pixel positions used in the tests, such as the tap at (400, 200), are meant for this
        // 800 by 480 screen.
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        RegisterGameContent();
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameRule::quickPlayerSetNumber = 3;
        GameData::saveIsBoyPlaying(1);
        GameData::saveCurrentAIDressNumber(3);
        GameData::saveNumberOfGames(-1);
        GameData::saveFirstServePlayer(1);
    }
    // A failed ASSERT leaves only the function it stands in, so the test that called Load carries
    // on after the failure is recorded.
    void Load() { ASSERT_TRUE(eng::World::Instance().LoadSceneNow(HardcourtScene::kName)); }
    // Runs until the match state is `state` (at most `seconds` of game time).
    bool RunUntilState(int state, double seconds = 20.0) {
        // The limit is read from unscaledTime, so it does not depend on the time scale, which is 0
        // while a panel holds the match.
        const double until = eng::Time::unscaledTime() + seconds;
        while (GameState::currentGameState != state && eng::Time::unscaledTime() < until) test::RunFrames(1);
        // The state is read again instead of the clock, so reaching it on the very last frame
        // still counts. If the match is in that state already, no frame is run at all.
        return GameState::currentGameState == state;
    }
    // Ends the running point, lost by `loser`, as the line judge would.
    void LosePoint(int loser) {
        // Waiting here lets calls follow one another: the next call first runs through the end of
        // the last point and the new serve until play is on again.
        ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
        test::RunSeconds(0.5);
        // The loser has to be named before the state changes, so that whatever the change to
        // GAME_OVER sets off finds the right player. If gameOver is set already, the state is left
        // alone and the point is not ended twice.
        GameRule::fail_Player = loser;
        if (!GameControl::gameOver) GameState::SetGameState(GameState::GAME_OVER);
        test::RunFrames(2);
    }
    // Takes a path with slashes for nested objects, as in "Dialog/Yes". The result is null both
    // when the object is missing and when it has no button, so a test that calls Click on it
    // directly relies on the layout having that name.
    static eng::UiButton* Button(eng::GameObject& screen, const char* path) {
        eng::GameObject* o = screen.FindChild(path);
        return o ? o->GetComponent<eng::UiButton>() : nullptr;
    }
    // The rectangle an object's picture covers, in pixels.
    static eng::Rect ScreenRect(eng::GameObject& o) { return o.GetComponent<eng::UiImage>()->ScreenRect(); }
    // A finger's tap at a point, through the real input.
    static void Tap(glm::vec2 at) {
        // Press and release are fed in separate frames, so the game gets a frame with the finger
        // down. The two frames after the release let the tap take effect before the caller looks
        // at the result.
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
        test::RunFrames(2);
    }
    static glm::vec2 Centre(const eng::Rect& r) { return {r.x + r.width / 2.f, r.y + r.height / 2.f}; }
};

TEST_F(PresentationMatch, HudShowsTheMatchAndTheCameraFollowsThePlayer) {
    Load();
    test::RunSeconds(1.5);
    Playing_UI* hud = Playing_UI::uiPlayingInstance;
    ASSERT_NE(hud, nullptr);
    // The index is the opponent number saved in SetUp, so the two have to be changed together.
    EXPECT_EQ(hud->AIName->text, AIPlayerInfo::AI_Man_Name[3]);
    EXPECT_TRUE(hud->playerScores->gameObject().activeInHierarchy());
    ASSERT_NE(GameControl::objectPlayer, nullptr);
    // Compares addresses, not positions: the camera must hold the transform of this very player
    // object.
    EXPECT_EQ(MainCamera::follow, &GameControl::objectPlayer->transform);
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    test::RunFrames(2);
    // Every serve starts from the high pose.
    EXPECT_EQ(MainCamera::main_carema_state, MainCamera::CAMERA_STATE_START_FOLLOW_PLAYER);
    EXPECT_NEAR(eng::World::Instance().FindWithTag("MainCamera")->transform.position().x, 0.5462f, 1e-3f);
}

// Counts GAME_NULL as part of the opening too, so the loop that watches the camera does not stop
// while the match has that state.
bool InOpening() {
    const int s = GameState::currentGameState;
    return s == GameState::GAME_START || s == GameState::GAME_NULL || s == GameState::GAME_WAITING_SERVE;
}

// Whether a point is seen near the middle of the view.
bool Central(const eng::Camera& camera, const glm::vec3& world) {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    const float w = float(camera.pixelWidth()), h = float(camera.pixelHeight());
    // The test on z comes first because a point behind the camera can still give x and y inside
    // the view. On an 800 by 480 view the accepted area runs from 160 to 640 across and from 96 to
    // 384 up, edges excluded.
    return s.z > 0.f && s.x > 0.2f * w && s.x < 0.8f * w && s.y > 0.2f * h && s.y < 0.8f * h;
}

// The match opens on a camera move: the whole court first, then each player
// seen close, and it settles on the serve view before the first serve.
TEST_F(PresentationMatch, OpeningCameraMovePresentsTheCourtAndThePlayers) {
    Load();
    eng::GameObject* view = eng::World::Instance().FindWithTag("MainCamera");
    ASSERT_NE(view, nullptr);
    const eng::Camera& camera = *view->GetComponent<eng::Camera>();
    // Both are references to the live components, so the field of view read inside the loop below
    // is the current one and not a copy from the start.
    const MainCamera& rig = *view->GetComponent<MainCamera>();
    test::RunFrames(1);
    // Two x values and two z values make the four corners of the court on the ground, and each
    // must fall inside the first view.
    for (float x : {-4.f, 5.f})
        for (float z : {1.96f, 25.63f}) {
            const glm::vec3 corner = camera.WorldToScreenPoint({x, 0.f, z});
            EXPECT_TRUE(corner.z > 0.f && corner.x >= 0.f && corner.x <= camera.pixelWidth() && corner.y >= 0.f &&
                        corner.y <= camera.pixelHeight())
                << "court corner " << x << ", " << z << " out of the first view";
        }
    ASSERT_NE(GameControl::objectPlayer, nullptr);
    bool playerSeen = false, opponentSeen = false;
    glm::vec3 last = view->transform.position();
    int stillFrames = 0;
    // The second condition ends the loop after 10 seconds of game time if the opening does not
    // finish.
    while (InOpening() && eng::Time::time() < 10.0) {
        test::RunFrames(1);
        const glm::vec3 here = view->transform.position();
        // The comparison adds 1 for a frame in which the camera stood exactly still. Later frames
        // are not counted, since the camera is expected to come to rest on the serve view. The
        // last position is updated on every pass, so each frame is compared with the one just
        // before it.
        if (eng::Time::time() < 3.5) stillFrames += here == last;
        last = here;
        // Each body is paired with a pointer to its flag, so one loop body serves both players and
        // can still write to the variables outside. A flag once set stays set, so one good frame
        // for each player is enough.
        for (const auto& [body, seen] : {std::pair{GameControl::objectPlayer, &playerSeen},
                                         std::pair{GameControl::objectAIplayer, &opponentSeen}}) {
            const glm::vec3 chest = body->transform.position() + glm::vec3(0.f, 1.f, 0.f);
            // Being central is not enough, because the wide view of the whole court may show a
            // player there as well. The distance limit of 12 units makes it a close view.
            if (Central(camera, chest) && glm::distance(here, chest) < 12.f) *seen = true;
        }
        // Checked only late in the wait for the serve, when the move should be over. The position
        // is compared exactly, so the camera must have arrived and not merely be near.
        if (GameState::currentGameState == GameState::GAME_WAITING_SERVE && eng::Time::time() > 4.9) {
            EXPECT_EQ(here, rig.playHighPosition) << "the move ends on the serve view";
            EXPECT_FLOAT_EQ(camera.fieldOfView, rig.playHighFieldOfView);
        }
    }
    EXPECT_EQ(stillFrames, 0) << "the camera moves all through the opening";
    EXPECT_TRUE(playerSeen);
    EXPECT_TRUE(opponentSeen);
}

// A tap while the camera moves stops the move on the serve view at once.
TEST_F(PresentationMatch, ATapStopsTheOpeningCameraMove) {
    Load();
    eng::GameObject* view = eng::World::Instance().FindWithTag("MainCamera");
    const MainCamera& rig = *view->GetComponent<MainCamera>();
    ASSERT_TRUE(RunUntilState(GameState::GAME_WAITING_SERVE));
    test::RunSeconds(0.5);
    // Proves that the move is still under way. Without this, the check for the serve view after
    // the tap could pass on a camera that had got there by itself.
    EXPECT_GT(glm::distance(view->transform.position(), rig.playHighPosition), 1.f);
    // The tap is spelled out because Tap runs two frames after the release. Here the camera is
    // looked at after one, and it must be exactly on the serve view.
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 200.f});
    test::RunFrames(1);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 200.f});
    test::RunFrames(1);
    EXPECT_NE(GameState::currentGameState, GameState::GAME_WAITING_SERVE);
    EXPECT_EQ(view->transform.position(), rig.playHighPosition);
    test::RunFrames(10);
    // Some movement is allowed here, as the camera may follow the player by now, but resuming the
    // opening move would take it further off than this.
    EXPECT_LT(glm::distance(view->transform.position(), rig.playHighPosition), 0.5f) << "the move does not go on";
}

// The tap that cuts the opening short does only that: the player's serve
// then waits for a tap of its own, by finger or by the Play key.
TEST_F(PresentationMatch, TheTapThatEndsTheOpeningDoesNotToss) {
    // Both ways of tapping go through the same steps. Loading the scene again at the top of each
    // round starts a new opening for the key.
    for (const bool byKey : {false, true}) {
        Load();
        ASSERT_TRUE(RunUntilState(GameState::GAME_WAITING_SERVE));
        test::RunSeconds(0.5);
        if (byKey) {
            eng::Input::FeedKeyTap(eng::KeyCode::Space);
            test::RunFrames(2);
        } else {
            Tap({400.f, 200.f});
        }
        ASSERT_NE(GameState::currentGameState, GameState::GAME_WAITING_SERVE) << "by key " << byKey;
        const double until = eng::Time::unscaledTime() + 3.0;
        while (TennisState::currentState != TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE &&
               eng::Time::unscaledTime() < until)
            test::RunFrames(1);
        ASSERT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE) << "by key " << byKey;
        // Reaching the state once would not show that the tap was used up. A toss that came late
        // from the same tap would change the state within these two seconds.
        test::RunSeconds(2.0);
        EXPECT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE) << "by key " << byKey;
    }
}

// A toss the player never strikes falls and the serve is taken again: no
// point is lost and no fault is counted.
TEST_F(PresentationMatch, AnUnstruckTossIsServedAgain) {
    Load();
    // Does the same as RunUntilState, but watches TennisState, the course of the rally, instead of
    // the state of the match, and gives up after 8 seconds.
    auto runUntilRally = [](int state) {
        const double until = eng::Time::unscaledTime() + 8.0;
        while (TennisState::currentState != state && eng::Time::unscaledTime() < until) test::RunFrames(1);
        return TennisState::currentState == state;
    };
    ASSERT_TRUE(runUntilRally(TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE));
    Tap({400.f, 200.f});
    ASSERT_EQ(TennisState::currentState, TennisState::TENNIS_STATE_PLAYER_IS_SERVING);
    // The order matters: first the toss has to end in the null state with nobody striking it, and
    // then the player has to be given the serve again.
    ASSERT_TRUE(runUntilRally(TennisState::TENNIS_STATE_NULL));
    ASSERT_TRUE(runUntilRally(TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE)) << "the serve is taken again";
    // Both scores are added so that a point for either side shows up: one point to the opponent
    // would make 0 + 1 = 1.
    EXPECT_EQ(GameInning::player_scores + GameInning::AI_player_scores, 0);
    EXPECT_EQ(GameRule::currentServeFailNum, 0);
    EXPECT_EQ(GameRule::serve_player, GameRule::PLAYER);
}

// Sent to the background in the middle of a point and brought back, the
// match waits on the pause panel with the point as it was; Continue plays on.
TEST_F(PresentationMatch, BackFromTheBackgroundDuringAPointWaitsOnThePausePanel) {
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    test::RunSeconds(1.5);
    // The rally state and the ball's place are noted before the pause, to be compared once the
    // match has been held and released.
    const int rally = TennisState::currentState;
    const glm::vec3 ball = GameControl::Tennis->position();
    eng::World::Instance().SetApplicationPaused(true);
    eng::World::Instance().SetApplicationPaused(false);
    // Frames keep running for three seconds after the return. The ball must still be in exactly
    // the same place, which shows that the match did not pick up again on its own.
    test::RunSeconds(3.0);
    ASSERT_NE(GameOver_UI::instance, nullptr);
    GameOver_UI& over = *GameOver_UI::instance;
    EXPECT_TRUE(over.uiGamePause->gameObject().activeInHierarchy());
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(GameControl::Tennis->position(), ball);
    Button(over.uiGamePause->gameObject(), "Continue")->Click();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    // No frame runs between the click and this check, so the rally state is the one the pause kept
    // and not one that later play produced.
    EXPECT_EQ(TennisState::currentState, rally);
}

TEST_F(PresentationMatch, GameWonOpensTheSetOverPanelAndContinueServesAgain) {
    Load();
    // Three points to the player take the score through 15 and 30 to 40. The fourth, below, wins
    // the game, as the opponent has none.
    for (int i = 0; i < 3; ++i) LosePoint(GameRule::AI_PLAYER);
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    EXPECT_EQ(Playing_UI::uiPlayingInstance->playerScores->text, "40");
    LosePoint(GameRule::AI_PLAYER);
    // LosePoint returns two frames after the point, before the panel is due, so this gives it time
    // to open and stop the clock.
    test::RunSeconds(1.3);
    ASSERT_NE(GameOver_UI::instance, nullptr);
    GameOver_UI& over = *GameOver_UI::instance;
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_TRUE(over.uiSingleGameOver->gameObject().activeInHierarchy());
    EXPECT_EQ(over.uiSingleGameOver->title->text, "Game won");  // the match goes on
    EXPECT_FALSE(Playing_UI::uiPlayingInstance->playerScores->gameObject().activeInHierarchy());
    eng::UiButton* proceed = Button(over.uiSingleGameOver->gameObject(), "Continue");
    ASSERT_NE(proceed, nullptr);
    proceed->Click();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    // Uses a limit of 3 seconds instead of the usual 20, so the next serve has to follow soon
    // after Continue. By then the game won is on the board and the points are back to 0.
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING, 3.0));
    EXPECT_EQ(Playing_UI::uiPlayingInstance->playerWinSmallInningNum->text, "1");
    EXPECT_EQ(Playing_UI::uiPlayingInstance->playerScores->text, "0");
}

TEST_F(PresentationMatch, PauseButtonFreezesPlayUntilContinue) {
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    eng::UiButton* pause = Button(Playing_UI::uiPlayingInstance->gameObject(), "Pause");
    ASSERT_NE(pause, nullptr);
    pause->Click();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    // Time is run on purpose while the match is paused: the pause has to hold over many frames,
    // not just right after the click.
    test::RunSeconds(3.0);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    GameOver_UI& over = *GameOver_UI::instance;
    ASSERT_TRUE(over.uiGamePause->gameObject().activeInHierarchy());
    Button(over.uiGamePause->gameObject(), "Continue")->Click();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    EXPECT_TRUE(Playing_UI::uiPlayingInstance->playerScores->gameObject().activeInHierarchy());
}

TEST_F(PresentationMatch, ATouchOnThePauseButtonPauses) {
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    // The centre comes to (756, 436): 12 pixels of margin and 32 for half the button, taken from
    // the right and top edges. It is written out as numbers, so moving or resizing the button in
    // the layout means changing it here.
    const glm::vec2 button{800.f - 12.f - 32.f, 480.f - 12.f - 32.f};  // its centre, in pixels from the bottom-left
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, button);
    test::RunFrames(1);
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, button);
    test::RunFrames(2);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    ASSERT_NE(GameOver_UI::instance, nullptr);
    EXPECT_TRUE(GameOver_UI::instance->uiGamePause->gameObject().activeInHierarchy());
}

TEST_F(PresentationMatch, RetiringFromAQuickMatchLeavesForTheQuickPlayScreen) {
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    GameOver_UI& over = *GameOver_UI::instance;
    // No frame is run between these clicks, so each one must open its panel at once for the next
    // button to be of use.
    Button(over.uiGamePause->gameObject(), "Withdraw")->Click();
    Button(over.uiWithdraw->gameObject(), "Dialog/Yes")->Click();
    ASSERT_TRUE(over.uiQuickPlayOver->gameObject().activeInHierarchy());
    EXPECT_EQ(GameRule::lastWinner, GameRule::AI_PLAYER);
    Button(over.uiQuickPlayOver->gameObject(), "Next")->Click();
    // Everything from here to the next RunFrames must already be true when the click returns. The
    // change of scene itself is checked only after a few frames have run.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    EXPECT_EQ(UI_Control::loadMainFirstUI, UI_Control::FIRST_UI_QUICK_PLAY);
    EXPECT_EQ(UI_Playing_Controller::instance, nullptr);
    EXPECT_EQ(MainCamera::follow, nullptr);
    EXPECT_EQ(GameControl::objectPlayer, nullptr);
    test::RunFrames(3);
    EXPECT_NE(eng::World::Instance().activeScene(), HardcourtScene::kName);
    EXPECT_EQ(GameOver_UI::instance, nullptr);
}

// While the retire dialog is up, nothing behind it takes a touch: not the
// ends of the pause panel's buttons that stick out beside it.
TEST_F(PresentationMatch, RetireDialogIsModal) {
    // Sound starts switched on so that a press reaching "VoiceOn" would show, by readSound turning
    // false.
    GameData::saveSound(1);
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    GameOver_UI& over = *GameOver_UI::instance;
    eng::GameObject& pause = over.uiGamePause->gameObject();
    // These taps go through the input and the hit test, which is what decides whether the dialog
    // blocks a touch. Calling Click on a button would go round that.
    Tap(Centre(ScreenRect(*pause.FindChild("Withdraw"))));
    ASSERT_TRUE(over.uiWithdraw->gameObject().activeInHierarchy());
    const eng::Rect dialog = ScreenRect(*over.uiWithdraw->gameObject().FindChild("Dialog"));
    for (const char* name : {"Continue", "Withdraw", "VoiceOn"}) {
        SCOPED_TRACE(name);
        const eng::Rect button = ScreenRect(*pause.FindChild(name));
        // Without this the tap below could land on the dialog itself and prove nothing.
        ASSERT_GT(button.xMax(), dialog.xMax()) << "the button sticks out on the right";
        // Taps halfway between the right edge of the dialog and that of the button. With edges at
        // 600 and 700, for instance, the tap is at 650, on the button but clear of the dialog.
        Tap({(dialog.xMax() + button.xMax()) / 2.f, button.y + button.height / 2.f});
        EXPECT_TRUE(over.uiWithdraw->gameObject().activeInHierarchy());
        EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
        EXPECT_TRUE(GameData::readSound());
    }
    // The dialog's own buttons still answer; once it is gone the panel does again.
    Tap(Centre(ScreenRect(*over.uiWithdraw->gameObject().FindChild("Dialog/No"))));
    EXPECT_FALSE(over.uiWithdraw->gameObject().activeInHierarchy());
    Tap(Centre(ScreenRect(*pause.FindChild("Continue"))));
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
}

// Giving a match up ends it in the events file as any end does: one
// match_end, the opponent the winner, the unfinished set's games in the score.
TEST_F(PresentationMatch, RetiringWritesTheMatchEnd) {
    struct Case {
        int mode;
        int gamesWon;  // by the player before it retires, from the panel that follows
        const char* sets;
    };
    // The first case retires after winning one game, so the score is "1-0". In the second no game
    // has been finished, so the score is empty although a point was played.
    for (const Case c : {Case{GameRule::QUICK_PLAYER, 1, "1-0"}, Case{GameRule::WT_1000, 0, ""}}) {
        SCOPED_TRACE(c.mode);
        // Each round starts from nothing: the world is cleared while its statics still stand, then
        // these are reset, and SetUp fills them again. The mode of the case has to come after
        // SetUp, which would otherwise put quick play back.
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
        SetUp();
        GameRule::currentGameMode = c.mode;
        GameRule::WT1000CurrentMatch = 1;
        GameData::saveWorldTourMode(0);
        // A new recorder for each round, made before the scene loads, keeps the count of match_end
        // events to this one match.
        test::MatchEventRecorder events;
        Load();
        // Four points in a row win a game, so one game takes 4 calls and none takes 0.
        for (int i = 0; i < 4 * c.gamesWon; ++i) LosePoint(GameRule::AI_PLAYER);
        // With no game won, no panel opens by itself, so the pause panel is opened by hand. The
        // one point lost before it is the 1 expected in "ai_points" below.
        if (c.gamesWon == 0) {
            LosePoint(GameRule::PLAYER);
            ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
            Playing_UI::uiPlayingInstance->OnClick_Pause();
        }
        test::RunSeconds(1.5);
        GameOver_UI& over = *GameOver_UI::instance;
        eng::GameObject& panel = (c.gamesWon ? over.uiSingleGameOver->gameObject() : over.uiGamePause->gameObject());
        ASSERT_TRUE(panel.activeInHierarchy());
        Button(panel, "Withdraw")->Click();
        Button(over.uiWithdraw->gameObject(), "Dialog/Yes")->Click();
        const auto ends = events.OfType("match_end");
        // Has to stop the test on a wrong count, since the lines below read the first entry, which
        // does not exist in an empty list.
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(test::MatchEventRecorder::Str(ends[0], "winner"), "AI_PLAYER");
        EXPECT_NE(ends[0].find("\"retired\":true"), std::string::npos) << ends[0];
        EXPECT_EQ(test::MatchEventRecorder::Str(ends[0], "sets"), c.sets);
        EXPECT_EQ(test::MatchEventRecorder::Num(ends[0], "ai_points"), c.gamesWon ? 0 : 1);
    }
}

TEST_F(PresentationMatch, WonQuickMatchPaysAndShowsTheResult) {
    // With a set number of 1, the four points below win the whole match and bring up the result,
    // where the 3 from SetUp would let play go on after a game.
    GameRule::quickPlayerSetNumber = 1;
    // Starting from no coins makes the balance at the end equal to the prize.
    GameData::savePlayerSumCoin(0);
    Load();
    for (int i = 0; i < 4; ++i) LosePoint(GameRule::AI_PLAYER);
    test::RunSeconds(1.5);
    ASSERT_NE(GameOver_UI::instance, nullptr);
    const QuickPlayGameOver& result = *GameOver_UI::instance->uiQuickPlayOver;
    ASSERT_TRUE(result.gameObject().activeInHierarchy());
    EXPECT_EQ(GameRule::lastWinner, GameRule::PLAYER);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 2000);
    EXPECT_EQ(result.earnedMoney->text, "+ 2,000");
    EXPECT_EQ(result.playerVSAIscores->text, "1  :  0");
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
}

TEST_F(PresentationMatch, PausedTournamentMatchStaysSavedAfterPlayGoesOn) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = 1;
    GameData::saveWorldTourMode(0);
    Load();
    // A point to the opponent gives the save a score that differs from a fresh match, so the 1
    // read back below must come from this point.
    LosePoint(GameRule::PLAYER);
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    // Pausing is enough to write the save; nothing has been pressed on the panel yet.
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 1);
    EXPECT_EQ(GameData::readWorldTourSaveScoresAI(0), 1);
    GameOver_UI::instance->uiGamePause->OnClick_Continue();
    // The match moves on by a point after Continue, and the save made at the pause must still be
    // there with its values.
    LosePoint(GameRule::AI_PLAYER);
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    EXPECT_EQ(GameData::readWorldTourSaveState(0), 1);
    EXPECT_EQ(GameData::readWorldTourSaveScoresAI(0), 1);
    EXPECT_EQ(GameData::readWorldTourSaveCurrentMatchNumber(0), 1);
}

// Saving a tournament match from the pause panel without the coins opens the
// coin screen; closing it comes back to the pause panel, and play goes on
// with the point that was being played.
TEST_F(PresentationMatch, CoinScreenFromThePauseReturnsToItWithThePointKept) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameData::saveWorldTourMode(0);
    // One coin short of the cost, the closest balance that still cannot pay for the save.
    GameData::savePlayerSumCoin(GameRule::saveCostCoin - 1);
    Load();
    ASSERT_TRUE(RunUntilState(GameState::GAME_RUNNING));
    test::RunSeconds(0.5);
    Playing_UI::uiPlayingInstance->OnClick_Pause();
    GameOver_UI& over = *GameOver_UI::instance;
    const int rally = TennisState::currentState;
    const glm::vec3 ball = GameControl::Tennis->position();
    Button(over.uiGamePause->gameObject(), "SaveAndQuit")->Click();
    test::RunFrames(1);
    ASSERT_NE(UI_buyCoin::instance, nullptr);
    // The balance is unchanged, so the refused save took no coins.
    EXPECT_EQ(GameData::readPlayerSumCoin(), GameRule::saveCostCoin - 1);
    // The pause panel's buttons cannot be pressed through the coin screen.
    const eng::Rect proceed = ScreenRect(*over.uiGamePause->gameObject().FindChild("Continue"));
    Tap({proceed.xMax() - 10.f, proceed.y + proceed.height / 2.f});  // clear of the coin packs
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    // The key closes the coin screen only. The pause panel below must stay open and the clock
    // stopped, with no game-over panel in its place.
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(3);
    EXPECT_EQ(UI_buyCoin::instance, nullptr);
    EXPECT_TRUE(over.uiGamePause->gameObject().activeInHierarchy());
    EXPECT_FALSE(over.uiSingleGameOver->gameObject().activeInHierarchy());
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_PAUSE);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
    Button(over.uiGamePause->gameObject(), "Continue")->Click();
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_RUNNING);
    EXPECT_EQ(TennisState::currentState, rally);
    // Compared straight after the click with no frame run, so the ball has had no time to move and
    // must be exactly where the pause left it.
    EXPECT_EQ(GameControl::Tennis->position(), ball);
}

TEST_F(PresentationMatch, TrainingHasNoHud) {
    GameRule::currentGameMode = GameRule::TRANNING;
    Load();
    test::RunSeconds(2.0);
    EXPECT_EQ(Playing_UI::uiPlayingInstance, nullptr);
    // Shows that the match screens did load, so the null HUD above is due to the training mode and
    // not to an empty scene.
    EXPECT_NE(UI_Playing_Controller::instance, nullptr);
}

}  // namespace
}  // namespace game
