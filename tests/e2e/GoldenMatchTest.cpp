#include <gtest/gtest.h>

#include "AutoplayMatch.h"
#include "support/Fingerprint.h"

namespace {

// The events file of one seeded autoplayed quick match, line by line. Any
// change to what happens in play (a flight, a plan, a timing, a rule) shows
// here; when it is meant, take the new value.
constexpr uint64_t kSeed7Match = 414457543102820231ull;

TEST(GoldenMatch, SeededMatchRepeatsExactly) {
    const test::AutoplayMatch m = test::AutoplayMatch::Play(7, 0.7f);
    ASSERT_EQ(m.OfType("match_end").size(), 1u);
    test::Fingerprint print;
    for (const std::string& line : m.lines) print.Add(line);
    EXPECT_EQ(print.value(), kSeed7Match) << "the seeded match played differently (" << m.lines.size()
                                          << " events); if that is meant, set kSeed7Match to " << print.value();
}

}  // namespace
