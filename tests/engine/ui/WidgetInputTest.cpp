/*
 * Drives buttons, toggles and sliders with pointer events and checks which listeners run and in
 * what order. Most tests send Down, Move and Up straight to the UI system through the fixture's
 * Tap and Press, while one goes through the input module and the frame loop. Listeners append to a
 * vector in the fixture, so a single comparison covers the count, the order and the absence of
 * calls. Positions are in the 800 x 480 space of the fixture's canvas.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "support/Frames.h"

namespace {

using test::UiFixture;
using Phase = eng::UiSystem::PointerPhase;

class Clicks : public UiFixture {
protected:
    // Panel supplies the image that gives the button its area, and the button component goes on
    // the same object. With a parent, the centre is an offset from the parent's centre.
    eng::UiButton* Button(const char* name, glm::vec2 centre, glm::vec2 size, eng::GameObject* parent = nullptr) {
        auto* b = Panel(name, centre, size, parent)->AddComponent<eng::UiButton>();
        // The name is captured as a pointer, not copied, so it must outlive the button; the tests
        // pass string literals.
        b->AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    std::vector<std::string> clicked;
};

TEST_F(Clicks, ReachTheTopMostButtonUnderThePoint) {
    Button("back", {400, 240}, {200, 100});
    Button("front", {450, 240}, {200, 100});  // later sibling: drawn on top
    // The back button spans x 300 to 500 and the front one 350 to 550. Only the back one holds
    // 320, while 500 is inside the front one.
    Tap({320, 240});
    Tap({500, 240});
    Tap({100, 100});  // nothing there
    EXPECT_EQ(clicked, (std::vector<std::string>{"back", "front"}));
}

TEST_F(Clicks, PanelOnTopBlocksAndLabelsLetTouchesThrough) {
    Button("under", {400, 240}, {200, 100});
    eng::GameObject* label = eng::GameObject::Create("label", canvas);
    auto* text = label->AddComponent<eng::UiText>();
    text->anchor = {0.f, 0.f};
    // The text covers the tapped point and is a later sibling of the button, yet the first tap
    // still reaches the button.
    text->size = {800, 480};
    label->transform.localPosition = {400, 240, 0};
    Tap({400, 240});
    // The cover has an image but no button. It takes the second tap without passing it on, so the
    // list keeps its single entry.
    Panel("cover", {400, 240}, {50, 50});
    Tap({400, 240});
    EXPECT_EQ(clicked, (std::vector<std::string>{"under"}));
}

TEST_F(Clicks, CanvasWithTheHigherSortingOrderIsOnTop) {
    eng::GameObject* dialog = eng::GameObject::Create("Dialog");
    dialog->AddComponent<eng::UiCanvas>()->sortingOrder = 5;
    Button("menu", {400, 240}, {200, 100});
    // Panel anchors to the bottom-left only when no parent is given. The dialog canvas is passed
    // as a parent, so the anchor is set here; otherwise (400, 240) would count from that canvas's
    // centre.
    Button("dialog", {400, 240}, {100, 100}, dialog)->gameObject().GetComponent<eng::UiImage>()->anchor = {0.f, 0.f};
    canvas->GetComponent<eng::UiCanvas>()->sortingOrder = 1;
    Tap({400, 240});
    // Raising the first canvas from 1 to 9 puts it above the dialog's 5, so the same tap now
    // reaches the other button.
    canvas->GetComponent<eng::UiCanvas>()->sortingOrder = 9;
    Tap({400, 240});
    EXPECT_EQ(clicked, (std::vector<std::string>{"dialog", "menu"}));
}

TEST_F(Clicks, ChildGraphicPassesTheTouchToItsButton) {
    eng::UiButton* parent = Button("parent", {400, 240}, {200, 100});
    // The icon's centre is at 400 + 60 = 460. Unlike the sibling cover in the test above, it is a
    // child of the button, so its touch goes up to the button.
    Panel("icon", {60, 0}, {40, 40}, &parent->gameObject());
    Tap({460, 240});
    EXPECT_EQ(clicked, (std::vector<std::string>{"parent"}));
}

TEST_F(Clicks, PressEndingOutsideIsNoClickButSlidingBackIs) {
    Button("b", {400, 240}, {200, 100});
    Press({400, 240}, {700, 240});
    EXPECT_TRUE(clicked.empty());
    // The events are sent one by one because Press makes only one move. The button spans x 300 to
    // 500, so the pointer leaves at 700 and is back inside at 420 before the release.
    auto& ui = eng::UiSystem::Instance();
    ui.OnPointer(Phase::Down, {400, 240});
    ui.OnPointer(Phase::Move, {700, 240});
    ui.OnPointer(Phase::Move, {420, 250});
    ui.OnPointer(Phase::Up, {420, 250});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(Clicks, PressStartedElsewhereIsNoClick) {
    Button("b", {400, 240}, {200, 100});
    // A click needs the press to begin on the button as well; a release over it is not enough.
    Press({50, 50}, {400, 240});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Clicks, PressedStateTintsTheTarget) {
    eng::UiButton* b = Button("b", {400, 240}, {200, 100});
    test::RunFrames(1);
    auto& ui = eng::UiSystem::Instance();
    ui.OnPointer(Phase::Down, {400, 240});
    EXPECT_EQ(b->targetGraphic->tint, b->pressedColor);
    // The tint follows the pointer while it is held down: off the button it returns to normal
    // before any release.
    ui.OnPointer(Phase::Move, {700, 240});
    EXPECT_EQ(b->targetGraphic->tint, b->normalColor);
    ui.OnPointer(Phase::Cancel, {700, 240});
    EXPECT_FALSE(b->pressed());
}

TEST_F(Clicks, DisabledHiddenOrDestroyedButtonsGetNothing) {
    eng::UiButton* off = Button("off", {100, 100}, {100, 100});
    off->interactable = false;
    eng::UiButton* hidden = Button("hidden", {400, 100}, {100, 100});
    hidden->gameObject().SetActive(false);
    Tap({100, 100});
    Tap({400, 100});
    eng::UiButton* gone = Button("gone", {700, 100}, {100, 100});
    auto& ui = eng::UiSystem::Instance();
    ui.OnPointer(Phase::Down, {700, 100});
    // The button goes away between Down and Up, with a frame run in between, so the release must
    // cope with a press whose target no longer exists. The pointer is not used after this.
    eng::Destroy(&gone->gameObject());
    test::RunFrames(1);
    ui.OnPointer(Phase::Up, {700, 100});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Clicks, HiddenWhilePressedIsNoClick) {
    eng::UiButton* b = Button("b", {400, 240}, {200, 100});
    auto& ui = eng::UiSystem::Instance();
    ui.OnPointer(Phase::Down, {400, 240});
    // No frame runs between hiding and release, so the release itself must take the hidden state
    // into account.
    b->gameObject().SetActive(false);
    ui.OnPointer(Phase::Up, {400, 240});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(Clicks, ActivatingAParentKeepsTheChildrensOwnFlags) {
    eng::GameObject* screen = Panel("screen", {400, 240}, {800, 480});
    Button("a", {-200, 0}, {100, 100}, screen);
    eng::UiButton* b = Button("b", {200, 0}, {100, 100}, screen);
    b->gameObject().SetActive(false);
    screen->SetActive(false);
    // Switching the parent off and on leaves b's own flag false, so the tap at 400 + 200 = 600
    // finds no button. SetActiveRecursively sets the flags of the children as well.
    screen->SetActive(true);
    Tap({600, 240});
    EXPECT_TRUE(clicked.empty());
    screen->SetActiveRecursively(true);
    Tap({600, 240});
    Tap({200, 240});
    EXPECT_EQ(clicked, (std::vector<std::string>{"b", "a"}));
}

TEST_F(Clicks, ATouchFromTheInputModuleClicksThroughTheFrameLoop) {
    Button("b", {400, 240}, {200, 100});
    eng::Input::FeedPointerDown(eng::Input::kMousePointer, {400, 240});
    test::RunFrames(1);
    // The release is 10 units from the press but still on the button, so it counts as a click.
    eng::Input::FeedPointerUp(eng::Input::kMousePointer, {410, 240});
    test::RunFrames(2);
    EXPECT_EQ(clicked, (std::vector<std::string>{"b"}));
}

TEST_F(Clicks, HandlerMayDestroyItsOwnButton) {
    eng::UiButton* b = Button("b", {400, 240}, {200, 100});
    // Listeners run in the order they were added: the name logger, this one, then "second".
    // Destroying the button here must not cut the list short.
    b->AddListener([b] { eng::Destroy(&b->gameObject()); });
    b->AddListener([this] { clicked.push_back("second"); });
    Tap({400, 240});
    test::RunFrames(1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"b", "second"}));
}

class Toggles : public UiFixture {
protected:
    // Toggles are 80 wide and share y 240, so an x spacing of 200 keeps them apart. A null group
    // makes a toggle that stands alone.
    eng::UiToggle* Toggle(const char* name, float x, eng::UiToggleGroup* group) {
        auto* t = Panel(name, {x, 240}, {80, 80})->AddComponent<eng::UiToggle>();
        t->SetGroup(group);
        t->AddListener([this, name](bool on) { heard.push_back(std::string(name) + (on ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> heard;
};

TEST_F(Toggles, GroupSendsOffBeforeOn) {
    auto* group = canvas->AddComponent<eng::UiToggleGroup>();
    eng::UiToggle* a = Toggle("a", 100, group);
    eng::UiToggle* b = Toggle("b", 300, group);
    Toggle("c", 500, group);
    Tap({100, 240});
    Tap({300, 240});
    // Tapping b makes a report off before b reports on, and c, which was already off, reports
    // nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"a on", "a off", "b on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
}

TEST_F(Toggles, OnToggleOfAGroupStaysOnUnlessSwitchOffIsAllowed) {
    auto* group = canvas->AddComponent<eng::UiToggleGroup>();
    eng::UiToggle* a = Toggle("a", 100, group);
    Tap({100, 240});
    // The second tap would leave the group with nothing on, so it is refused until allowSwitchOff
    // is set.
    Tap({100, 240});
    EXPECT_TRUE(a->isOn());
    group->allowSwitchOff = true;
    Tap({100, 240});
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyOn());
}

TEST_F(Toggles, SilentSetAndCheckMark) {
    eng::UiToggle* t = Toggle("t", 100, nullptr);
    auto* mark = Panel("mark", {0, 0}, {20, 20}, &t->gameObject())->GetComponent<eng::UiImage>();
    t->graphic = mark;
    // False for the second argument keeps the listeners quiet, but the check mark still becomes
    // opaque. The tap that follows therefore turns the toggle off.
    t->SetIsOn(true, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(mark->color.a, 1.f);
    Tap({100, 240});
    EXPECT_EQ(heard, (std::vector<std::string>{"t off"}));
    EXPECT_EQ(mark->color.a, 0.f);
}

TEST_F(Toggles, DestroyedToggleLeavesItsGroup) {
    auto* group = canvas->AddComponent<eng::UiToggleGroup>();
    eng::UiToggle* a = Toggle("a", 100, group);
    Toggle("b", 300, group);
    eng::Destroy(&a->gameObject());
    test::RunFrames(1);
    // Only b is left in the group, and it can still be switched on there.
    EXPECT_EQ(group->toggles().size(), 1u);
    Tap({300, 240});
    EXPECT_EQ(heard, (std::vector<std::string>{"b on"}));
}

class Sliders : public UiFixture {};

TEST_F(Sliders, ValueIsClampedAndShownByTheFill) {
    eng::GameObject* o = Panel("slider", {400, 240}, {200, 20});
    auto* slider = o->AddComponent<eng::UiSlider>();
    auto* fill = Panel("fill", {0, 0}, {0, 20}, o)->GetComponent<eng::UiImage>();
    slider->fillRect = fill;
    slider->SetValue(0.75f);
    // The fill starts with no width and gets 0.75 x 200 = 150. Its left edge stays at the slider's
    // own, 400 - 100 = 300.
    EXPECT_FLOAT_EQ(fill->size.x, 150.f);
    eng::Rect r = fill->CanvasRect();
    EXPECT_FLOAT_EQ(r.x, 300.f);
    slider->SetValue(7.f);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // NaN compares false with both limits, so a clamp made of plain comparisons could let it
    // through. The value must stay at 1.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(Sliders, DraggingSetsTheValue) {
    eng::GameObject* o = Panel("slider", {400, 240}, {200, 20});
    auto* slider = o->AddComponent<eng::UiSlider>();
    slider->maxValue = 10.f;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->AddListener([&](float v) { values.push_back(v); });
    // The slider runs from x 300 to 500: 340 is a fifth of the way, which gives 2 of 10, and 900
    // is clamped to 10. The release at the same point reports nothing new.
    Press({340, 240}, {900, 240});
    EXPECT_EQ(values, (std::vector<float>{2.f, 10.f}));
    slider->interactable = false;
    // A press at the left end would set 0 if the slider still took input.
    Press({300, 240}, {300, 240});
    EXPECT_EQ(slider->value(), 10.f);
}

}  // namespace
