/*
 * Builds the two sound objects from code and registers them as prefabs under the names that the
 * rest of the game loads. Each builder switches its root off, adds the sound component, fills the
 * component's fields with child sources, and switches the root on again. The clips are looked up
 * by path, so the clip registration belongs to the same call.
 */
#include "game/services/AudioControllerContent.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerClips.h"
#include "game/services/AudioControllerUI.h"

namespace game {

namespace {

// A child object named after the clip, with a source playing it.
eng::AudioSource* AddSource(eng::GameObject& root, const char* clip, bool loop = false, float volume = 1.f) {
    eng::GameObject* child = eng::GameObject::Create(clip, &root);
    auto* source = child->AddComponent<eng::AudioSource>();
    // The clip's name serves twice, as the child object's name and as the last part of the asset
    // path, so it must match a registered clip name exactly.
    source->SetClip(eng::Assets<eng::AudioClip>::Load(AudioControllerClips::PathOf(clip)));
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source;
}

void BuildMatchSounds(eng::GameObject& root) {
    // Built switched off, so the component wakes with its sources in place.
    root.SetActive(false);
    auto* c = root.AddComponent<AudioController>();
    c->audioButtonPress = AddSource(root, "ButtonPress");
    // The crowd clips are turned down at the source: a sample at the 0.45 crowd peak leaves here
    // at 0.45 * 0.8 = 0.36.
    c->audioClamp = AddSource(root, "Clamp", false, 0.8f);
    c->audioSurprise = AddSource(root, "Surprise", false, 0.8f);
    c->audioBuyProps = AddSource(root, "BuyProps");
    c->audioTennisLand = AddSource(root, "TennisLand");
    c->audioHitTennis = AddSource(root, "HitTennis");
    c->audioHitOut = AddSource(root, "HitOut");
    c->audioTennisCrapNet = AddSource(root, "TennisCrapNet");
    c->audioLoseGame_1 = AddSource(root, "LoseGame_1");
    c->audioLoseGame_2 = AddSource(root, "LoseGame_2");
    c->audioWinGland = AddSource(root, "WinGland");
    c->audioWinOneGame = AddSource(root, "WinOneGame");
    // Spelled as the clip is registered and as its voice file is named; changing it here alone
    // would break the lookup.
    c->audioAdvantage = AddSource(root, "Advatange");
    c->audioAll = AddSource(root, "All");
    c->audioDeuce = AddSource(root, "Deuce");
    c->audioDouble = AddSource(root, "Double");
    c->audioFault = AddSource(root, "Fault");
    c->audioOut = AddSource(root, "Out");
    c->audioReceiver = AddSource(root, "Receiver");
    c->audioScores0 = AddSource(root, "Scores0");
    c->audioScores15 = AddSource(root, "Scores15");
    c->audioScores30 = AddSource(root, "Scores30");
    c->audioScores40 = AddSource(root, "Scores40");
    c->audioServer = AddSource(root, "Server");
    root.SetActive(true);
}

void BuildMenuSounds(eng::GameObject& root) {
    // The order matters here: Awake copies audioMenu into the pause slot, so waking before the
    // fields are set would leave the slot null and PauseSounds would skip the music.
    root.SetActive(false);
    auto* c = root.AddComponent<AudioControllerUI>();
    // The only source built here that loops, and so the only one PlaySound puts on a loop list.
    c->audioMenu = AddSource(root, "MainMenu", true, 0.6f);
    c->audioButtonPress = AddSource(root, "ButtonPress");
    c->audioBackButton = AddSource(root, "BackButton");
    c->audioCoin = AddSource(root, "Coin");
    c->audioBuyProps = AddSource(root, "BuyProps");
    root.SetActive(true);
}

}  // namespace

void AudioControllerContent::Register() {
    // The builders load clips by path, so these paths have to be known before either prefab is
    // built.
    AudioControllerClips::Register();
    eng::Resources::RegisterPrefab("AudioController", &BuildMatchSounds);
    eng::Resources::RegisterPrefab("AudioControllerUI", &BuildMenuSounds);
}

}  // namespace game
