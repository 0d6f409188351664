#pragma once
#include <glm/glm.hpp>

namespace eng {
class Animator;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

// The striking arm reaching for the ball: over a stroke's last moments the
// racket head bends toward where the ball will be when the stroke lands (the
// ball's own flight, a frame ahead, once it is that close), and back to the
// clip's follow-through once the ball is struck or gone by. The clips carry
// the swing; this lets it meet a ball at any height. Only the picture
// changes: the ball's flight never depends on the racket.
class StrokeReach {
public:
    // Adds the arm's reach to a figure's animator (see CharacterSkeleton).
    void Attach(eng::Animator& animator);

    // A rally stroke's clips play: the ball is met as it comes to the body,
    // or `lead` seconds of its flight earlier (strokes struck as soon as the
    // ball is within reach); on a two-handed stroke the left hand goes with
    // the right one on the grip.
    void BeginStroke(float lead, bool twoHanded);
    // The serve's hit plays; the racket meets the tossed ball `contactIn`
    // seconds of scaled time later.
    void BeginServe(float contactIn);
    // Any other clip plays: the reach lets go.
    void End();

    // Once a frame, before the figure is posed: aims at the ball (null when
    // there is none) for a figure whose feet are at `body`.
    void Update(const eng::Transform& body, const eng::Rigidbody* ball, float deltaTime);

    float weight() const { return weight_; }
    const glm::vec3& target() const { return target_; }

    // Where a ball will be `seconds` from now (whole fixed steps), bouncing on
    // the floor, as the ball body moves it.
    static glm::vec3 PredictBall(const eng::Rigidbody& ball, float seconds);

private:
    enum class Aim { None, Stroke, Serve };
    // The seconds until the stroke lands, or false once there is nothing to aim at.
    bool TimeToContact(const eng::Transform& body, const eng::Rigidbody& ball, float& seconds);
    void Release(float deltaTime);

    eng::Animator* animator_ = nullptr;
    int layer_ = -1, leftHandLayer_ = -1;
    Aim aim_ = Aim::None;
    bool twoHanded_ = false;
    // Along the court, the way the ball comes to this figure (0: not yet seen).
    float toward_ = 0.f;
    float lead_ = 0.f;
    float serveContactIn_ = 0.f;
    glm::vec3 target_{0.f};
    float weight_ = 0.f;
};

}  // namespace game
