/*
 * Plays generated clips through audio sources and checks their clock, their state and the mixed
 * samples. Headless tests step game frames, each of which moves a voice on by 1/60 s, while the
 * device test waits on real time. A source is put on a new game object, given a clip and played,
 * then read back through time(), isPlaying() or a buffer filled by Mix. The mixer is a single
 * shared instance and the headless flag is global, so tests that set the flag put it back to false
 * at their end. The WAV tests use neither sources nor the mixer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "support/Scratch.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Frames.h"

namespace {

// Silence sets the number of samples and AddTone lays a 440 Hz sine over all of them, so the
// length is the one thing that differs between these clips.
std::shared_ptr<eng::AudioClip> Clip(float seconds) {
    auto samples = eng::Synth::Silence(seconds);
    eng::Synth::AddTone(samples, 0.f, seconds, 440.f, 440.f, 0.5f, eng::Synth::Wave::Sine, {});
    return std::make_shared<eng::AudioClip>("tone", std::move(samples));
}

// Headless: no device, the voices follow the game clock.
class HeadlessAudio : public testing::Test {
protected:
    void SetUp() override { eng::Application::headless = true; }
    void TearDown() override { eng::Application::headless = false; }
    // The source is handed back with its clip set but not started, so a test can check or change
    // things before it calls Play.
    eng::AudioSource* Source(float seconds, bool loop = false) {
        auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
        s->SetClip(Clip(seconds));
        s->SetLoop(loop);
        return s;
    }
};

TEST_F(HeadlessAudio, PlaysUntilTheEndOfTheClip) {
    auto* s = Source(0.5f);
    EXPECT_FALSE(eng::AudioMixer::Instance().hasDevice());
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 15 frames of 1/60 s make 0.25 s, half of the clip.
    test::RunFrames(15);
    EXPECT_NEAR(s->time(), 0.25f, 1e-3);
    // 31 frames in all make about 0.517 s. The frame beyond 30 keeps the check off the exact end
    // of the clip, where rounding could decide it.
    test::RunFrames(16);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(HeadlessAudio, LoopingClipWrapsAround) {
    auto* s = Source(0.5f, true);
    s->Play();
    // 36 frames make 0.6 s. Less one round of 0.5 s, that leaves the place at 0.1 s.
    test::RunFrames(36);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3);
}

TEST_F(HeadlessAudio, KeepsTimeWhileTheGameIsFrozen) {
    auto* s = Source(2.f);
    // A time scale of 0 stops scaled game time, so the 0.5 s counted below can only come from
    // unscaled frame time.
    eng::Time::SetTimeScale(0.f);
    s->Play();
    test::RunFrames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);
}

TEST_F(HeadlessAudio, PauseKeepsThePlaceAndStopRewinds) {
    auto* s = Source(2.f);
    s->Play();
    test::RunFrames(30);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // These 30 frames pass while paused and must add nothing: the place stays at 0.5 s, and the 30
    // frames after UnPause take it to 1 s.
    test::RunFrames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-3);
    s->UnPause();
    test::RunFrames(30);
    EXPECT_NEAR(s->time(), 1.f, 1e-3);
    s->Play();  // from the start again
    EXPECT_EQ(s->time(), 0.f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(HeadlessAudio, SwitchedOffObjectIsSilent) {
    auto* s = Source(2.f);
    s->Play();
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Play on an object that is switched off must not start the voice either.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(HeadlessAudio, SourceWithoutClipOrWithEmptyClipIsSafe) {
    auto* none = eng::GameObject::Create("a")->AddComponent<eng::AudioSource>();
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    auto* empty = eng::GameObject::Create("b")->AddComponent<eng::AudioSource>();
    empty->SetClip(std::make_shared<eng::AudioClip>("empty", std::vector<float>{}));
    // A looping clip with no samples has no length to wrap by, so playing it must end instead of
    // going round for ever.
    empty->SetLoop(true);
    empty->Play();
    test::RunFrames(2);
    EXPECT_FALSE(empty->isPlaying());
}

// A run with no sound makes a deferred clip only when a source first plays
// it, once, and then plays it as any other; a clip whose maker has nothing
// never sounds. A run with sound makes it as soon as a source is given it.
TEST_F(HeadlessAudio, DeferredClipIsMadeAtItsFirstPlay) {
    int made = 0;
    auto deferred = [&made](bool exists) {
        return std::make_shared<eng::AudioClip>("later", [&made, exists]() -> std::shared_ptr<eng::AudioClip> {
            ++made;
            return exists ? Clip(0.5f) : nullptr;
        });
    };
    auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
    s->SetClip(deferred(true));
    // Having the clip set while frames go by is not enough to make it; the count moves only at
    // Play.
    test::RunFrames(3);
    EXPECT_EQ(made, 0);
    s->Play();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(s->isPlaying());
    test::RunFrames(31);
    EXPECT_FALSE(s->isPlaying());
    // The second Play uses the samples kept from the first, so the count stays at 1.
    s->Play();
    EXPECT_EQ(made, 1);

    auto* silent = eng::GameObject::Create("silent")->AddComponent<eng::AudioSource>();
    silent->SetClip(deferred(false));
    silent->Play();
    // The maker is called even though it returns null; the clip then reports itself as missing.
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_TRUE(silent->clip()->missing());

    // With the flag off, SetClip alone must call the maker, with no Play after it.
    eng::Application::headless = false;
    s->SetClip(deferred(true));
    EXPECT_EQ(made, 3);
}

// A clip of known length, made by a deferred maker as a voice is: a run with
// no sound plays it for that length without ever making its samples; when
// they are made, they are fitted to the length, and mixed they sound.
TEST_F(HeadlessAudio, KnownLengthClipPlaysItsLengthUnmadeAndIsFittedWhenMade) {
    int made = 0;
    // Two makers are nested: the outer one gives a clip that knows its sample count, and the inner
    // one makes the samples. Only the inner one adds to the count, so learning the length leaves
    // it at 0.
    auto voice = [&made](size_t count, float madeSeconds) {
        auto inner = [&made, count, madeSeconds]() -> std::shared_ptr<eng::AudioClip> {
            return std::make_shared<eng::AudioClip>("call", count, [&made, madeSeconds] {
                ++made;
                return Clip(madeSeconds);
            });
        };
        return std::make_shared<eng::AudioClip>("call", inner);
    };
    auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
    // The clip claims 0.5 s while its maker would give 1 s, so stopping between frame 29 (0.483 s)
    // and frame 31 (0.517 s) shows that the claimed length rules.
    s->SetClip(voice(eng::AudioClip::kSampleRate / 2, 1.f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    test::RunFrames(29);
    EXPECT_TRUE(s->isPlaying());
    test::RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(made, 0);
    EXPECT_FLOAT_EQ(s->clip()->length(), 0.5f);

    // Asking for samples() is what makes them: 1 s of tone is cut down to 100 samples.
    auto cut = voice(100, 1.f);
    EXPECT_EQ(cut->samples().size(), 100u);
    auto padded = voice(eng::AudioClip::kSampleRate, 0.1f);  // 1 s long, 0.1 s made: the rest is silence
    EXPECT_EQ(padded->samples().size(), static_cast<size_t>(eng::AudioClip::kSampleRate));
    EXPECT_NE(padded->samples()[100], 0.f);
    EXPECT_EQ(padded->samples()[eng::AudioClip::kSampleRate / 2], 0.f);
    // One making for each of the two clips, though the padded one was asked for its samples three
    // times.
    EXPECT_EQ(made, 2);

    s->SetClip(voice(64, 1.f));
    s->Play();
    float out[8];
    // Mixing needs real samples, so the maker runs here even in a headless run.
    eng::AudioMixer::Instance().Mix(out, 8);
    EXPECT_GT(*std::max_element(out, out + 8), 0.f);
    EXPECT_EQ(made, 3);
}

TEST(MixerOutput, AddsVoicesWithVolumeAndLimitsTheSum) {
    eng::Application::headless = true;
    auto* a = eng::GameObject::Create("a")->AddComponent<eng::AudioSource>();
    auto* b = eng::GameObject::Create("b")->AddComponent<eng::AudioSource>();
    a->SetClip(std::make_shared<eng::AudioClip>("a", std::vector<float>(8, 0.25f)));
    b->SetClip(std::make_shared<eng::AudioClip>("b", std::vector<float>(4, 0.8f)));
    b->SetVolume(0.5f);
    a->Play();
    b->Play();
    float out[8];
    eng::AudioMixer::Instance().Mix(out, 8);
    // 0.25 from the first voice and 0.8 * 0.5 = 0.4 from the second. By out[5] the second, four
    // samples long, has run out and 0.25 is left.
    EXPECT_FLOAT_EQ(out[0], 0.65f);
    EXPECT_FLOAT_EQ(out[5], 0.25f);
    a->SetVolume(3.f);  // clamped to 1, and the sum held below full scale
    b->SetVolume(1.f);
    // Both clips were used up by the first mix, so they are started again. Unlimited, the sum
    // would be 0.25 + 0.8 = 1.05.
    a->Play();
    b->Play();
    eng::AudioMixer::Instance().Mix(out, 8);
    EXPECT_LE(out[0], eng::AudioMixer::kCeiling);
    EXPECT_GT(out[0], eng::AudioMixer::kCeiling - 0.01f);
    eng::Application::headless = false;
}

// Ten loud voices at once for a while, then one quiet one: the output never
// passes the ceiling, and the quiet voice comes back to its own level.
TEST(MixerOutput, TheLimiterHoldsAPileOfVoicesAndLetsGoAfter) {
    eng::Application::headless = true;
    std::vector<float> heard;
    eng::AudioMixer::Instance().SetOutputListener(
        [&](const float* s, int n) { heard.insert(heard.end(), s, s + n); });
    std::vector<float> tone(eng::AudioClip::kSampleRate / 2);
    // Ten voices play this one clip in step, so their peaks of 0.9 line up and would add up to
    // about 9 without the limiter.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.9f * std::sin(0.06f * static_cast<float>(i));
    auto clip = std::make_shared<eng::AudioClip>("tone", tone);
    for (int i = 0; i < 10; ++i) {
        auto* s = eng::GameObject::Create("loud")->AddComponent<eng::AudioSource>();
        s->SetClip(clip);
        s->Play();
    }
    // The loud clips last 0.5 s, so they are at their end when the quiet voice starts.
    test::RunSeconds(0.5);
    auto* quiet = eng::GameObject::Create("quiet")->AddComponent<eng::AudioSource>();
    quiet->SetClip(std::make_shared<eng::AudioClip>("quiet", std::vector<float>(eng::AudioClip::kSampleRate, 0.2f)));
    quiet->Play();
    test::RunSeconds(1.0);
    ASSERT_GT(heard.size(), static_cast<size_t>(eng::AudioClip::kSampleRate));
    float peak = 0.f;
    for (float s : heard) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, eng::AudioMixer::kCeiling);
    // The limiter must not overdo it either: the loud stretch still has to come out loud.
    EXPECT_GT(peak, 0.8f);
    // The last sample is the quiet voice alone, so being within 0.002 of 0.2 means the gain is
    // back to within one percent.
    EXPECT_NEAR(heard.back(), 0.2f, 0.002f);
    eng::Application::headless = false;
}

TEST(WavFile, MissingFileGivesNoClip) { EXPECT_EQ(eng::AudioClip::LoadWav("/nonexistent/voice.wav"), nullptr); }

TEST(WavFile, ReadsAndConvertsToTheMixerRate) {
    // 0.5 s of 16-bit mono at 22050 Hz, as the voice step writes them.
    const test::Scratch scratch;
    const std::string path = scratch.Path("half.wav");
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const uint32_t rate = 22050, n = rate / 2, bytes = n * 2;
    auto u32 = [&](uint32_t v) { SDL_WriteLE32(f, v); };
    auto u16 = [&](uint16_t v) { SDL_WriteLE16(f, v); };
    SDL_RWwrite(f, "RIFF", 1, 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, then the data.
    u32(36 + bytes);
    SDL_RWwrite(f, "WAVEfmt ", 1, 8);
    // The format block: 16 bytes long, PCM, one channel, the rate, bytes per second, 2 bytes per
    // sample frame, 16 bits. The comma operator runs the writes from left to right, which keeps
    // the fields in order.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    SDL_RWwrite(f, "data", 1, 4);
    u32(bytes);
    for (uint32_t i = 0; i < n; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    // Closed before loading, so that buffered bytes have reached the file.
    SDL_RWclose(f);
    auto clip = eng::AudioClip::LoadWav(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "half");
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
}

// With SDL's dummy driver the device's callback runs on real time.
TEST(DeviceAudio, DummyDeviceAdvancesTheSources) {
    eng::Application::headless = false;
    auto* s = eng::GameObject::Create("speaker")->AddComponent<eng::AudioSource>();
    if (!eng::AudioMixer::Instance().hasDevice()) GTEST_SKIP() << "no audio driver here";
    s->SetClip(Clip(0.3f));
    s->Play();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Both loops share one 3 s deadline, so a stalled device fails the test instead of hanging it.
    // The end of playback also ends this wait, because the clip may finish between two looks and
    // its time goes back to 0.
    while (s->time() == 0.f && s->isPlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(s->time() > 0.f || !s->isPlaying());
    while (s->isPlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
