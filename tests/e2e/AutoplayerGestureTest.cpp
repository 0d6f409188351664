#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AutoplayMatch.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/physics/ShotAiming.h"
#include "game/physics/TennisScript.h"

namespace {

using test::AutoplayMatch;
using test::MatchEventRecorder;

struct ScreenSize {
    int width, height;
};

// What the built-in player's finger did over a few whole matches on one
// screen, with a clumsy hand and with a sure one.
struct Hand {
    int swipes = 0, offScreen = 0;  // swipes made; of them, those that left the glass
    // By the stroke's fly pattern: its swipe's length over the length the
    // game takes as plain depth for that pattern on this screen.
    std::map<int, std::vector<float>> againstReference;
};

int PatternOf(const std::string& name) {
    if (name == "HIT_ZHENGPAI") return game::TennisScript::HIT_ZHENGPAI;
    if (name == "HIT_TOPSPIN") return game::TennisScript::HIT_TOPSPIN;
    if (name == "HIT_BACKSPIN") return game::TennisScript::HIT_BACKSPIN;
    return -1;
}

Hand Watch(ScreenSize size) {
    Hand hand;
    for (uint32_t seed : {3u, 4u, 5u, 6u}) {
        const float skill = seed < 5 ? 0.7f : 1.f;
        eng::World::Instance().Clear();
        eng::ResetAllStatics();
        eng::Screen::width = size.width;
        eng::Screen::height = size.height;
        game::GameRule::quickPlayerSetNumber = 3;
        size_t seen = 0;
        glm::vec2 start{0.f};
        bool off = false;
        AutoplayMatch::Play(seed, skill, seed % 2 == 0, 60 * 60 * 30, [&](const std::vector<std::string>& lines) {
            for (int i = 0; i < eng::Input::touchCount(); ++i) {
                const eng::Touch t = eng::Input::GetTouch(i);
                const glm::vec2 p = t.position;
                if (t.phase == eng::TouchPhase::Began) start = p, off = false;
                off = off || p.x < 0.f || p.y < 0.f || p.x > float(size.width) || p.y > float(size.height);
                if (t.phase == eng::TouchPhase::Ended && p != start) {
                    ++hand.swipes;
                    hand.offScreen += off;
                }
            }
            for (; seen < lines.size(); ++seen) {
                const std::string& l = lines[seen];
                if (MatchEventRecorder::Str(l, "type") != "stroke" || MatchEventRecorder::Str(l, "side") != "PLAYER")
                    continue;
                const int pattern = PatternOf(MatchEventRecorder::Str(l, "fly_pattern"));
                if (pattern < 0) continue;
                hand.againstReference[pattern].push_back(game::GameLogic::finger_para.actualLength /
                                                         game::ShotAiming::FingerLengthReference(pattern));
            }
        });
    }
    return hand;
}

float Median(std::vector<float> v) {
    if (v.empty()) return 0.f;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// On every screen class the built-in player's finger stays on the glass, as a
// finger must, and its drives and slices are as long against the lengths that
// class takes as plain depth as they are on the 800 x 480 screen.
TEST(AutoplayerGestures, StayOnTheScreenAndFollowTheScreenClass) {
    const ScreenSize sizes[] = {{800, 480}, {640, 360}, {1280, 720}, {1920, 1080}};
    std::vector<Hand> hands;
    for (ScreenSize size : sizes) hands.push_back(Watch(size));
    const Hand& reference = hands.front();
    for (size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(std::to_string(sizes[i].width) + "x" + std::to_string(sizes[i].height));
        const Hand& hand = hands[i];
        EXPECT_GT(hand.swipes, 100);
        EXPECT_EQ(hand.offScreen, 0) << "of " << hand.swipes << " swipes";
        for (const auto& [pattern, ratios] : reference.againstReference) {
            SCOPED_TRACE(pattern);
            const auto mine = hand.againstReference.find(pattern);
            ASSERT_NE(mine, hand.againstReference.end());
            ASSERT_GE(mine->second.size(), 10u);
            EXPECT_NEAR(Median(mine->second), Median(ratios), 0.12f * Median(ratios));
        }
    }
}

}  // namespace
