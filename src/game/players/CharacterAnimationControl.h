#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "game/players/StrokeReach.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace eng

namespace game {

// What the player's and the opponent's animation components share: the
// animator and its clip list, playing a state from a start fraction, speeds
// and wrap modes set only for clips that exist, the stop to a frozen idle
// pose and the ball bounce before a serve.
class CharacterAnimationControl : public eng::Component {
public:
    eng::Animator* anim = nullptr;
    std::shared_ptr<eng::AnimatorController> runCon;
    const std::vector<std::shared_ptr<eng::AnimationClip>>* tAnimationClips = nullptr;

    void Awake() override;
    // A figure stands in its idle pose from its first frame.
    void Start() override;
    // The racket's reach for the ball is aimed before the figure is posed.
    void LateUpdate() override;

    // A run for a stroke starts: if it ends after the stroke's ready is due
    // (`readyIn` seconds from now), the upper body takes the racket back on
    // the way, from then on, over the run's legs.
    void TakeBackWhileRunning(int runMode, float runTime, float readyIn, bool opponent);

    // Ends the bounce: the real ball hidden and still, the ball back in the hand.
    void stopBounce();

    // The bounce loop and its two timed steps (scaled time).
    eng::Routine StartBounce(float time);
    eng::Routine addForce(float time);
    eng::Routine appear(float time);

    // The clip at a position of the list, or null.
    eng::AnimationClip* ClipAt(int index) const;

    // The stroke states come in ready/hit pairs, in this order of strokes
    // (CharacterClips::Stroke), from state 9 for the player and 8 for the opponent.
    static const std::array<int, 12> kStrokeOfStatePair;
    // The stroke a run mode (2 to 13, the same for both movers) is for, or -1.
    static int StrokeOfRunMode(int runMode);

    // The calls into the character's mover; an empty entry does nothing.
    struct MoverLinks {
        std::function<void()> faceNet;
        std::function<void()> serveJump;
        std::function<void()> smashJump;
        std::function<eng::GameObject*()> handBall;  // the ball shown in the hand
    };

protected:
    // The character's own links to its mover.
    virtual void FaceNet() = 0;
    virtual eng::GameObject* HandBall() const = 0;

    // Blended in from the pose shown over `blend` seconds, when given.
    void Play(std::string_view state, float start, float blend = 0.f);
    void Play(int clipIndex, float start, float blend = 0.f);  // the state named after the clip
    void SetSpeed(int clipIndex, float speed);
    void SetWrap(int clipIndex, eng::WrapMode mode);
    void PlayIdle();
    void StartBounceLoop();
    // Speed 0, every routine stopped, the idle pose, facing the net.
    void StopAll();
    void ShowIdleInstead();
    void PlayStroke(int stroke, bool hit, bool opponent, float speed, bool returningServe);
    // The serve's hit clip plays; its racket meets the ball `contactIn` seconds later.
    void PlayServeHit(float speed, float contactIn);
    // A stroke state's stroke and whether it is the hit, from the first state of the pairs.
    static bool StrokeOfState(int state, int firstStrokeState, int& stroke, bool& hit);
    // The links' ball, else the one in this figure's hand.
    eng::GameObject* LinkedHandBall(const MoverLinks& links) const;

private:
    StrokeReach reach_;
    int takeBackStroke_ = -1;  // the take-back waiting to start, -1 none
    float takeBackIn_ = 0.f;
    bool takeBackOpponent_ = false;
};

}  // namespace game
