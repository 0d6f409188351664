#pragma once

namespace game {

// The clips of the menus' sound component.
enum class AudioNameUI : int {
    MainMenu = 0,
    MainMenu_Button = 1,  // plays nothing
    ButtonPress = 2,
    BackButton = 3,
    Coin = 4,
    BuyProps = 5,
};
constexpr int kAudioNameUICount = 6;

}  // namespace game
