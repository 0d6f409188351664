// The drag switch and the yes/no confirmation of the legacy screen GUI,
// driven by the pointer through the real frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/GuiTexture.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataTest.h"
#include "game/menus/LegacyLook.h"
#include "game/menus/MenuLook.h"
#include "game/menus/MyButton.h"
#include "game/menus/UI_MoveTheButton.h"
#include "game/services/AudioControllerUI.h"
#include "game/store/UI_EnsureWindow.h"
#include "game/store/UI_buyCoin.h"
#include "support/Frames.h"

namespace game {
namespace {

eng::GuiTexture* Picture(const char* name, glm::vec2 at, const eng::Rect& inset) {
    eng::GameObject* o = eng::GameObject::Create(name);
    // The position is a fraction of the screen. The scale is 0, so the size comes from the pixel
    // inset alone: the track at 0.65 of 800 starts at 520 and is 160 wide.
    o->transform.localPosition = {at.x, at.y, 1.f};
    o->transform.localScale = glm::vec3(0.f);
    auto* t = o->AddComponent<eng::GuiTexture>();
    t->pixelInset = inset;
    return t;
}

// A music switch whose track covers x 520..680 (fractions 0.65..0.85) at mid height of an 800 x 480 screen.
class DragSwitch : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        // The content is registered before the audio controller is instantiated from it by name.
        // The music setting is saved before the switch is set up, so the switch starts from "on".
        RegisterGameContent();
        eng::Resources::Instantiate("AudioControllerUI");
        GameData::saveMusic(1);
        eng::GameObject* o = eng::GameObject::Create("MusicSwitch");
        drag = o->AddComponent<UI_MoveTheButton>();
        drag->guiMyButton = Picture("Track", {0.65f, 0.5f}, {0.f, -25.f, 160.f, 50.f});
        // The knob is created at x 0, away from its track; the switch itself has to put it on the
        // side of the saved value.
        drag->guiTextureDes = Picture("Knob", {0.f, 0.5f}, {-20.f, -20.f, 40.f, 40.f});
        drag->guiOn = Picture("On", {0.75f, 0.5f}, {});
        drag->guiOff = Picture("Off", {0.75f, 0.5f}, {});
        drag->currentType = UI_MoveTheButton::TheMusic;
        drag->Init();
        drag->SetButtonEnable(true);
        test::RunFrames(1);
    }
    // Presses at the first point, moves through the others and lifts at the last, with a frame
    // after each event. The list must not be empty. With cancel, the system takes the touch away
    // instead of the finger lifting.
    void Stroke(const std::vector<glm::vec2>& points, bool cancel = false) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, points.front());
        test::RunFrames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            eng::Input::FeedPointerMove(eng::Input::kMousePointer, points[i]);
            test::RunFrames(1);
        }
        if (cancel)
            eng::Input::FeedPointerCancel(eng::Input::kMousePointer);
        else
            eng::Input::FeedPointerUp(eng::Input::kMousePointer, points.back());
        test::RunFrames(1);
    }
    float knob() const { return drag->guiTextureDes->transform().localPosition.x; }
    bool musicPlaying() const { return AudioControllerUI::instance->Source(AudioNameUI::MainMenu)->isPlaying(); }

    UI_MoveTheButton* drag = nullptr;
};

TEST_F(DragSwitch, ShowsTheSavedValue) {
    EXPECT_FLOAT_EQ(knob(), drag->maxXvalue);
    EXPECT_TRUE(drag->guiOn->enabled());
    EXPECT_FALSE(drag->guiOff->enabled());
}

// The path of one stroke; a single point is a tap.
struct DragCase {
    const char* name;
    std::vector<glm::vec2> points;
};

// DragSwitch is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class DragSwitchStroke : public DragSwitch, public testing::WithParamInterface<DragCase> {};

// Wherever the finger lifts and wherever the knob is then, the setting flips
// once and the knob glides to the new side.
TEST_P(DragSwitchStroke, FlipsTheSettingOnceAndGlidesToItsSide) {
    Stroke(GetParam().points);
    EXPECT_FALSE(GameData::readMusic());
    EXPECT_FALSE(musicPlaying());
    // The setting and the music change as soon as the finger lifts, while the knob is still
    // gliding. runTrigger stays true during the glide and is false again within 0.2 s.
    EXPECT_TRUE(drag->runTrigger);
    test::RunSeconds(0.2);
    EXPECT_FLOAT_EQ(knob(), drag->minXvalue);
    EXPECT_FALSE(drag->runTrigger);
    EXPECT_FALSE(drag->guiOn->enabled());
    EXPECT_TRUE(drag->guiOff->enabled());

    // The same path flips the setting back, so the result depends on the saved value and not on
    // the direction of the stroke.
    Stroke(GetParam().points);
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_TRUE(musicPlaying());
    test::RunSeconds(0.2);
    EXPECT_FLOAT_EQ(knob(), drag->maxXvalue);
    EXPECT_TRUE(drag->guiOn->enabled());
}

