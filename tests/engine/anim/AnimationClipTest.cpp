/*
 * Checks the sampling of a clip's rotation keys against a plain reference. Each parameter set is
 * added to a clip key by key, then sampled over a long run of times with one cursor carried
 * through. A linear search over the clip's own keys works out each expected rotation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"

namespace {

struct Key {
    float time;
    glm::vec3 degrees;
};

// Keys added in any order sample, bit for bit, as a blend of the two keys
// about the time would: the arcs kept between keys must follow every insertion.
class ClipSampling : public testing::TestWithParam<std::vector<Key>> {};

TEST_P(ClipSampling, BlendsTheKeysAboutEachTime) {
    eng::AnimationClip clip("clip", 2.f);
    std::vector<Key> sorted;
    for (const Key& k : GetParam()) {
        clip.AddRotation("joint", k.time, k.degrees);
        // upper_bound puts a key after those of equal time already there, so ties keep the order
        // they were added in.
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), k.time,
                                       [](float t, const Key& key) { return t < key.time; }),
                      k);
    }
    const auto& keys = clip.tracks()[0].keys;
    // Forwards, backwards and jumping about, as clips are played.
    std::vector<float> times;
    // Steps of 1/64 s are exact in a float, so samples land right on keys (i = 48 gives 0.5) and
    // run 0.25 s past both ends.
    for (int i = 0; i <= 160; ++i) times.push_back(-0.25f + static_cast<float>(i) / 64.f);
    for (int i = 160; i >= 0; --i) times.push_back(-0.25f + static_cast<float>(i) / 64.f);
    // 37 and 161 share no factor, so each time comes up once, in jumps: i = 0, 37, 74, 111, 148,
    // 24.
    for (int i = 0; i <= 160; ++i) times.push_back(-0.25f + static_cast<float>(i * 37 % 161) / 64.f);
    size_t cursor = 0;
    for (const float t : times) {
        const float at = std::clamp(t, 0.f, 2.f);
        size_t b = 0;
        while (b < keys.size() && keys[b].time < at) ++b;
        // With keys at 0, 0.25, 1, 1, 1.5 and 2, time 1.25 gives b = 4 and a = 3, the later key at
        // 1 s, and a blend of 0.5.
        const size_t a = b == 0 ? 0 : (b == keys.size() ? keys.size() - 1 : b - 1);
        if (b == keys.size()) b = keys.size() - 1;
        const float span = keys[b].time - keys[a].time;
        const float blend = a == b ? 0.f : (span > 0.f ? (at - keys[a].time) / span : 1.f);
        const glm::quat expected = glm::slerp(keys[a].rotation, keys[b].rotation, blend);
        const glm::quat sampled = clip.SampleRotation(0, t, cursor);
        EXPECT_EQ(std::memcmp(&sampled, &expected, sizeof sampled), 0) << "at " << t;
    }
    // The expected blends trust the clip's key order, so that order is checked separately here.
    ASSERT_EQ(keys.size(), sorted.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].time, sorted[i].time);
}

INSTANTIATE_TEST_SUITE_P(
    AnyOrder, ClipSampling,
    testing::Values(
        std::vector<Key>{{0.f, {0, 0, 0}}, {0.5f, {20, 0, 0}}, {1.f, {40, 10, 0}}, {2.f, {80, 0, 30}}},
        std::vector<Key>{{2.f, {80, 0, 30}}, {1.f, {40, 10, 0}}, {0.5f, {20, 0, 0}}, {0.f, {0, 0, 0}}},
        std::vector<Key>{{0.f, {0, 0, 0}}, {2.f, {80, 0, 0}}, {1.f, {40, 0, 0}}, {1.5f, {60, 5, 0}},
                         {0.25f, {-30, 0, 0}}, {1.f, {45, 0, 0}}},
        // Keys on opposite sides of the sphere, and two alike.
        std::vector<Key>{{0.f, {0, 0, 0}}, {1.f, {0, 350, 0}}, {1.5f, {0, 350, 0}}, {2.f, {179, 0, 0}}}));

}  // namespace
