/*
 * Plays the tutorial overlay with simulated pointer and key input and checks which gestures a step
 * takes, which hint it shows and what it does to the clock. The fixture registers the content and
 * has showTraining build the overlay under a controller, and only then is T::instance read. Input
 * is fed first and a frame run after it; the outcome is then read from the static touch flags in
 * GameLogic, T::currentState and the time scale. Later tests end a point through GameState and
 * GameControl to see whether the course starts over or waits for its closing tap.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/GlobalDefine.h"
#include "game/physics/CourtHooks.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/presentation/PresentationLinks.h"
#include "game/presentation/TrainingContent.h"
#include "game/presentation/UI_Playing_Controller.h"
#include "game/presentation/Trainning_UI.h"
#include "game/presentation/UI_Tranning_Creator.h"
#include "support/Frames.h"

namespace game {
namespace {

using T = Trainning_UI;

// The overlay on its own, as the match's HUD root shows it.
class TrainingOverlay : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        TrainingContent::Register();
        // QUICK_PLAYER has to be current before SaveGameMode switches to TRANNING: the finishing
        // tap is expected to bring the earlier mode back, and a test below checks for
        // QUICK_PLAYER.
        GameRule::currentGameMode = GameRule::QUICK_PLAYER;
        GameRule::SaveGameMode(GameRule::TRANNING);
        eng::GameObject* root = eng::GameObject::Create("UI_Playing_Controller");
        controller = root->AddComponent<UI_Playing_Controller>();
        PresentationLinks::Get().showTraining(*controller);
        overlay = T::instance;
        ASSERT_NE(overlay, nullptr);
        test::RunFrames(1);
    }
    // Down, move and up get a frame each, so the overlay sees them as separate events. With from
    // equal to to the gesture is a tap; y grows upwards, so a rising y is an upward flick.
    void Flick(glm::vec2 from, glm::vec2 to) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, from);
        test::RunFrames(1);
        eng::Input::FeedPointerMove(eng::Input::kMousePointer, to);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, to);
        test::RunFrames(1);
    }
    // The keyboard way into a step. The cases below show the slice and finish steps taking Space,
    // while the serve flick and the MoveUp step ignore it.
    void ReleasePlay() {
        eng::Input::FeedKeyTap(eng::KeyCode::Space);
        test::RunFrames(2);
    }
    // The flags are static and outlive a gesture, so a test that expects them to stay false resets
    // them first.
    void Clear() { GameLogic::touchBegin = GameLogic::touchEnd = false; }
    UI_Playing_Controller* controller = nullptr;
    T* overlay = nullptr;
};

TEST_F(TrainingOverlay, OpensOnTheCameraStepAndShowsItsHintHalfASecondLater) {
    EXPECT_EQ(T::currentState, T::step2_StopWalking);
    EXPECT_EQ(overlay->showWords->text, "");
    // 0.6 s is just past the half second the hint waits, which leaves a small margin for frame
    // rounding.
    test::RunSeconds(0.6);
    EXPECT_EQ(overlay->showWords->text, "You can tap anywhere to stop camera move.");
    EXPECT_TRUE(overlay->objectTouch->activeInHierarchy());
    EXPECT_FALSE(overlay->objectMoveDown->activeInHierarchy());
    // Taps here belong to the match state machine, not to the course.
    Flick({400.f, 200.f}, {400.f, 200.f});
    // The tap above was seen by the overlay during the camera step, yet no touch was passed on to
    // GameLogic.
    EXPECT_FALSE(GameLogic::touchEnd);
}

TEST_F(TrainingOverlay, TheTossTapFreezesTheBallForTheServeFlick) {
    // Starting the step by hand skips the camera step and its delay: the toss hint is there at
    // once, without a frame being run.
    overlay->StartCurrentStep(T::step3_Serve_ThrowTennis);
    EXPECT_EQ(overlay->showWords->text, "Step 1 of Serve: Tap anywhere to toss the ball");
    Flick({400.f, 200.f}, {400.f, 200.f});
    EXPECT_TRUE(GameLogic::touchBegin);
    EXPECT_TRUE(GameLogic::touchEnd);
    // The toss tap ends its own step at once. Between toss and serve no step is active, so a
    // second tap in that gap has no step to answer it.
    EXPECT_EQ(T::currentState, T::NULL_STEP);
    test::RunSeconds(0.6);
    // Nobody starts this step by hand: the toss tap scheduled it, and within 0.6 s it begins and
    // sets the time scale to 0, which holds the ball in the air until the flick.
    EXPECT_EQ(T::currentState, T::step4_Serve_HitTennis);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(overlay->showWords->text,
              "Step 2 of Serve: Flick towards the direction you want to hit the ball.");
    EXPECT_TRUE(overlay->objectMoveUp_serve->activeInHierarchy());
}

enum class Gesture { Up, Flat, Down, Play };
// One row of the table: the step to start, the gesture to make and whether the step should accept
// it.
struct StepInput {
    int step;
    Gesture gesture;
    bool taken;
};

// Lets a failing case print its step and gesture as numbers; googletest finds the operator through
// the namespace of StepInput.
std::ostream& operator<<(std::ostream& out, const StepInput& c) {
    return out << "step " << c.step << " gesture " << static_cast<int>(c.gesture);
}

class TrainingStepInput : public TrainingOverlay, public testing::WithParamInterface<StepInput> {};

TEST_P(TrainingStepInput, TakesOnlyTheAwaitedGesture) {
    const StepInput& c = GetParam();
    overlay->StartCurrentStep(c.step);
    const float frozen = eng::Time::timeScale();  // the serve flick step is frozen by the toss, not by itself
    // Starting a step or an earlier test may have left the flags set. After this line a true
    // touchEnd can come only from the gesture below.
    Clear();
    // Up and Down travel 200 in y with a drift of 20 in x, so a slightly slanted flick still
    // counts. Flat travels 200 in x and nothing in y.
    switch (c.gesture) {
        case Gesture::Up: Flick({300.f, 100.f}, {320.f, 300.f}); break;
        case Gesture::Flat: Flick({300.f, 200.f}, {500.f, 200.f}); break;
        case Gesture::Down: Flick({300.f, 300.f}, {320.f, 100.f}); break;
        case Gesture::Play: ReleasePlay(); break;
    }
    // The last step ends the course instead of passing a touch to the match, so it is judged by
    // the overlay's removal and the stored flag. T::instance is tested first, so the overlay
    // pointer is not followed once the instance is gone.
    if (c.step == T::step7_Finish) {
        EXPECT_EQ(T::instance == nullptr || overlay->gameObject().destroyed(), c.taken);
        EXPECT_EQ(GameData::readHasTranning(), c.taken);
        return;
    }
    // An accepted gesture sets touchEnd, leaves no step active and puts the clock back to play
    // speed. A refused one changes none of the three, so a frozen step stays frozen and goes on
    // waiting.
    EXPECT_EQ(GameLogic::touchEnd, c.taken);
    EXPECT_EQ(T::currentState, c.taken ? T::NULL_STEP : c.step);
    EXPECT_EQ(eng::Time::timeScale(), c.taken ? GlobalDefine::timeScaleSpeed : frozen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TrainingStepInput,
    testing::Values(StepInput{T::step4_Serve_HitTennis, Gesture::Up, true},
                    StepInput{T::step4_Serve_HitTennis, Gesture::Flat, false},
                    StepInput{T::step4_Serve_HitTennis, Gesture::Play, false},
                    StepInput{T::step5_MoveUp, Gesture::Up, true}, StepInput{T::step5_MoveUp, Gesture::Down, false},
                    StepInput{T::step5_MoveUp, Gesture::Play, false},
                    StepInput{T::step6_MoveDown, Gesture::Down, true},
                    StepInput{T::step6_MoveDown, Gesture::Flat, true},
                    StepInput{T::step6_MoveDown, Gesture::Play, true},
                    StepInput{T::step6_MoveDown, Gesture::Up, false},
                    StepInput{T::step7_Finish, Gesture::Play, true}, StepInput{T::step7_Finish, Gesture::Up, true}));

TEST_F(TrainingOverlay, BouncesStartTheRallyStepsThroughTheCourt) {
    // The court reaches the course through a hook with its own step constant, so this also checks
    // that kStepMoveDown leads to step6_MoveDown.
    CourtHooks::Call(CourtHooks::Get().startTrainingStep, CourtHooks::kStepMoveDown);
    EXPECT_EQ(T::currentState, T::step6_MoveDown);
    EXPECT_EQ(overlay->showWords->text, "Flick down to Slice the ball.");
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    Flick({300.f, 300.f}, {320.f, 100.f});
    // The accepted flick reports a touch time of 1 although it lasted just a few frames, so the
    // value is set by the course and not measured. The start and end points are the real ones,
    // with z at 0.
    EXPECT_EQ(GameLogic::fingerTouchTime, 1.f);
    EXPECT_EQ(GameLogic::touchStartPosition, glm::vec3(300.f, 300.f, 0.f));
    EXPECT_EQ(GameLogic::touchMovedPosition, glm::vec3(320.f, 100.f, 0.f));
}

// The point ends as the match ends one, the floor contact judging it.
void EndThePoint() {
    GameState::SetGameState(GameState::GAME_OVER);
    GameControl::gameOver = true;
    // The tests read the result straight after this frame, so the reaction to the ended point must
    // not take longer than one update.
    test::RunFrames(1);
}

TEST_F(TrainingOverlay, APointEndedBeforeTheSliceIsPlayedAgain) {
    GroundCollisionPlane001::tranningNum = 1;  // the flat lesson was given, its return ended the point
    overlay->StartCurrentStep(T::step5_MoveUp);
    // Taking the upward flick leaves no step active, and the slice has not been asked for yet. A
    // point that ends here leaves the course incomplete.
    Flick({300.f, 100.f}, {320.f, 300.f});
    EndThePoint();
    EXPECT_FALSE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::TRANNING);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
    EXPECT_EQ(GroundCollisionPlane001::tranningNum, 0) << "the walk to the serve places gives the serve's steps again";
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    EXPECT_FALSE(overlay->showWords->gameObject().activeInHierarchy());
    EXPECT_FALSE(overlay->objectBackground->activeInHierarchy());
    test::RunFrames(1);
    // Destruction shows up a frame late, so the overlay is looked for again after another frame:
    // the repeated course must go on with the same object.
    ASSERT_EQ(T::instance, overlay);
    EXPECT_EQ(T::currentState, T::NULL_STEP);
}

TEST_F(TrainingOverlay, APointEndedAfterTheSliceAsksForTheTapThatBeginsTheMatch) {
    overlay->StartCurrentStep(T::step6_MoveDown);
    // The slice is the last stroke taught. Once it is taken, the end of the point leads to the
    // finish step, however the ball landed.
    Flick({300.f, 300.f}, {320.f, 100.f});
    EndThePoint();  // the slice went into the net
    EXPECT_EQ(T::currentState, T::step7_Finish);
    EXPECT_EQ(overlay->showWords->text, "Tap anywhere to begin match.");
    EXPECT_TRUE(overlay->showWords->gameObject().activeInHierarchy());
    EXPECT_FALSE(GameData::readHasTranning());
    test::RunFrames(10);
    EXPECT_EQ(T::currentState, T::step7_Finish) << "it waits for the tap";
    // The closing tap stores the course as done, restores the mode from before it and sends the
    // match to the serve.
    Flick({400.f, 240.f}, {400.f, 240.f});
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    EXPECT_EQ(GameState::currentGameState, GameState::GAME_BEGIN_SERVE);
    EXPECT_EQ(eng::Time::timeScale(), GlobalDefine::timeScaleSpeed);
    // The overlay is destroyed by the tap but clears T::instance later, hence the extra frame.
    test::RunFrames(1);
    EXPECT_EQ(T::instance, nullptr);
}

// A hint goes as soon as its step is done, and no empty band is left between steps.
TEST_F(TrainingOverlay, AHintLeavesWithItsStep) {
    // Either part counts as shown, so an empty band without words fails the checks as much as
    // words without a band.
    const auto shown = [this] {
        return overlay->objectBackground->activeInHierarchy() || overlay->showWords->gameObject().activeInHierarchy();
    };
    EXPECT_FALSE(shown()) << "nothing before the first hint";
    GameState::SetGameState(GameState::GAME_WAITING_SERVE);
    test::RunSeconds(0.6);
    EXPECT_TRUE(shown());
    GameState::SetGameState(GameState::GAME_BEGIN_SERVE);  // the camera stopped
    // The hint goes on the change of match state alone; no gesture was made.
    test::RunFrames(1);
    EXPECT_FALSE(shown()) << "the camera's hint after the camera";

    overlay->StartCurrentStep(T::step3_Serve_ThrowTennis);
    EXPECT_TRUE(shown());
    Flick({400.f, 200.f}, {400.f, 200.f});
    EXPECT_FALSE(shown()) << "the toss hint after the toss";
    EXPECT_FALSE(overlay->objectTouch->activeInHierarchy());
    test::RunSeconds(0.6);
    EXPECT_EQ(T::currentState, T::step4_Serve_HitTennis);
    EXPECT_TRUE(shown());
    Flick({400.f, 80.f}, {420.f, 330.f});
    EXPECT_FALSE(shown()) << "the serve hint after the serve";
    EXPECT_FALSE(overlay->objectMoveUp_serve->activeInHierarchy());
}

// The finger that stops the camera may lift only after the toss step has
// begun: that tap has done its job and does not toss.
TEST_F(TrainingOverlay, TheTapThatStopsTheCameraDoesNotToss) {
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(1);
    overlay->StartCurrentStep(T::step3_Serve_ThrowTennis);  // the walk to the serve places began meanwhile
    // The flags are cleared while the finger is still down, so a touchBegin seen after the release
    // could come only from that release.
    Clear();
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {400.f, 240.f});
    test::RunFrames(2);
    EXPECT_FALSE(GameLogic::touchBegin);
    EXPECT_EQ(T::currentState, T::step3_Serve_ThrowTennis);
    Flick({400.f, 240.f}, {400.f, 240.f});  // the toss tap itself
    EXPECT_TRUE(GameLogic::touchBegin);
}

}  // namespace
}  // namespace game
