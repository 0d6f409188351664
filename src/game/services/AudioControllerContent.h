#pragma once

namespace game {

// The two sound resources: "AudioController" (the match) and
// "AudioControllerUI" (the menus), each an object with its sound component
// and one child audio source per clip, and the clips they play.
class AudioControllerContent {
public:
    static void Register();
};

}  // namespace game
