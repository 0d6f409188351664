#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The main menu's tumbling tennis balls: a small stage of three balls seen by
// a camera of its own, whose picture fills the menu behind its title and
// buttons. Built under the menu's screen, so it shows and hides with it.
class MenuBallStage {
public:
    static constexpr int kLayer = 9;  // only this stage's camera draws it

    static void Build(eng::GameObject* screen);

    MenuBallStage() = delete;
};

}  // namespace game
