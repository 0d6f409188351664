/*
 * Builds the options panel and keeps its controls in step with the saved settings. Music, sound
 * and tie-break are switches whose clicks go through SettingSwitches, while the starting score and
 * the number of sets are toggle pairs that write straight to GameData. Show makes the panel
 * visible and then reads the settings back into the controls. Choices take effect on the click, so
 * Hide has nothing to save.
 */
#include "game/menus/UI_ChooseSetObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "game/data/GameData.h"
#include "game/menus/MenuLook.h"
#include "game/menus/SettingSwitches.h"
#include "game/services/UiClickSound.h"

namespace game {

void UI_ChooseSetObject::Show() {
    // Switching on recursively lights the ON and OFF markers together, so Init has to come after
    // it to leave one of each pair visible.
    gameObject().SetActiveRecursively(true);
    Init();
}

void UI_ChooseSetObject::Hide() { gameObject().SetActiveRecursively(false); }

void UI_ChooseSetObject::ShowMarkers(const Markers& markers, bool on) {
    // Slot 0 holds the ON marker and slot 1 the OFF marker; they are driven as opposites, so one
    // call settles both.
    if (markers[0]) markers[0]->SetActiveRecursively(on);
    if (markers[1]) markers[1]->SetActiveRecursively(!on);
}

void UI_ChooseSetObject::Init() {
    ShowMarkers(music_on_off, GameData::readMusic());
    ShowMarkers(sound_on_off, GameData::readSound());
    ShowMarkers(break_on_off, GameData::readIsTieBreak());
    const bool fourAll = GameData::readNumberOfGames();
    const bool threeSets = GameData::readNumberOfSets();
    // Just the matching toggle is switched on, and clearing its partner is left to the toggle
    // group. If either toggle of a pair is missing, the pair is skipped.
    if (vvv[0] && vvv[1]) (fourAll ? vvv[0] : vvv[1])->SetIsOn(true, false);
    if (sets[0] && sets[1]) (threeSets ? sets[0] : sets[1])->SetIsOn(true, false);
}

void UI_ChooseSetObject::OnClickMusic() {
    // The new value is the opposite of what SettingSwitches holds, not of what the markers show,
    // so a stale marker is corrected by the click.
    const bool on = !SettingSwitches::IsOn(SettingSwitches::Music);
    ShowMarkers(music_on_off, on);
    SettingSwitches::Set(SettingSwitches::Music, on);
}

void UI_ChooseSetObject::OnClickSound() {
    const bool on = !SettingSwitches::IsOn(SettingSwitches::Sound);
    ShowMarkers(sound_on_off, on);
    SettingSwitches::Set(SettingSwitches::Sound, on);
}

void UI_ChooseSetObject::OnClickBreak() {
    const bool on = !SettingSwitches::IsOn(SettingSwitches::TieBreak);
    ShowMarkers(break_on_off, on);
    SettingSwitches::Set(SettingSwitches::TieBreak, on);
}

// The two-way choices are stored as signs: 1 for the first option (4-4, or three sets) and -1 for
// the second (0-0, or five sets).
void UI_ChooseSetObject::OnClick_0V0() { GameData::saveNumberOfGames(-1); }
void UI_ChooseSetObject::OnClick_4V4() { GameData::saveNumberOfGames(1); }
void UI_ChooseSetObject::OnClick_Sets3() { GameData::saveNumberOfSets(1); }
void UI_ChooseSetObject::OnClick_Sets5() { GameData::saveNumberOfSets(-1); }

namespace {

// A switch row: the name, and a button whose face shows "ON" or "OFF".
UI_ChooseSetObject::Markers Switch(eng::GameObject* parent, const char* name, float y, std::function<void()> onClick) {
    MenuLook::Label(parent, std::string(name) + "Label", name, {-140.f, y}, {240.f, 50.f}, 26.f);
    // The button's own text stays empty because the two marker panels, each as large as the
    // button, supply the word.
    eng::UiButton* button =
        MenuLook::Button(parent, name, "", {130.f, y}, {160.f, 52.f}, std::move(onClick), MenuLook::kPanelLight);
    eng::GameObject* face = &button->gameObject();
    eng::UiImage* on = MenuLook::Panel(face, "On", {0.f, 0.f}, {160.f, 52.f}, MenuLook::kAccent);
    MenuLook::Label(&on->gameObject(), "Text", "ON", {0.f, 0.f}, {160.f, 52.f}, 24.f);
    eng::UiImage* off = MenuLook::Panel(face, "Off", {0.f, 0.f}, {160.f, 52.f}, MenuLook::kPanelLight);
    MenuLook::Label(&off->gameObject(), "Text", "OFF", {0.f, 0.f}, {160.f, 52.f}, 24.f);
    // The order matters: ShowMarkers takes the first entry as ON and the second as OFF.
    return {&on->gameObject(), &off->gameObject()};
}

// A choice of two: toggles in a group, each a rounded face with its check mark.
UI_ChooseSetObject::Pair Choice(eng::GameObject* parent, const char* name, float y, const char* first,
                                const char* second, std::function<void()> onFirst, std::function<void()> onSecond) {
    MenuLook::Label(parent, std::string(name) + "Label", name, {-140.f, y}, {240.f, 50.f}, 26.f);
    eng::GameObject* groupObject = MenuLook::Group(parent, name);
    auto* group = groupObject->AddComponent<eng::UiToggleGroup>();
    UI_ChooseSetObject::Pair pair{};
    const char* texts[2] = {first, second};
    // The handlers go into an array so that one loop can build both toggles; index 0 is the first
    // option in texts, handlers and the returned pair alike.
    std::function<void()> handlers[2] = {std::move(onFirst), std::move(onSecond)};
    for (int i = 0; i < 2; ++i) {
        // The faces stand 100 units apart, at x 80 and 180; being 92 wide, they leave a gap of 8.
        eng::UiImage* face =
            MenuLook::Panel(groupObject, texts[i], {80.f + i * 100.f, y}, {92.f, 52.f}, MenuLook::kPanelLight);
        eng::UiImage* check =
            MenuLook::Panel(&face->gameObject(), "Check", {0.f, 0.f}, {92.f, 52.f}, MenuLook::kAccent);
        MenuLook::Label(&face->gameObject(), "Text", texts[i], {0.f, 0.f}, {92.f, 52.f}, 22.f);
        auto* toggle = face->gameObject().AddComponent<eng::UiToggle>();
        toggle->targetGraphic = face;
        toggle->graphic = check;
        toggle->SetGroup(group);
        UiClickSound::On(toggle);
        // The handler is copied into the listener, since the local array is gone once this
        // function returns. It runs just when a toggle goes on: picking "5" turns "3" off, and
        // without the test that change would save three sets as well.
        toggle->AddListener([handler = handlers[i]](bool on) {
            if (on) handler();
        });
        pair[i] = toggle;
    }
    return pair;
}

}  // namespace

UI_ChooseSetObject* UI_ChooseSetObject::Build(eng::GameObject* parent) {
    // The five rows below are 60 units apart, from 120 down to -120, measured from this group's
    // own centre.
    eng::GameObject* panel = MenuLook::Group(parent, "ChooseSetObject", {0.f, 15.f});
    auto* options = panel->AddComponent<UI_ChooseSetObject>();
    options->music_on_off = Switch(panel, "Music", 120.f, [options] { options->OnClickMusic(); });
    options->sound_on_off = Switch(panel, "Sound", 60.f, [options] { options->OnClickSound(); });
    options->break_on_off = Switch(panel, "Tie-break", 0.f, [options] { options->OnClickBreak(); });
    // The first option must be the one that Init selects for true: "4-4" here, and "3" in the pair
    // below. Swapping the texts means swapping the handlers and Init's choice too.
    options->vvv = Choice(
        panel, "Set starts at", -60.f, "4-4", "0-0", [options] { options->OnClick_4V4(); },
        [options] { options->OnClick_0V0(); });
    options->sets = Choice(
        panel, "Best of", -120.f, "3", "5", [options] { options->OnClick_Sets3(); },
        [options] { options->OnClick_Sets5(); });
    return options;
}

}  // namespace game
