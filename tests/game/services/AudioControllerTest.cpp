/*
 * Exercises the sound controllers of the match and of the menu, both built from their registered
 * resources and run without an audio device on the game clock. PlaySound picks a source by enum
 * value; looping sources are also kept in a list, one for effects and one for music, so that the
 * stored switches can silence and revive them later. Storing a switch and applying it are separate
 * steps: the data is saved first, then TurnOn or TurnOff is called. The instance pointers are
 * static and follow the latest controller to wake.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerContent.h"
#include "game/services/AudioControllerUI.h"
#include "support/Frames.h"

namespace {

using game::AudioController;
using game::AudioControllerUI;
using game::AudioName;
using game::AudioNameUI;

// The sound components as the game builds them, on the game clock.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Set before anything is built and taken back in TearDown, because the flag is global and
        // would carry over into other tests.
        eng::Application::headless = true;
        game::AudioControllerContent::Register();
        // For both switches 1 means on and -1 means off. They are stored data, so they are set
        // afresh for each test.
        game::GameData::saveSound(1);
        game::GameData::saveMusic(1);
    }
    void TearDown() override { eng::Application::headless = false; }

    // Instantiating wakes the component, which puts itself in instance. The pointer returned is
    // therefore the newest controller, even if an older one still exists.
    AudioController* Match() {
        eng::Resources::Instantiate("AudioController");
        return AudioController::instance;
    }
    AudioControllerUI* Menu() {
        eng::Resources::Instantiate("AudioControllerUI");
        return AudioControllerUI::instance;
    }
    // A snapshot of the playing flags in enum order, for comparing before and after. It follows
    // each source without a check, so all of them must be assigned.
    static std::vector<bool> Playing(const AudioController& c) {
        std::vector<bool> out;
        for (int i = 0; i < game::kAudioNameCount; ++i) out.push_back(c.Source(static_cast<AudioName>(i))->isPlaying());
        return out;
    }
};

TEST_F(Sounds, TheMatchResourceAssignsEveryClip) {
    AudioController* c = Match();
    ASSERT_NE(c, nullptr);
    // Goes through the whole enum, so a new value without a source or clip fails here with its
    // number.
    for (int i = 0; i < game::kAudioNameCount; ++i) {
        eng::AudioSource* s = c->Source(static_cast<AudioName>(i));
        ASSERT_NE(s, nullptr) << i;
        EXPECT_NE(s->clip(), nullptr) << i << " " << s->gameObject().name;
    }
    EXPECT_EQ(c->Source(AudioName::Advatange), c->audioAdvantage);
    EXPECT_EQ(c->Source(AudioName::BuyProps), c->audioBuyProps);
}

TEST_F(Sounds, ValuesOutsideTheListAreSilent) {
    AudioController* c = Match();
    const std::vector<bool> before = Playing(*c);
    // 24 and -1 lie just outside the two ends of the list. Neither may start a sound, stop one or
    // leave an entry in the loop list.
    c->PlaySound(static_cast<AudioName>(24));
    c->PlaySound(static_cast<AudioName>(-1));
    EXPECT_EQ(Playing(*c), before);
    EXPECT_TRUE(c->currentLoopAudioList_Effect.empty());
    AudioControllerUI* ui = Menu();
    for (int v : {-1, 6, 1}) ui->PlaySound(static_cast<AudioNameUI>(v));  // 1: MainMenu_Button plays nothing
    for (int i = 0; i < game::kAudioNameUICount; ++i) {
        // An entry may have no source at all, so the pointer is tested before use.
        if (auto* s = ui->Source(static_cast<AudioNameUI>(i))) {
            EXPECT_FALSE(s->isPlaying());
        }
    }
}

// A clip and whether a second request, made while it still sounds, should start it again.
struct RestartCase {
    AudioName name;
    bool restarts;
};
void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << "clip " << static_cast<int>(c.name) << (c.restarts ? " restarts" : " plays on");
}
class Restart : public Sounds, public testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, ASecondRequestWhileSoundingRestartsOnlyClicksAndHits) {
    AudioController* c = Match();
    eng::AudioSource* s = c->Source(GetParam().name);
    c->PlaySound(GetParam().name);
    // Three frames move the play position off 0; otherwise a restart could not be told from
    // playing on.
    test::RunFrames(3);
    const float t = s->time();
    ASSERT_GT(t, 0.f);
    ASSERT_TRUE(s->isPlaying());
    c->PlaySound(GetParam().name);
    // No frame runs between the second request and this check: a restart reads exactly 0, an
    // ignored request leaves the position where it was.
    if (GetParam().restarts)
        EXPECT_EQ(s->time(), 0.f);
    else
        EXPECT_FLOAT_EQ(s->time(), t);
}

// The cases are named by number because googletest accepts just letters, digits and underscores in
// a name.
INSTANTIATE_TEST_SUITE_P(Clips, Restart,
                         testing::Values(RestartCase{AudioName::HitTennis, true},
                                         RestartCase{AudioName::ButtonPress, true},
                                         RestartCase{AudioName::Deuce, false}, RestartCase{AudioName::Clamp, false},
                                         RestartCase{AudioName::Surprise, false}),
                         [](const auto& info) { return "Clip" + std::to_string(static_cast<int>(info.param.name)); });

TEST_F(Sounds, StopAllSoundsLetsTheCallsFinish) {
    AudioController* c = Match();
    for (AudioName n :
         {AudioName::Fault, AudioName::HitOut, AudioName::Clamp, AudioName::Surprise, AudioName::WinOneGame})
        c->PlaySound(n);
    // Looping is what brings a source into the effect list. The five sounds above are played once
    // and stay out of it, so the list holds one entry.
    c->audioHitTennis->SetLoop(true);
    c->PlaySound(AudioName::HitTennis);
    ASSERT_EQ(c->currentLoopAudioList_Effect.size(), 1u);
    test::RunFrames(2);
    c->StopAllSounds();
    EXPECT_TRUE(c->currentLoopAudioList_Effect.empty());
    // Fault and HitOut are left to finish, while crowd, jingle and looping sounds are cut and the
    // list is emptied.
    EXPECT_TRUE(c->audioFault->isPlaying());
    EXPECT_TRUE(c->audioHitOut->isPlaying());
    EXPECT_FALSE(c->audioClamp->isPlaying());
    EXPECT_FALSE(c->audioSurprise->isPlaying());
    EXPECT_FALSE(c->audioWinOneGame->isPlaying());
    EXPECT_FALSE(c->audioHitTennis->isPlaying());
}

TEST_F(Sounds, WithSoundOffALoopWaitsInTheEffectListForTheSwitch) {
    AudioController* c = Match();
    c->audioClamp->SetLoop(true);
    game::GameData::saveSound(-1);
    // With the sound off a loop is remembered without being played, whereas the single hit after
    // it is simply dropped.
    c->PlaySound(AudioName::Clamp);
    c->PlaySound(AudioName::HitTennis);
    EXPECT_FALSE(c->audioClamp->isPlaying());
    EXPECT_FALSE(c->audioHitTennis->isPlaying());
    ASSERT_EQ(c->currentLoopAudioList_Effect, (std::vector<eng::AudioSource*>{c->audioClamp}));
    c->PlaySound(AudioName::Clamp);  // no duplicate
    EXPECT_EQ(c->currentLoopAudioList_Effect.size(), 1u);
    game::GameData::saveSound(1);
    // Storing the switch starts nothing by itself; this call plays what is waiting in the list.
    c->TurnOnEffect();
    EXPECT_TRUE(c->audioClamp->isPlaying());
    c->TurnOffEffect();
    EXPECT_FALSE(c->audioClamp->isPlaying());
    // Switching off silences the loop but keeps its entry, so that switching on again can find it.
    // StopAllSounds, by contrast, empties the list.
    EXPECT_EQ(c->currentLoopAudioList_Effect.size(), 1u);
}

TEST_F(Sounds, UnassignedSourcePlaysNothing) {
    AudioController* c = Match();
    // The source pointers are public and may be cleared; the lookup then gives nullptr and playing
    // it is a quiet no-op.
    c->audioDeuce = nullptr;
    c->PlaySound(AudioName::Deuce);
    EXPECT_EQ(c->Source(AudioName::Deuce), nullptr);
}

TEST_F(Sounds, MenuMusicFollowsTheMusicSwitchAndNeverPlaysTwice) {
    AudioControllerUI* ui = Menu();
    // The music must loop, since only then does it wait in the music list while the switch is off.
    ASSERT_TRUE(ui->audioMenu->loop());
    game::GameData::saveMusic(-1);
    ui->PlaySound(AudioNameUI::MainMenu);
    EXPECT_FALSE(ui->audioMenu->isPlaying());
    EXPECT_EQ(ui->currentLoopAudioList_Music, (std::vector<eng::AudioSource*>{ui->audioMenu}));
    ui->PlaySound(AudioNameUI::Coin);  // effects keep to the sound switch
    EXPECT_TRUE(ui->audioCoin->isPlaying());
    // The music switch: store, TurnOnMusic, then ask for the music.
    game::GameData::saveMusic(1);
    ui->TurnOnMusic();
    // Six frames give the music a position above 0, so the request that follows would be caught if
    // it restarted the track.
    test::RunFrames(6);
    const float t = ui->audioMenu->time();
    ui->PlaySound(AudioNameUI::MainMenu);
    EXPECT_TRUE(ui->audioMenu->isPlaying());
    EXPECT_FLOAT_EQ(ui->audioMenu->time(), t);
    game::GameData::saveMusic(-1);
    ui->TurnOffMusic();
    EXPECT_FALSE(ui->audioMenu->isPlaying());
}

TEST_F(Sounds, MenuStopsAndPauses) {
    AudioControllerUI* ui = Menu();
    // Pausing works through this list, which is why the menu music has to be in it.
    EXPECT_EQ(ui->willPauseAudioList[0], ui->audioMenu);
    ui->PlaySound(AudioNameUI::MainMenu);
    test::RunFrames(30);
    ui->PauseSounds();
    EXPECT_FALSE(ui->audioMenu->isPlaying());
    // These 30 frames pass while paused and must not count. The first 30 made 0.5 s at 60 frames a
    // second, and the position is still about 0.5 s after resuming.
    test::RunFrames(30);
    ui->ResumeSounds();
    EXPECT_TRUE(ui->audioMenu->isPlaying());
    EXPECT_NEAR(ui->audioMenu->time(), 0.5f, 0.01f);
    // Stopping one sound leaves the others alone, here the music.
    ui->StopSound(AudioNameUI::Coin);
    EXPECT_TRUE(ui->audioMenu->isPlaying());
    ui->StopSound(AudioNameUI::MainMenu);
    EXPECT_FALSE(ui->audioMenu->isPlaying());
    // Stopping also takes the music off the list, so a later TurnOnMusic has nothing to bring
    // back.
    EXPECT_TRUE(ui->currentLoopAudioList_Music.empty());
    // Paused while silent: resuming leaves it silent.
    ui->PauseSounds();
    ui->ResumeSounds();
    EXPECT_FALSE(ui->audioMenu->isPlaying());
    ui->PlaySound(AudioNameUI::MainMenu);
    // A loop and a single sound play together, so stopping everything is checked for both kinds.
    ui->PlaySound(AudioNameUI::BackButton);
    ui->StopAllSounds();
    EXPECT_FALSE(ui->audioMenu->isPlaying());
    EXPECT_FALSE(ui->audioBackButton->isPlaying());
    EXPECT_TRUE(ui->currentLoopAudioList_Music.empty());
}

TEST_F(Sounds, InstanceIsTheLastToWakeAndEmptyOnceDestroyed) {
    AudioController* first = Match();
    AudioController* second = Match();
    EXPECT_NE(first, second);
    EXPECT_EQ(AudioController::instance, second);
    // The older controller goes first. It must clear the instance only if it is the current one,
    // or the living second controller would be lost.
    eng::Destroy(&first->gameObject());
    test::RunFrames(1);
    EXPECT_EQ(AudioController::instance, second);
    eng::Destroy(&second->gameObject());
    test::RunFrames(1);
    EXPECT_EQ(AudioController::instance, nullptr);
}

TEST_F(Sounds, LeavingTheMatchFreesItsClips) {
    AudioController* c = Match();
    Menu();
    // Counted with both controllers alive, so the total covers the clips of the match and of the
    // menu.
    const size_t loaded = eng::Assets<eng::AudioClip>::cachedCount();
    eng::Destroy(&c->gameObject());
    // Destruction is completed by the frame. Before that the sources would still hold their clips
    // and the unload below would not free them.
    test::RunFrames(1);
    eng::Resources::UnloadUnusedAssets();
    const size_t kept = eng::Assets<eng::AudioClip>::cachedCount();
    EXPECT_LT(kept, loaded);
    EXPECT_GE(kept, 5u);          // the menu's clips are still playing their part
    EXPECT_NE(Match(), nullptr);  // and the match can build them again
}

TEST_F(Sounds, MatchPauseActsOnNothing) {
    AudioController* c = Match();
    c->PlaySound(AudioName::Clamp);
    // The match controller has the same pair of calls as the menu one, but a sounding clip is left
    // sounding by them.
    c->PauseSounds();
    c->ResumeSounds();
    EXPECT_TRUE(c->audioClamp->isPlaying());
}

}  // namespace
