// The game's sound as the mixer puts it out, pulled without a device over a
// menu minute and a whole autoplayed match: calm music with headroom, and no
// sample ever at full scale however many sounds meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AutoplayMatch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/content/GameContent.h"
#include "game/menus/MenuScene.h"
#include "support/Frames.h"

namespace {

// Level of what the mixer hands out, in dBFS.
struct Meter {
    double sumSquares = 0.0;
    size_t count = 0;
    float peak = 0.f;
    size_t nearFullScale = 0;  // samples above -0.5 dBFS

    void Listen() {
        eng::AudioMixer::Instance().SetOutputListener([this](const float* s, int n) {
            for (int i = 0; i < n; ++i) {
                const float a = std::fabs(s[i]);
                sumSquares += static_cast<double>(a) * a;
                peak = std::max(peak, a);
                nearFullScale += a > 0.944f;
            }
            count += static_cast<size_t>(n);
        });
    }
    double RmsDb() const { return 10.0 * std::log10(sumSquares / std::max<size_t>(count, 1) + 1e-20); }
    double PeakDb() const { return 20.0 * std::log10(peak + 1e-20); }
    void Print(const char* what) const {
        std::printf("%s: %.1f s, RMS %.1f dBFS, peak %.1f dBFS, %zu samples above -0.5 dBFS\n", what,
                    static_cast<double>(count) / eng::AudioClip::kSampleRate, RmsDb(), PeakDb(), nearFullScale);
    }
};

class Loudness : public testing::Test {
protected:
    void SetUp() override { eng::Application::headless = true; }  // no device: the mixer is pulled by the frames
    void TearDown() override { eng::Application::headless = false; }
};

TEST_F(Loudness, AMenuMinuteIsCalmMusicWithHeadroom) {
    game::RegisterGameContent();
    Meter meter;
    meter.Listen();
    ASSERT_TRUE(eng::World::Instance().LoadSceneNow(game::MenuScene::kName));
    test::RunSeconds(60.0);
    meter.Print("menu minute");
    ASSERT_GT(meter.count, static_cast<size_t>(59 * eng::AudioClip::kSampleRate));
    EXPECT_NEAR(meter.RmsDb(), -18.0, 2.0);
    EXPECT_LT(meter.PeakDb(), -6.0);
    EXPECT_EQ(meter.nearFullScale, 0u);
}

TEST_F(Loudness, AnAutoplayedMatchNeverReachesFullScale) {
    Meter meter;
    meter.Listen();
    const test::AutoplayMatch match = test::AutoplayMatch::Play(3, 0.7f);
    meter.Print("autoplayed match");
    ASSERT_TRUE(match.quit);
    ASSERT_GT(meter.count, static_cast<size_t>(30 * eng::AudioClip::kSampleRate));  // a whole match of rallies
    EXPECT_LE(meter.peak, eng::AudioMixer::kCeiling);
    EXPECT_EQ(meter.nearFullScale, 0u);
    EXPECT_LT(meter.RmsDb(), -16.0);
    EXPECT_GT(meter.RmsDb(), -40.0);  // and still plainly heard
}

}  // namespace
