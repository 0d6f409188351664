#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/menus/MenuTapDriver.h"
#include "game/menus/MyButton.h"
#include "game/menus/UI_ChooseSet.h"
#include "game/menus/UI_SelectGround.h"
#include "game/menus/UI_SelectPlayer.h"
#include "game/menus/UI_Select_Player_Creator.h"
#include "game/menus/UI_Set_Creator.h"
#include "game/menus/UI_TourInfo.h"
#include "game/store/UI_BuyCoin_Creator.h"
#include "game/store/UI_buyCoin.h"

namespace game {
namespace {

template <class T>
T* InScene() {
    return eng::World::Instance().FindComponent<T>();
}

// The screen's own object is switched on (the court picker's panel around it is the quick-play screen's).
bool Showing(const eng::Component* screen) { return screen && screen->gameObject().activeSelf(); }

struct ReturnCase {
    const char* name;
    int whichCall;
    // The screen that should be back once the coin-pack screen closes.
    const eng::Component* (*returned)();
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }

// The coin-pack screen opened over a menu screen gives control back to that
// screen when the player closes it, and closes the coin dialog holding it.
class CoinPackReturn : public test::MenuTapDriver, public testing::WithParamInterface<ReturnCase> {};

TEST_P(CoinPackReturn, ClosingShowsTheScreenThatOpenedIt) {
    GameData::saveHasChoosePlayer(1);
    OpenMenu();
    test::RunFrames(1);
    ASSERT_FALSE(Showing(GetParam().returned()));
    eng::GameObject* dialog = eng::Resources::Instantiate(UI_BuyCoin_Creator::kPath);
    ASSERT_NE(dialog, nullptr);
    UI_BuyCoin_Creator::instance->Show();
    ASSERT_NE(eng::Resources::Instantiate(UI_buyCoin::kPath, dialog), nullptr);
    UI_buyCoin* screen = UI_buyCoin::instance;
    ASSERT_NE(screen, nullptr);
    screen->Show(GetParam().whichCall, nullptr, InScene<UI_TourInfo>(), InScene<UI_Select_Player_Creator>(),
                 InScene<UI_SelectGround>(), InScene<UI_Set_Creator>());
    test::RunFrames(1);

    screen->btBack->isClicked = true;
    test::RunSeconds(1.0);  // the creators open their screens after a short wait
    EXPECT_TRUE(Showing(GetParam().returned()));
    EXPECT_FALSE(Showing(screen));
    EXPECT_FALSE(UI_BuyCoin_Creator::instance->isShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Callers, CoinPackReturn,
    testing::Values(ReturnCase{"OpponentPicker", UI_buyCoin::UI_QUICKPLAY_SELECT_PLAYER,
                               []() -> const eng::Component* { return UI_SelectPlayer::instance; }},
                    ReturnCase{"CourtPicker", UI_buyCoin::UI_QUICKPALY_SELECT_SET,
                               []() -> const eng::Component* { return InScene<UI_SelectGround>(); }},
                    ReturnCase{"RoundScreen", UI_buyCoin::UI_TOUR_INFO,
                               []() -> const eng::Component* { return InScene<UI_TourInfo>(); }},
                    ReturnCase{"TournamentList", UI_buyCoin::UI_WORLD_TOUR_SET_CHOOSE,
                               []() -> const eng::Component* { return UI_ChooseSet::instance; }}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
