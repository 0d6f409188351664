#pragma once

namespace game {

// The clips of the match's sound component, by the values its callers use.
enum class AudioName : int {
    ButtonPress = 0,
    BuyProps = 1,
    Clamp = 2,
    Surprise = 3,
    TennisLand = 4,
    HitTennis = 5,
    HitOut = 6,
    TennisCrapNet = 7,
    LoseGame_1 = 8,
    LoseGame_2 = 9,
    WinGland = 10,
    WinOneGame = 11,
    Advatange = 12,
    All = 13,
    Deuce = 14,
    Double = 15,
    Fault = 16,
    Out = 17,
    Receiver = 18,
    Scores0 = 19,
    Scores15 = 20,
    Scores30 = 21,
    Scores40 = 22,
    Server = 23,
};
constexpr int kAudioNameCount = 24;

}  // namespace game
