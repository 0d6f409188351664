#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sound switch of the set-over and pause panels: two faces, on and off,
// over the saved sound setting and the match's looping effects.
struct VoiceSwitch {
    enum voiceStates : int { on = 0, off = 1 };

    eng::GameObject* objectVoiceOn = nullptr;
    eng::GameObject* objectVoiceOff = nullptr;
    int currentVoice = on;

    // Takes the saved setting and shows its face.
    void Sync();
    // OnClick_Voice: flips the setting, stores it and silences or restores the effects.
    void Toggle();

private:
    void ShowFace();
};

}  // namespace game
