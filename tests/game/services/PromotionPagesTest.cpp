// The maker's promotion pages as a player meets them: the main menu's More
// Games button, the sliding promotional page with its buttons, the list of
// every game with its banner strip, and the legacy quit question.
#include <gtest/gtest.h>

#include <string>

#include "HostScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/GuiTexture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/MyButton.h"
#include "game/menus/ScrollViewController.h"
#include "game/menus/UI_QuitGame.h"
#include "game/services/MoreGames.h"
#include "game/services/UISdkInterstitial.h"
#include "game/services/UISdkMoreGame.h"
#include "game/services/VeltoSdk.h"
#include "game/services/VeltoSdkSettings.h"
#include "support/Frames.h"

namespace game {
namespace {

// Opens the real main menu with the bridge running and gives the cases taps on page widgets by
// child name. What the pages ask of the host is read back from the recorded calls.
class PromotionPages : public test::MenuTapDriver {
protected:
    void SetUp() override {
        MenuTapDriver::SetUp();
        // Put in place before the menu and the bridge start, so that their first host calls
        // already go to the scripted host. MoreGames is looked up only after Launch and two
        // frames, when it must exist.
        host = &test::UseScriptedHost();
        OpenMenu();
        VeltoSdk::Launch();
        test::RunFrames(2);
        more = MoreGames::Instance();
        ASSERT_NE(more, nullptr);
    }
    // Press and release get a frame each, so that the pages see the pointer go down before it
    // comes up.
    static void TapAt(glm::vec2 at) {
        eng::Input::FeedPointerDown(eng::Input::kMousePointer, at);
        test::RunFrames(1);
        eng::Input::FeedPointerUp(eng::Input::kMousePointer, at);
        test::RunFrames(1);
    }
    // A tap in the middle of a page's widget.
    static void TapOn(eng::GameObject* page, const std::string& child) {
        eng::GameObject* o = page->FindChild(child);
        // A failed assertion here leaves only this helper; the calling case runs on without the
        // tap.
        ASSERT_NE(o, nullptr) << child;
        // The rectangle is read at the moment of the tap, so a widget that has moved is still hit
        // in its middle: x 100 and width 200 give 200.
        const eng::Rect r = o->GetComponent<eng::UiGraphic>()->ScreenRect();
        TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // The exact call the host records when a game's store page opens. There is no range check, so
    // the index must lie within moregame_url.
    std::string StorePage(int game) const {
        return "OpenUrl " + std::string(VeltoSdkSettings::detailsPagePrefix) + more->moregame_url[game];
    }
    // Taps the menu button and waits half a second, well within the three seconds of the first
    // game, so game 0 is still on show afterwards. Which page comes up depends on the flags: with
    // the first three games opened it is the list.
    void OpenPromotion() {
        ASSERT_TRUE(Tap("UI_Control/MainMenu/MoreGames"));
        test::RunSeconds(0.5);
    }

    // Not owned: UseScriptedHost hands the object over to eng::Host and returns a reference to it.
    eng::ScriptedHost* host = nullptr;
    MoreGames* more = nullptr;
};

TEST_F(PromotionPages, MoreGamesOnTheMenuShowsTheGameOnShowWithItsPictures) {
    OpenPromotion();
    ASSERT_TRUE(more->popAdObj->activeInHierarchy());
    EXPECT_TRUE(Shown("UI_Control/MainMenu/QuickPlay"));  // the menu stays under the page
    auto* page = more->popAdObj->GetComponent<UISdkInterstitial>();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(more->GetBannerTexture(i), nullptr);
        EXPECT_EQ(page->pop_image[i]->texture, more->GetBannerTexture(i));
    }
    // Without this, one picture shared by all the games would pass the loop above.
    EXPECT_NE(more->GetBannerTexture(0), more->GetBannerTexture(1));
    EXPECT_EQ(page->pop_icon->texture, more->GetBannerIconTexture(0));
    EXPECT_EQ(page->pop_name->text, "Baseline Golf");
    // With the 0.5 s from OpenPromotion this makes 3.5 s, past the first change at 3 s, so game 1
    // is on show for the taps that follow.
    test::RunSeconds(3.0);
    EXPECT_EQ(page->pop_icon->texture, more->GetBannerIconTexture(1));
    EXPECT_EQ(page->pop_name->text, "Baseline Bowling");

