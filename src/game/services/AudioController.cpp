/*
 * Plays the match's clips through one table that ties each AudioName value to a source field and
 * two rules: whether a new request restarts a clip that is playing, and whether the stop-all call
 * silences it. PlaySound and StopAllSounds both read that table, while the loop lists and the
 * sound switch come from the base class. The component publishes itself in a static pointer when
 * it wakes and withdraws it when it is destroyed or the statics are reset.
 */
#include "game/services/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"

namespace game {

AudioController* AudioController::instance = nullptr;
static const bool kRegistered = eng::RegisterStaticReset(&AudioController::ResetStatics);

namespace {
struct ClipRule {
    // A pointer to member, so the constant table can name a field before any component exists;
    // this->* then yields the live object's source, which may be null.
    eng::AudioSource* AudioController::*source;
    bool restartsWhilePlaying;
    bool stoppedByStopAll;
};
// By AudioName value.
constexpr ClipRule kRules[kAudioNameCount] = {
    {&AudioController::audioButtonPress, true, true}, {&AudioController::audioBuyProps, false, true},
    {&AudioController::audioClamp, false, true},      {&AudioController::audioSurprise, false, true},
    {&AudioController::audioTennisLand, false, true}, {&AudioController::audioHitTennis, true, true},
    {&AudioController::audioHitOut, false, false},    {&AudioController::audioTennisCrapNet, false, true},
    {&AudioController::audioLoseGame_1, false, true}, {&AudioController::audioLoseGame_2, false, true},
    {&AudioController::audioWinGland, false, true},   {&AudioController::audioWinOneGame, false, true},
    {&AudioController::audioAdvantage, false, false}, {&AudioController::audioAll, false, false},
    {&AudioController::audioDeuce, false, false},     {&AudioController::audioDouble, false, false},
    {&AudioController::audioFault, false, false},     {&AudioController::audioOut, false, false},
    {&AudioController::audioReceiver, false, false},  {&AudioController::audioScores0, false, false},
    {&AudioController::audioScores15, false, false},  {&AudioController::audioScores30, false, false},
    {&AudioController::audioScores40, false, false},  {&AudioController::audioServer, false, false},
};

bool InRange(AudioName n) { return static_cast<int>(n) >= 0 && static_cast<int>(n) < kAudioNameCount; }
}  // namespace

void AudioController::ResetStatics() { instance = nullptr; }

void AudioController::Awake() {
    AudioControllerBase::Awake();
    instance = this;
}

void AudioController::OnDestroy() {
    // Only the published component clears the pointer: if a newer one has woken meanwhile, it
    // stays reachable.
    if (instance == this) instance = nullptr;
}

eng::AudioSource* AudioController::Source(AudioName soundType) const {
    return InRange(soundType) ? this->*kRules[static_cast<int>(soundType)].source : nullptr;
}

void AudioController::PlaySound(AudioName soundType) {
    if (!InRange(soundType)) return;
    const ClipRule& rule = kRules[static_cast<int>(soundType)];
    eng::AudioSource* source = this->*rule.source;
    if (!source) return;
    if (!rule.restartsWhilePlaying && source->isPlaying()) return;
    // Listed before the switch is checked, so a loop requested while sound is off can still be
    // started by TurnOnEffect.
    if (source->loop()) AddToLooplist(source, false);
    if (SoundOn()) source->Play();
}

void AudioController::StopAllSounds() {
    // Without this, TurnOnEffect would restart loops that were just stopped.
    Reset();
    for (const ClipRule& rule : kRules) {
        eng::AudioSource* source = this->*rule.source;
        if (rule.stoppedByStopAll && source && source->isPlaying()) source->Stop();
    }
}

}  // namespace game
