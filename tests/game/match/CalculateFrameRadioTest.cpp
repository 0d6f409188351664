/*
 * Runs a frame-rate label at several time scales and checks its text and the single line it queues
 * for drawing.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "game/match/CalculateFrameRadio.h"
#include "support/Frames.h"

namespace {

// The cases follow 60 / time scale: 60 / 1.2 = 50 and 60 / 0.5 = 120.
struct RateCase {
    float timeScale;
    std::string_view shown;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }
class FrameRate : public testing::TestWithParam<RateCase> {};

// The rate counts frames per second of game time, so the time scale changes it.
TEST_P(FrameRate, CountsFramesOverHalfSecondWindowsOfGameTime) {
    eng::Time::SetTimeScale(GetParam().timeScale);
    auto* fps = eng::GameObject::Create("fps")->AddComponent<game::CalculateFrameRadio>();
    test::RunFrames(120);
    EXPECT_EQ(fps->label(), GetParam().shown);
    // An ASSERT, because QueuedText(0) needs an entry to read. One entry after 120 frames also
    // shows that the lines do not pile up.
    ASSERT_EQ(eng::Gui::queuedCount(), 1u);
    EXPECT_EQ(eng::Gui::QueuedText(0), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameRate,
                         testing::Values(RateCase{1.2f, "50"}, RateCase{1.f, "60"}, RateCase{0.5f, "120"}),
                         [](const auto& info) { return "Shows" + std::string(info.param.shown); });

TEST(FrameRateLabel, ShowsZeroBeforeTheFirstWindowAndAtTimeScaleZero) {
    // Game time stands still at scale 0, so no window closes.
    eng::Time::SetTimeScale(0.f);
    auto* fps = eng::GameObject::Create("fps")->AddComponent<game::CalculateFrameRadio>();
    test::RunFrames(100);
    EXPECT_EQ(fps->label(), "0");
}

}  // namespace
