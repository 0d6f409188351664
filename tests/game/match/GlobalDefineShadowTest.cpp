/*
 * Checks that a shadow takes x and z from the object it follows but keeps its own height, stays
 * put without one, and lets go of one that is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/match/ShadowFollow.h"
#include "support/Frames.h"

using namespace eng;

TEST(ShadowFollow, StaysUnderTheObjectAtItsOwnHeight) {
    GameObject* ball = GameObject::Create("ball");
    GameObject* shadow = GameObject::Create("shadow");
    shadow->transform.SetPosition({0.f, 0.01f, 0.f});
    shadow->AddComponent<game::ShadowFollow>()->follow = &ball->transform;
    ball->transform.SetPosition({1.5f, 2.f, 20.f});
    // The shadow catches up when a frame runs, not at the moment the object is moved.
    test::RunFrames(1);
    EXPECT_EQ(shadow->transform.position(), glm::vec3(1.5f, 0.01f, 20.f));
    ball->transform.SetPosition({-3.f, 0.5f, 4.f});
    test::RunFrames(1);
    EXPECT_EQ(shadow->transform.position(), glm::vec3(-3.f, 0.01f, 4.f));
}

TEST(ShadowFollow, WithoutAnObjectItStays) {
    GameObject* shadow = GameObject::Create("shadow");
    shadow->transform.SetPosition({1.f, 2.f, 3.f});
    shadow->AddComponent<game::ShadowFollow>();
    test::RunFrames(2);
    EXPECT_EQ(shadow->transform.position(), glm::vec3(1.f, 2.f, 3.f));
}

TEST(ShadowFollow, LetsGoOfADestroyedObject) {
    GameObject* player = GameObject::Create("player");
    GameObject* hand = GameObject::Create("hand", player);
    hand->transform.SetPosition({2.f, 1.f, 2.f});
    GameObject* shadow = GameObject::Create("shadow");
    auto* follow = shadow->AddComponent<game::ShadowFollow>();
    follow->follow = &hand->transform;
    // No frame has run yet, so the shadow is still at the origin. Destruction waits for the next
    // frame, in which the shadow copies the hand's x and z once more; hence (2, 0, 2) at the end.
    Destroy(player);  // the followed child goes with its parent
    test::RunFrames(1);
    EXPECT_EQ(follow->follow, nullptr);
    test::RunFrames(2);  // and reads nothing freed afterwards
    EXPECT_EQ(shadow->transform.position(), glm::vec3(2.f, 0.f, 2.f));
}
