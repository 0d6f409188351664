/*
 * Feeds boxes to a CoveredArea and checks what it holds afterwards. A table of cases compares the
 * exact boxes kept, another test follows the switch between whole and emptied, and the last adds
 * scattered boxes and checks only that they stay covered and apart. An area starts out whole, so
 * the tests call SetEmpty before the boxes they add can count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/CoveredArea.h"

using eng::CoveredArea;
using Box = CoveredArea::Box;

namespace {

// Strict comparisons leave x1 and y1 outside a box, so boxes that share just an edge do not
// overlap: {0, 0, 10, 10} and {10, 2, 20, 8} fail at 10 < 10.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
bool Inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

struct Case {
    std::string name;
    std::vector<Box> added;
    std::vector<Box> expected;  // in any order
};

class CoveredAreaJoins : public testing::TestWithParam<Case> {};

TEST_P(CoveredAreaJoins, BoxesThatMeetBecomeOne) {
    CoveredArea area;
    area.SetEmpty();
    for (const Box& b : GetParam().added) area.Add(b);
    ASSERT_FALSE(area.whole());
    // With equal counts and each expected box found, no unjoined leftover can hide. The assert
    // also ends the test before the search below.
    ASSERT_EQ(area.count(), static_cast<int>(GetParam().expected.size()));
    for (const Box& want : GetParam().expected) {
        bool found = false;
        for (int i = 0; i < area.count(); ++i) {
            const Box& b = area.box(i);
            found |= b.x0 == want.x0 && b.y0 == want.y0 && b.x1 == want.x1 && b.y1 == want.y1;
        }
        EXPECT_TRUE(found) << want.x0 << "," << want.y0 << " - " << want.x1 << "," << want.y1;
    }
}

// In AJoinReachesAThird, {2, 2, 7, 3} meets {0, 0, 4, 4} and makes {0, 0, 7, 4}; that touches {6,
// 4, 9, 9} along y = 4, which gives {0, 0, 9, 9}.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredAreaJoins,
    testing::Values(Case{"Nothing", {}, {}}, Case{"EmptyBoxesAreNothing", {{5, 5, 5, 9}, {3, 3, 2, 8}}, {}},
                    Case{"ApartStayApart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
                    Case{"OverlappingJoin", {{0, 0, 10, 10}, {5, 5, 15, 12}}, {{0, 0, 15, 12}}},
                    Case{"TouchingJoin", {{0, 0, 10, 10}, {10, 2, 20, 8}}, {{0, 0, 20, 10}}},
                    Case{"ABridgeJoinsBoth", {{0, 0, 4, 4}, {10, 0, 14, 4}, {3, 1, 11, 2}}, {{0, 0, 14, 4}}},
                    // The join of two reaches a third that neither met.
                    Case{"AJoinReachesAThird", {{0, 0, 4, 4}, {6, 4, 9, 9}, {2, 2, 7, 3}}, {{0, 0, 9, 9}}},
                    Case{"ContainedVanish", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(CoveredArea, IsWholeUntilEmptiedAndStaysWholeWhatEverIsAdded) {
    CoveredArea area;
    EXPECT_TRUE(area.whole());
    area.Add({0, 0, 4, 4});
    EXPECT_TRUE(area.whole());
    // A whole area lists no boxes, so a count of 0 means empty only when whole() is false.
    EXPECT_EQ(area.count(), 0);
    area.SetEmpty();
    area.Add({0, 0, 4, 4});
    EXPECT_FALSE(area.whole());
    EXPECT_EQ(area.count(), 1);
    area.SetWhole();
    EXPECT_TRUE(area.whole());
    EXPECT_EQ(area.count(), 0);
}

// Past its room, boxes join too: what was added is still covered, by boxes
// that never overlap (a picture drawn once in each is drawn once everywhere).
TEST(CoveredArea, ManyBoxesStayCoveredAndDisjoint) {
    CoveredArea area;
    area.SetEmpty();
    std::vector<Box> added;
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 37) % 300, y = (i * 53) % 200;
        added.push_back({x, y, x + 6, y + 4});
        area.Add(added.back());
    }
    ASSERT_LE(area.count(), CoveredArea::kMaxBoxes);
    for (int i = 0; i < area.count(); ++i)
        for (int j = i + 1; j < area.count(); ++j) EXPECT_FALSE(Overlap(area.box(i), area.box(j))) << i << " " << j;
    for (const Box& b : added) {
        bool covered = false;
        // One kept box must contain the added box entirely; being covered piecewise by two would
        // fail.
        for (int i = 0; i < area.count(); ++i) covered |= Inside(b, area.box(i));
        EXPECT_TRUE(covered) << b.x0 << "," << b.y0;
    }
}

}  // namespace
