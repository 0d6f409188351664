#pragma once
#include <memory>
#include <string>

namespace eng {
class AudioClip;
}

namespace game {

// The game's sounds, made by code at start-up, and the umpire's calls read
// from the voice folder the build fills. Each is reached as an audio asset by
// path, "audio/<name>".
class AudioControllerClips {
public:
    // Registers every clip path with eng::Assets<eng::AudioClip>.
    static void Register();
    static std::string PathOf(const std::string& name) { return "audio/" + name; }
    // The folder of the umpire's calls, found from the running executable:
    // <exe dir>/../share/baseline/voices, in the build tree and installed alike.
    static std::string VoiceDirectory();
    // A call read from "<dir>/<member>.wav", its silent tail cut; nullptr (and
    // a log line) when the file is missing.
    static std::shared_ptr<eng::AudioClip> LoadVoice(const std::string& member);

    static std::shared_ptr<eng::AudioClip> HitTennis();
    static std::shared_ptr<eng::AudioClip> TennisLand();
    static std::shared_ptr<eng::AudioClip> TennisCrapNet();
    static std::shared_ptr<eng::AudioClip> HitOut();
    static std::shared_ptr<eng::AudioClip> Clamp();
    static std::shared_ptr<eng::AudioClip> Surprise();
    static std::shared_ptr<eng::AudioClip> WinOneGame();
    static std::shared_ptr<eng::AudioClip> WinGland();
    static std::shared_ptr<eng::AudioClip> Title();
    static std::shared_ptr<eng::AudioClip> LoseGame(int variant);
    static std::shared_ptr<eng::AudioClip> ButtonPress();
    static std::shared_ptr<eng::AudioClip> BackButton();
    static std::shared_ptr<eng::AudioClip> Coin();
    static std::shared_ptr<eng::AudioClip> BuyProps();
    static std::shared_ptr<eng::AudioClip> MenuMusic();
};

}  // namespace game
