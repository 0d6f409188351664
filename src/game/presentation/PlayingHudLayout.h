#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The match HUD's widgets ("UI/Playing_UI"): the score board with the
// server marker at the top left, the pause button at the top right, the
// centre caption, the two banners that slide in from the top edge, the
// hit-timing badges at the bottom right and the topspin badge at the bottom left.
class PlayingHudLayout {
public:
    static constexpr const char* kPath = "UI/Playing_UI";
    static void Build(eng::GameObject& root);

    PlayingHudLayout() = delete;
};

}  // namespace game