// The strokes all start at (600, 240), inside the track. The last one lifts at (790, 470), far
// outside it, and still has to flip the setting.
INSTANTIATE_TEST_SUITE_P(
    Strokes, DragSwitchStroke,
    testing::Values(DragCase{"Tap", {{600.f, 240.f}}}, DragCase{"DragLeft", {{600.f, 240.f}, {560.f, 240.f}, {530.f, 240.f}}},
                    DragCase{"DragOffAndLift", {{600.f, 240.f}, {650.f, 300.f}, {790.f, 470.f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragSwitch, DraggingMovesTheKnobWithinItsTrack) {
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {600.f, 240.f});
    test::RunFrames(1);
    eng::Input::FeedPointerMove(eng::Input::kMousePointer, {590.f, 240.f});  // the first move starts the drag
    test::RunFrames(1);
    eng::Input::FeedPointerMove(eng::Input::kMousePointer, {570.f, 240.f});
    test::RunFrames(1);
    // The move that starts the drag leaves the knob alone, so only 590 to 570 counts. Those 20
    // pixels are 20 / 800 = 0.025 of the width, and the knob travels twice that, 0.05 to the left
    // of its maximum.
    EXPECT_NEAR(knob(), drag->maxXvalue - 2.f * 20.f / 800.f, 1e-5f);
    // A jump far past the left end must stop at minXvalue.
    eng::Input::FeedPointerMove(eng::Input::kMousePointer, {100.f, 240.f});
    test::RunFrames(1);
    EXPECT_FLOAT_EQ(knob(), drag->minXvalue);
    eng::Input::FeedPointerCancel(eng::Input::kMousePointer);
    test::RunFrames(1);
    EXPECT_TRUE(GameData::readMusic());  // the system took the finger: nothing was decided
}

TEST_F(DragSwitch, TouchesOutsideTheTrackOrWhileDisabledChangeNothing) {
    // A stroke that begins outside the track stays ignored even when it moves onto it.
    Stroke({{100.f, 240.f}, {600.f, 240.f}});
    drag->SetButtonEnable(false);
    Stroke({{600.f, 240.f}});
    EXPECT_TRUE(GameData::readMusic());
    EXPECT_FLOAT_EQ(knob(), drag->maxXvalue);
}

// The confirmation over the coin-pack screen: yes flushes the saved data,
// no and the back key do not; each gives the coin-pack screen its touches back.
class Confirmation : public test::SavedDataTest {
protected:
    void SetUp() override {
        // Overriding SetUp hides the base fixture's version, so it is called explicitly, before
        // the saved data is used.
        SavedDataTest::SetUp();
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        screen = eng::GameObject::Create("UI_BuyCoin")->AddComponent<UI_buyCoin>();
        eng::GameObject* o = eng::GameObject::Create("EnsureWindow");
        window = o->AddComponent<UI_EnsureWindow>();
        window->uiBuyCoin = screen;
        window->coinNumber = LegacyLook::Text(o, "CoinNumber", "", {0.5f, 0.6f}, 2.f, 30);
        const eng::Rect button{-70.f, -28.f, 140.f, 56.f};
        // The buttons sit at 0.4 and 0.6 of 800 and at 0.4 of 480, which puts their centres at
        // (320, 192) and (480, 192), where the tests tap.
        window->btYes = LegacyLook::Button(o, "Yes", "Yes", {0.4f, 0.4f}, button, MenuLook::kAccent, 2.f);
        window->btNo = LegacyLook::Button(o, "No", "No", {0.6f, 0.4f}, button, MenuLook::kPanelLight, 2.f);
        test::RunFrames(1);
        // The screen below is switched off as it is under an open window, so finding its input
        // enabled later proves that closing the window did it.
        screen->SetButtonEnable(false);
        window->Show(UI_EnsureWindow::buy1500);
        // This value tells the answers apart: it survives Restart only if the window flushed the
        // saved data.
        GameData::saveSound(-1);  // waits for a flush
        test::RunFrames(1);
    }
    static void TapAt(glm::vec2 at) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
        // The second frame after the lift lets the click take effect before the checks.
        test::RunFrames(2);
    }
    UI_buyCoin* screen = nullptr;
    UI_EnsureWindow* window = nullptr;
};

TEST_F(Confirmation, YesKeepsWhatThePlayerHas) {
    EXPECT_EQ(window->coinNumber->text, "1500 bucks?");
    TapAt({320.f, 192.f});
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(window->btYes->button_state, MyButton::DISABLE);
    EXPECT_TRUE(screen->inputEnable);
    // The sound setting is still off after the restart, so Yes has written the pending -1.
    Restart();
    EXPECT_FALSE(GameData::readSound());
}

TEST_F(Confirmation, NoAndTheBackKeyOnlyClose) {
    TapAt({480.f, 192.f});
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_TRUE(screen->inputEnable);
    // No has closed the window and enabled the screen again, so the same starting position is set
    // up once more for the back key.
    screen->SetButtonEnable(false);
    window->Show(UI_EnsureWindow::buy1500);
    test::RunFrames(1);
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(1);
    EXPECT_FALSE(window->gameObject().activeSelf());
    Restart();
    // The sound is on again after the restart: the pending -1 was never flushed, by No or by the
    // back key.
    EXPECT_TRUE(GameData::readSound());
}

}  // namespace
}  // namespace game
