#include <gtest/gtest.h>

#include "MenuTapDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/menus/UIMain.h"
#include "game/menus/UI_Loading.h"
#include "game/services/HostScript.h"
#include "support/Frames.h"

namespace game {
namespace {

// The card stops play and still slides home and fades out on unscaled time,
// logging the end of each.
TEST(MovingCard, SlidesHomeAndFadesWhilePlayIsStopped) {
    test::LogCapture log;
    eng::GameObject* card = eng::GameObject::Create("card");
    eng::GameObject* image = eng::GameObject::Create("Image", card);
    image->transform.localPosition = {-100.f, 40.f, 0.f};
    auto* picture = image->AddComponent<eng::UiImage>();
    card->AddComponent<UIMain>();
    test::RunFrames(1);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    test::RunSeconds(0.5);
    EXPECT_NEAR(image->transform.localPosition.x, -50.f, 2.f);
    EXPECT_NEAR(picture->color.a, 0.5f, 0.02f);
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, std::string(UIMain::kMoved)));
    test::RunSeconds(0.6);
    EXPECT_EQ(image->transform.localPosition, glm::vec3(0.f));
    EXPECT_EQ(picture->color.a, 0.f);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, std::string(UIMain::kMoved)));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, std::string(UIMain::kFaded)));
    card->GetComponent<UIMain>()->OnDrag(*image);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Image"));
}

class LoadingCard : public test::MenuTapDriver {};

// The loader's card stops nothing beyond the loader: the menus come up running.
TEST_F(LoadingCard, TheMenusAfterTheLoaderRunOnNormalTime) {
    UI_Loading::currentLoadScene = UI_Loading::mainMenu;
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow("Loading"));
    test::RunFrames(3);
    EXPECT_TRUE(Shown("UI_Control/MainMenu"));
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace game