    TapOn(more->popAdObj, "Download");  // the game on show
    EXPECT_TRUE(host->WasCalled(StorePage(1)));
    EXPECT_EQ(eng::Prefs::Store().GetInt("url_1", 0), 2);
    TapOn(more->popAdObj, "Picture");
    // The picture opens the same page as the download button. The count has to reach 2, since
    // WasCalled would already be true from the first tap.
    EXPECT_EQ(test::CountCalls(*host, StorePage(1)), 2);
    TapOn(more->popAdObj, "No");
    EXPECT_FALSE(more->popAdObj->activeInHierarchy());
    // No just closes the page; leaving the game is left to Yes.
    EXPECT_FALSE(host->WasCalled("Quit"));
}

TEST_F(PromotionPages, YesOnThePromotionQuitsTheGame) {
    OpenPromotion();
    TapOn(more->popAdObj, "Yes");
    EXPECT_TRUE(host->WasCalled("Quit"));
}

TEST_F(PromotionPages, MoreGamesOnThePromotionListsEveryGame) {
    OpenPromotion();
    TapOn(more->popAdObj, "MoreGames");
    EXPECT_FALSE(more->popAdObj->activeInHierarchy());
    ASSERT_TRUE(more->moreGameObj->activeInHierarchy());
    // Gives the list a frame to fill its entries before they are read.
    test::RunFrames(1);
    auto* list = more->moreGameObj->GetComponent<UISdkMoreGame>();
    // The list has five entries for four games: 0 to 3 are filled from the catalogue and entry 4
    // stays hidden.
    ASSERT_EQ(list->allIconObj.size(), 5u);
    for (int i = 0; i < MoreGames::count; ++i) {
        eng::GameObject* entry = list->allIconObj[i];
        EXPECT_TRUE(entry->activeInHierarchy());
        EXPECT_EQ(entry->FindChild("Title")->GetComponent<eng::UiText>()->text, more->GetMoreGameTitle(i));
        EXPECT_EQ(entry->FindChild("Des")->GetComponent<eng::UiText>()->text, more->GetMoreGameDes(i));
        EXPECT_EQ(entry->FindChild("Icon")->GetComponent<eng::UiImage>()->texture, more->GetNormalIconTexture(i));
    }
    EXPECT_FALSE(list->allIconObj[4]->activeInHierarchy());  // no fifth game

    TapOn(more->moreGameObj, "Item3");  // the fourth game is not one of the flagged three
    EXPECT_TRUE(host->WasCalled(StorePage(3)));
    // Were this game flagged like the first three, the value would be 4.
    EXPECT_EQ(eng::Prefs::Store().GetInt("url_3", 0), 0);
    TapOn(more->moreGameObj, "AllGames");
    EXPECT_TRUE(host->WasCalled("OpenUrl " + std::string(VeltoSdkSettings::developerPagePrefix) +
                                std::string(VeltoSdkSettings::developerName)));
    TapOn(more->moreGameObj, "Close");
    EXPECT_FALSE(more->moreGameObj->activeInHierarchy());
}

TEST_F(PromotionPages, OnceTheThreeAreOpenedTheMenuButtonGoesToTheList) {
    // Calls ClickUrl directly to set the three flags that end the promotion, without going through
    // the page.
    for (int i = 0; i < 3; ++i) more->ClickUrl(i);
    OpenPromotion();
    EXPECT_FALSE(more->popAdObj->activeInHierarchy());
    EXPECT_TRUE(more->moreGameObj->activeInHierarchy());
}

TEST(MoreGameList, EntryNamesCarryTheGameIndexAfterFourLetters) {
    EXPECT_EQ(UISdkMoreGame::EntryIndex("Item0"), 0);
    EXPECT_EQ(UISdkMoreGame::EntryIndex("Item12"), 12);
    // Here -1 means no game. The texts cover a missing number, names shorter than the four
    // letters, a letter in place of the number, a sign, and a letter after a valid digit.
    for (const char* bad : {"Item", "Ite", "", "Itemx", "Item-1", "Item2b"})
        EXPECT_EQ(UISdkMoreGame::EntryIndex(bad), -1) << bad;
}

// The list's banner glides to the second game after 1 s and to the third
// after 5 s, and jumps back to the first after 10 s; the dark dot follows.
TEST_F(PromotionPages, TheListBannerGlidesThroughThreeGames) {
    more->OpenMoreGames();
    test::RunFrames(1);
    auto* banner = more->moreGameObj->GetComponent<ScrollViewController>();
    // Gives the index of the single black dot, -1 if none is black, and 9 if several are: with the
    // first and third black, which goes from 0 to 9. Comparing with 0, 1 or 2 thus also proves
    // that the other dots are not black.
    const auto dark = [banner] {
        const eng::UiImage* dots[] = {banner->dot1, banner->dot2, banner->dot3};
        int which = -1;
        for (int i = 0; i < 3; ++i)
            if (dots[i]->color == glm::vec4(0.f, 0.f, 0.f, 1.f)) which = which < 0 ? i : 9;
        return which;
    };
    EXPECT_FLOAT_EQ(banner->distance, ScrollViewController::kPageOffset);
    EXPECT_EQ(dark(), 0);
    // Scaled time reaches 0.8 s here, then 3.3 s (second game), 6.3 s (third) and just over 10.1 s
    // (first again), with the tap's two frames added before the last stretch. The frozen 3 s in
    // between do not count.
    test::RunSeconds(0.8);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    test::RunSeconds(2.5);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    EXPECT_EQ(dark(), 1);
    // The offset goes from kPageOffset through 0 to -kPageOffset. A glide only comes near its goal
    // in the time given, hence the tolerance here and below; the jump back to the first game is
    // compared as exact.
    EXPECT_NEAR(banner->distance, 0.f, 1.f);
    // The offset is also applied to the strip itself and not merely kept as a number.
    EXPECT_NEAR(banner->content->transform.localPosition.x, banner->distance, 1e-4f);
    eng::Time::SetTimeScale(0.f);
    const float frozen = banner->distance;
    test::RunSeconds(3.0);
    EXPECT_FLOAT_EQ(banner->distance, frozen);
    eng::Time::SetTimeScale(1.f);
    test::RunSeconds(3.0);
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    EXPECT_EQ(dark(), 2);
    EXPECT_NEAR(banner->distance, -ScrollViewController::kPageOffset, 5.f);
    TapOn(more->moreGameObj, "Banner");
    EXPECT_TRUE(host->WasCalled(StorePage(2)));
    test::RunSeconds(3.8);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_FLOAT_EQ(banner->distance, ScrollViewController::kPageOffset);
}

// The legacy quit question: raised into its panel when shown; no and the
// back key close it, more games does nothing, yes quits.
TEST_F(PromotionPages, LegacyQuitQuestion) {
    auto* quit = more->quitGameObj->GetComponent<UI_QuitGame>();
    EXPECT_FALSE(more->quitGameObj->activeSelf());
    quit->show();
    test::RunFrames(1);
    // The shown position is the resting one plus a fixed shift. Comparing with the sum also
    // catches a shift applied twice or left out.
    EXPECT_EQ(quit->btYes->transform().localPosition, UI_QuitGame::btYesPos + UI_QuitGame::buttonAdd);
    EXPECT_EQ(quit->title->transform.localPosition, UI_QuitGame::titlePos + UI_QuitGame::titleAdd);
    // The dialog polls its buttons, so it acts on a click by the frame after it.
    const auto tap = [](MyButton* b) {
        const eng::Rect r = b->gameObject().GetComponent<eng::GuiTexture>()->GetScreenRect();
        TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        test::RunFrames(1);
    };
    // Remembers the number of calls so far, so that any new host call caused by the more games
    // button shows up.
    const size_t callsBefore = host->calls().size();
    tap(quit->btMoreGame);
    EXPECT_TRUE(more->quitGameObj->activeSelf());
    // The click has to be used up even though it does nothing, or it would still be pending on
    // later frames.
    EXPECT_FALSE(quit->btMoreGame->isClicked);
    EXPECT_EQ(host->calls().size(), callsBefore);
    tap(quit->btNo);
    EXPECT_FALSE(more->quitGameObj->activeSelf());
    quit->show();
    test::RunFrames(1);
    eng::Input::FeedKeyTap(eng::KeyCode::Escape);
    test::RunFrames(1);
    EXPECT_FALSE(more->quitGameObj->activeSelf());
    quit->show();
    quit->ShowNormal(false);
    test::RunFrames(1);
    EXPECT_TRUE(quit->showNormal);  // put back into the dialog on the next frame
    tap(quit->btYes);
    EXPECT_TRUE(host->WasCalled("Quit"));
}

}  // namespace
}  // namespace game
