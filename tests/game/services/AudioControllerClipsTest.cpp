/*
 * Checks the sounds that the game synthesises in code and the umpire voices it loads from files.
 * Made clips are loaded by path after Register and measured for length and loudness, then their
 * registered length is compared with what the maker functions produce. The menu music must join
 * end to start without a jump, and a voice must be over before the next call is due. Voice files
 * are optional: without them those tests are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "game/services/AudioControllerClips.h"

namespace {

using game::AudioControllerClips;

// Name and permitted length of one clip in seconds, both bounds included.
struct MadeClip {
    const char* name;
    float minSeconds, maxSeconds;
};
// Gives googletest a readable name for a case instead of its raw bytes.
void PrintTo(const MadeClip& c, std::ostream* os) { *os << c.name; }
class Made : public testing::TestWithParam<MadeClip> {};

TEST_P(Made, IsAudibleWithinRangeAndOfItsLength) {
    // Register has to come first, since it makes the paths known to the asset loader.
    AudioControllerClips::Register();
    auto clip = eng::Assets<eng::AudioClip>::Load(AudioControllerClips::PathOf(GetParam().name));
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->length(), GetParam().minSeconds);
    EXPECT_LE(clip->length(), GetParam().maxSeconds);
    float peak = 0.f;
    for (float s : clip->samples()) {
        // Checked for every sample because std::max drops a NaN: the comparison is false and the
        // old peak stays, so a broken sample would slip past the peak check.
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::abs(s));
    }
    // The lower bound catches a silent or nearly silent clip; the upper one keeps samples within
    // the -1 to 1 range and free of clipping.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.f);
}

// The music is held to within 0.1 s of 30 s, far tighter than the effects. The last argument names
// the cases after their clips, which works because the names consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Clips, Made,
                         testing::Values(MadeClip{"HitTennis", 0.05f, 0.3f}, MadeClip{"TennisLand", 0.05f, 0.3f},
                                         MadeClip{"TennisCrapNet", 0.1f, 0.5f}, MadeClip{"HitOut", 0.2f, 0.6f},
                                         MadeClip{"Clamp", 1.5f, 4.f}, MadeClip{"Surprise", 0.5f, 2.f},
                                         MadeClip{"WinOneGame", 0.4f, 1.5f}, MadeClip{"WinGland", 1.f, 3.f},
                                         MadeClip{"Title", 1.5f, 4.f}, MadeClip{"LoseGame_1", 0.4f, 1.5f},
                                         MadeClip{"LoseGame_2", 0.4f, 1.5f}, MadeClip{"ButtonPress", 0.02f, 0.15f},
                                         MadeClip{"BackButton", 0.02f, 0.2f}, MadeClip{"Coin", 0.1f, 0.6f},
                                         MadeClip{"BuyProps", 0.2f, 1.f}, MadeClip{"MainMenu", 29.9f, 30.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run with no sound plays each made sound for the length it is registered
// with, never making it: that length is the one its maker makes.
TEST(MadeSound, RegisteredLengthIsTheMadeLength) {
    using C = AudioControllerClips;
    AudioControllerClips::Register();
    // Pairs each registered name with the function that makes the clip. LoseGame makes two, chosen
    // by its argument. A sound added to the registry needs a row here to be covered.
    const std::pair<const char*, std::shared_ptr<eng::AudioClip>> made[] = {
        {"HitTennis", C::HitTennis()},     {"TennisLand", C::TennisLand()},   {"TennisCrapNet", C::TennisCrapNet()},
        {"HitOut", C::HitOut()},           {"Clamp", C::Clamp()},             {"Surprise", C::Surprise()},
        {"WinOneGame", C::WinOneGame()},   {"WinGland", C::WinGland()},       {"Title", C::Title()},
        {"LoseGame_1", C::LoseGame(1)},    {"LoseGame_2", C::LoseGame(2)},    {"ButtonPress", C::ButtonPress()},
        {"BackButton", C::BackButton()},   {"Coin", C::Coin()},               {"BuyProps", C::BuyProps()},
        {"MainMenu", C::MenuMusic()}};
    for (const auto& [name, clip] : made) {
        auto registered = eng::Assets<eng::AudioClip>::Load(AudioControllerClips::PathOf(name));
        ASSERT_NE(registered, nullptr) << name;
        // Sample counts are compared, not seconds, so a difference of one sample is caught. The
        // registered clip is asked for its count alone, which does not require its samples.
        EXPECT_EQ(registered->sampleCount(), clip->samples().size()) << name;
    }
}

TEST(MenuMusic, LoopJoinsWithoutAClick) {
    auto music = AudioControllerClips::MenuMusic();
    const auto& s = music->samples();
    // Guards front and back below, which are undefined on an empty vector.
    ASSERT_GT(s.size(), 100u);
    // The last and the first samples are close, as neighbours inside the clip are.
    EXPECT_LT(std::abs(s.back() - s.front()), 0.1f);
}

// The umpire waits 0.8 s after "love" and 1 s after the other calls before the next one.
class Voice : public testing::TestWithParam<const char*> {};

TEST_P(Voice, EndsBeforeTheNextCall) {
    auto clip = AudioControllerClips::LoadVoice(GetParam());
    // A missing file gives nullptr and skips the case, so a misspelt name in the list below would
    // show up as skipped and not as failed.
    if (!clip) GTEST_SKIP() << "no voice files in " << AudioControllerClips::VoiceDirectory();
    EXPECT_GT(clip->length(), 0.15f);
    // 0.8 s is the shorter of the two waits, so one limit serves all the calls.
    EXPECT_LT(clip->length(), 0.8f);
    // Ending on exactly 0 avoids a click when the voice stops.
    EXPECT_EQ(clip->samples().back(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Calls, Voice,
                         testing::Values("Advatange", "All", "Deuce", "Double", "Fault", "Out", "Receiver", "Scores0",
                                         "Scores15", "Scores30", "Scores40", "Server"));

TEST(Voice, MissingFileIsSilentNotFatal) { EXPECT_EQ(AudioControllerClips::LoadVoice("NoSuchCall"), nullptr); }

}  // namespace
