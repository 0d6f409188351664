#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The overlay screen's widgets ("ui/GameOver_UI_NEW"): a dimmed backdrop,
// the statistics block on the left, and on the right the panel of each
// mode, with the retire dialog in the middle.
class GameOverLayout {
public:
    static void Build(eng::GameObject& root);

    GameOverLayout() = delete;
};

}  // namespace game
