#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Scenes and their extras outlive a test, so their builders capture nothing local.
std::string& Built() {
    static std::string built;
    return built;
}

// Several owners add to one scene: each extra runs after the scene's own
// builder, in the order added, on every load; the same key replaces.
TEST(SceneExtras, BuiltAfterTheSceneInOrderAndReplacedByKey) {
    World& w = World::Instance();
    Built().clear();
    w.RegisterScene("court", [] { Built() += "scene "; });
    w.AddSceneExtra("court", "screens", [] { Built() += "old-screens "; });
    w.AddSceneExtra("court", "training", [] { Built() += "training "; });
    w.AddSceneExtra("court", "screens", [] { Built() += "screens "; });
    w.AddSceneExtra("menu", "other", [] { Built() += "menu-extra "; });
    ASSERT_TRUE(w.LoadSceneNow("court"));
    EXPECT_EQ(Built(), "scene screens training ");
    Built().clear();
    ASSERT_TRUE(w.LoadSceneNow("court"));
    EXPECT_EQ(Built(), "scene screens training ");
}

TEST(SceneExtras, AnExtraForAnUnknownSceneLoadsNothing) {
    World& w = World::Instance();
    Built().clear();
    w.AddSceneExtra("nowhere", "x", [] { Built() += "x"; });
    EXPECT_FALSE(w.LoadSceneNow("nowhere"));
    EXPECT_EQ(Built(), "");
}

}  // namespace
}  // namespace eng
