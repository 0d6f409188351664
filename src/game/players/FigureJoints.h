#pragma once
#include <string_view>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Where a tennis figure (see CharacterSkeleton) holds the ball in its left
// hand, and where its right hand and racket head are: what the movers, the
// strokes and the serve reach for.
class FigureJoints {
public:
    static constexpr std::string_view kInHandBallTag = "tennis_Player";
    static constexpr std::string_view kInHandBallName = "Tennis";

    static eng::GameObject* InHandBall(const eng::GameObject& root);
    static eng::Transform* RightHand(const eng::GameObject& root);
    static eng::Transform* RacketHead(const eng::GameObject& root);

    FigureJoints() = delete;
};

}  // namespace game
