/*
 * Checks the catalogue of other games, the promotion page that shows them and the quit dialog. A
 * text is parsed into titles, package ids and descriptions; ClickUrl turns an id into a store
 * address on the host and leaves a flag in the preferences, and those flags decide whether
 * ShowLocalAd still shows the page. Cases that look at host calls put the scripted host in place
 * first, so that it records them. The page index is static and the flags live in the preferences
 * store, so the cases count on starting with index 0 and no flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/content/HostBridgeContent.h"
#include "game/services/HostScript.h"
#include "game/services/MoreGames.h"
#include "game/services/QuitGameNormal.h"
#include "game/services/RateMoreGame.h"
#include "game/services/UISdkInterstitial.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"
#include "game/services/VeltoSdk.h"
#include "game/services/VeltoSdkSettings.h"
#include "support/Frames.h"

namespace {

using game::MoreGames;

using Lines = std::vector<std::string>;

// One catalogue text with the lists it must give and the number of error lines it must log. The
// lists may differ in length, as a dropped id leaves its title behind.
struct ParseCase {
    const char* text;
    Lines titles, urls, descriptions;
    int errors;
};

// Lets gtest name a failing case by its text, with line feeds escaped, instead of dumping the
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << testing::PrintToString(std::string(c.text)); }

class CatalogueText : public testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueText, SplitsByLineIndex) {
    test::LogCapture log;
    const MoreGames::Catalogue c = MoreGames::Parse(GetParam().text);
    EXPECT_EQ(c.titles, GetParam().titles);
    EXPECT_EQ(c.urls, GetParam().urls);
    EXPECT_EQ(c.descriptions, GetParam().descriptions);
    int errors = 0;
    // Counts by level and exact text, so other lines logged meanwhile do not disturb the number.
    for (const auto& line : log.lines) errors += line.first == eng::LogLevel::Error && line.second == "contents has error.";
    EXPECT_EQ(errors, GetParam().errors);
}

// Lines go in threes: title, package id, description. An incomplete three gives no entry at all
// and, in these cases, one error for each line that is not empty: two lines give 2, one line with
// a trailing feed gives 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, CatalogueText,
    testing::Values(
        // A trailing line feed leaves one empty last line, skipped without shifting the others.
        ParseCase{"A\ncom.a\nfirst\nB\ncom.b\nsecond\n", {"A", "B"}, {"com.a", "com.b"}, {"first", "second"}, 0},
        // A package without "com." is dropped: the later ids move up against their titles.
        ParseCase{"A\norg.a\nfirst\nB\ncom.b\nsecond", {"A", "B"}, {"com.b"}, {"first", "second"}, 0},
        ParseCase{"A\ncom.a", {}, {}, {}, 2}, ParseCase{"A\n", {}, {}, {}, 1}, ParseCase{"", {}, {}, {}, 0},
        // A carriage return stays part of its line.
        ParseCase{"A\r\ncom.a\r\nx\r\n", {"A\r"}, {"com.a\r"}, {"x\r"}, 0}));

// The content must be registered before the prefab is instantiated by name. Gives null when no
// object was made or it has no MoreGames.
MoreGames* MakeCatalogue() {
    game::HostBridgeContent::Register();
    eng::GameObject* o = eng::Resources::Instantiate(MoreGames::kPrefab);
    return o ? o->GetComponent<MoreGames>() : nullptr;
}

TEST(MoreGames, OpeningTheFirstThreeGamesEndsThePromotion) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    MoreGames* more = MakeCatalogue();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(MoreGames::count, 4);
    more->popAdObj = eng::GameObject::Create("PopAd");
    more->popAdObj->SetActive(false);
    more->ClickUrl(MoreGames::count);  // no such game: nothing opens, no flag
    EXPECT_TRUE(host.calls().empty());
    // Each round shows the page before it clicks, so with none, one or two games opened the page
    // must still come up. The flag holds i + 1, giving 1, 2 and 3, so that 0 can mean not opened
    // yet.
    for (int i = 0; i < 3; ++i) {
        more->ShowLocalAd();
        EXPECT_TRUE(more->popAdObj->activeSelf());
        more->ClosePopAd();
        more->ClickUrl(i);
        EXPECT_EQ(eng::Prefs::Store().GetInt("url_" + std::to_string(i), 0), i + 1);
    }
    EXPECT_TRUE(host.WasCalled("OpenUrl " + std::string(game::VeltoSdkSettings::detailsPagePrefix) +
                               more->moregame_url[0]));
    // Three flags are enough to end the promotion, although the catalogue holds four games.
    more->ShowLocalAd();
    EXPECT_FALSE(more->popAdObj->activeSelf());
}

TEST(MoreGames, OnlyPlainPackageIdsBecomeAddresses) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    MoreGames* more = MakeCatalogue();
    // Both ids begin with "com.", so that prefix alone does not tell them apart; the slashes must
    // make the first one fail. A refused click also leaves its flag at 0.
    more->moregame_url = {"com.x/../../etc", "com.fine_game"};
    more->ClickUrl(0);
    more->ClickUrl(1);
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0], "OpenUrl " + std::string(game::VeltoSdkSettings::detailsPagePrefix) + "com.fine_game");
    EXPECT_EQ(eng::Prefs::Store().GetInt("url_0", 0), 0);
}

TEST(QuitDialog, TheBackKeyOnAMenuOpensItAndItsButtonsAct) {
    eng::ScriptedHost& host = test::UseScriptedHost();
    MakeCatalogue();
    eng::GameObject::Create("MainMenu")->AddComponent<game::RateMoreGame>();
    // The first frame lets the new objects start. The key tap is fed before the second one, which
    // is the frame that reacts to it.
    test::RunFrames(1);
    game::QuitGameNormal* quit = game::QuitGameNormal::Instance();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isShowing());
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(1);
    EXPECT_TRUE(quit->isShowing());
    quit->RateApp();
    quit->MoreGame();
    EXPECT_TRUE(host.WasCalled("OpenUrl " + std::string(game::VeltoSdkSettings::detailsPagePrefix) + host.packageName));
    EXPECT_TRUE(host.WasCalled("OpenUrl " + std::string(game::VeltoSdkSettings::developerPagePrefix) +
                               std::string(game::VeltoSdkSettings::developerName)));
    // Rating and more games open their pages without leaving the game; the quit call may come only
    // from QuitGame below.
    EXPECT_FALSE(host.WasCalled("Quit"));
    quit->QuitGame();
    EXPECT_TRUE(host.WasCalled("Quit"));
}

TEST(QuitDialog, OneDialogForTheProcess) {
    MakeCatalogue();
    MakeCatalogue();
    // The second catalogue brings a second dialog, and the frame gives the surplus one time to go
    // before the count.
    test::RunFrames(1);
    std::vector<game::QuitGameNormal*> all;
    for (eng::GameObject* root : eng::World::Instance().roots()) root->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_NE(game::QuitGameNormal::Instance(), nullptr);
}

}  // namespace

namespace {

using game::UISdkInterstitial;

// A count reads as a number: the zeros after the comma stay.
TEST(Promotion, ReviewCountsReadAsNumbers) {
    const std::pair<int, const char*> cases[] = {
        {1000, "(1,000)"}, {1005, "(1,005)"}, {1080, "(1,080)"}, {2047, "(2,047)"}, {3100, "(3,100)"}, {4999, "(4,999)"}};
    for (const auto& [n, shown] : cases) EXPECT_EQ(UISdkInterstitial::FormatPinglun(n), shown) << n;
    // GetPinglunNum takes no argument and may answer differently from call to call, so its range
    // is sampled fifty times.
    for (int i = 0; i < 50; ++i) {
        const std::string count = UISdkInterstitial::GetPinglunNum();
        ASSERT_EQ(count.size(), 7u) << count;
        // Skips the bracket and the comma: "(2,047)" gives 2 and "047", so 2 * 1000 + 47 = 2047.
        // The size check above keeps both substr calls in range.
        const int n = std::stoi(count.substr(1, 1)) * 1000 + std::stoi(count.substr(3, 3));
        EXPECT_TRUE(n >= 1000 && n < 5000) << count;
    }
}

TEST(Promotion, ShowsEachGameForThreeSecondsAndStandsStillWhenFrozen) {
    test::UseScriptedHost();
    MoreGames* more = MakeCatalogue();
    test::RunFrames(1);
    more->ShowLocalAd();
    auto* page = more->popAdObj->GetComponent<UISdkInterstitial>();
    ASSERT_TRUE(more->popAdObj->activeInHierarchy());
    // Scaled time adds up to 1.0 s here (game 0), then 3.5 s (game 1), 6.5 s (game 2) and 9.5 s
    // (game 0 again). The 5 s run at time scale 0 count for nothing.
    test::RunSeconds(1.0);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_EQ(page->pop_name->text, more->GetMoreGameTitle(0));
    test::RunSeconds(2.5);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    EXPECT_EQ(page->distance, 0.f);
    EXPECT_EQ(page->pop_name->text, more->GetMoreGameTitle(1));
    eng::Time::SetTimeScale(0.f);
    test::RunSeconds(5.0);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    eng::Time::SetTimeScale(1.f);
    test::RunSeconds(3.0);
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    // The strip stands at kStart for the first game, at 0 for the second and at -kStart for the
    // third, then returns to kStart.
    EXPECT_EQ(page->distance, -UISdkInterstitial::kStart);
    test::RunSeconds(3.0);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_EQ(page->distance, UISdkInterstitial::kStart);
}

}  // namespace
