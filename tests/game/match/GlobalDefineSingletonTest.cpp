/*
 * Tests a base class that keeps one static instance per derived type: the first component to wake
 * takes the place, a later one causes a warning, and destroying the holder frees the place. On an
 * active object waking happens within AddComponent, while Destroy takes effect when a frame runs,
 * so the tests that destroy run one before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/match/MonoInstance.h"
#include "support/Frames.h"
#include "support/LogWarnings.h"

using namespace eng;

namespace {
// Each type passes itself as the template argument and so gets an instance of its own.
struct Screen1 : game::MonoInstance<Screen1> {};
struct Screen2 : game::MonoInstance<Screen2> {};
// A screen with its own wake-up step keeps its own reference instead.
struct OwnWake : game::MonoInstance<OwnWake> {
    // Replaces the base step that registers the component.
    void Awake() override {}
};
// A screen whose own OnDestroy skips the base one.
struct OwnDestroy : game::MonoInstance<OwnDestroy> {
    void OnDestroy() override {}
};
}  // namespace

TEST(MonoInstance, TheFirstToWakeIsTheInstancePerType) {
    auto* a = GameObject::Create("a")->AddComponent<Screen1>();
    auto* b = GameObject::Create("b")->AddComponent<Screen2>();
    EXPECT_EQ(Screen1::instance, a);
    EXPECT_EQ(Screen2::instance, b);
}

TEST(MonoInstance, ASecondOneWarnsWithTheFirstsNameAndStaysAlive) {
    // Has to exist before the second screen wakes to catch the warning.
    test::LogWarnings warnings;
    auto* first = GameObject::Create("UI_Store")->AddComponent<Screen1>();
    GameObject* secondObject = GameObject::Create("copy");
    secondObject->AddComponent<Screen1>();
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"UI_Store instance should be singleton!"});
    EXPECT_EQ(Screen1::instance, first);
    test::RunFrames(1);
    EXPECT_FALSE(secondObject->destroyed());
}

TEST(MonoInstance, WakingWhileInactiveRegistersOnActivation) {
    GameObject* o = GameObject::Create("later");
    o->SetActive(false);
    auto* s = o->AddComponent<Screen1>();
    EXPECT_EQ(Screen1::instance, nullptr);
    o->SetActive(true);
    EXPECT_EQ(Screen1::instance, s);
}

TEST(MonoInstance, DestroyingTheInstanceClearsIt) {
    GameObject* o = GameObject::Create("a");
    o->AddComponent<Screen1>();
    Destroy(o);
    test::RunFrames(1);
    EXPECT_EQ(Screen1::instance, nullptr);
    auto* next = GameObject::Create("b")->AddComponent<Screen1>();
    EXPECT_EQ(Screen1::instance, next);
}

TEST(MonoInstance, DestroyingADuplicateKeepsTheLiveInstance) {
    auto* first = GameObject::Create("a")->AddComponent<Screen1>();
    GameObject* copy = GameObject::Create("b");
    copy->AddComponent<Screen1>();
    // The copy never held the place, so its end must not clear it while the first is still alive.
    Destroy(copy);
    test::RunFrames(1);
    EXPECT_EQ(Screen1::instance, first);
}

TEST(MonoInstance, AnOwnWakeUpStepDoesNotRegister) {
    GameObject::Create("own")->AddComponent<OwnWake>();
    EXPECT_EQ(OwnWake::instance, nullptr);
}

TEST(MonoInstance, AnOwnDestroyStepStillLeavesNoDanglingInstance) {
    GameObject* o = GameObject::Create("own");
    o->AddComponent<OwnDestroy>();
    ASSERT_NE(OwnDestroy::instance, nullptr);
    Destroy(o);
    test::RunFrames(1);
    // The type's OnDestroy does nothing, so clearing the instance cannot depend on that method.
    EXPECT_EQ(OwnDestroy::instance, nullptr);
}
