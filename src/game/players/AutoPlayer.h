#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>

#include "engine/core/World.h"
#include "game/players/ScreenWidgets.h"

namespace eng {
class Rigidbody;
}

namespace game {

// A built-in player for the human side, for headless runs and tests. It
// watches the match as a person watches the screen and acts only as a finger
// would: taps and swipes fed to the input layer, with a duration, released
// early or late by its skill, flat, topspin or slice as a person mixes them.
// It presses the buttons a player must press to go on (between games and
// sets, the training course's steps, the World Tour from the main menu
// through the draw, the toss before a match and the screens after it); when a
// quick match is over it leaves with the back key and the quit dialog's Quit.
class AutoPlayer : public eng::EngineSystem {
public:
    // skill 0 (clumsy) to 1 (sharp); seed drives its own hand, not the game's draws.
    static void Start(float skill, uint32_t seed);
    static void Stop();
    static bool running();

    int order() const override { return -1001; }  // before the input layer applies the feed
    void OnFrameStart() override;

    static void ResetStatics();

private:
    struct Gesture {
        bool active = false;
        bool down = false;
        double start = 0.0;     // unscaled seconds
        double duration = 0.0;  // of the movement
        double latest = 0.0;    // released by then at the latest
        glm::vec2 from{0.f}, to{0.f};
        float releaseAtZ = 0.f;  // released when the ball reaches this depth (when > 0)
    };

    void Decide(double now);
    // The screens that wait for the player: true when one is up.
    bool PressScreens(double now);
    bool FollowTrainingHints(double now);
    // The serve's swipe, once the toss is up: timed, aimed and long by skill.
    void ServeToss(double now, const eng::Rigidbody& ball);
    void StrikeComingBall(double now, const glm::vec3& destination);
    void Feed(double now);
    void Tap(double now, glm::vec2 at);
    void Swipe(double now, glm::vec2 from, glm::vec2 to, double duration, float releaseAtZ, double latest);
    // A swipe in inches as the hand learnt it, in pixels as long as this
    // screen class's references ask for the fly pattern.
    glm::vec2 SwipeOnThisScreen(glm::vec2 inches, int flyPattern) const;
    void KeepOnScreen(glm::vec2& from, glm::vec2& to) const;
    float Noise(float sigma);
    float Pixels(float inches) const;
    glm::vec2 Centre() const;

    float skill_ = 0.7f;
    std::mt19937 rng_;
    Gesture gesture_;
    ScreenWidgets screens_;
    int lastRallyState_ = -1;
    bool actedThisState_ = false;
    bool ballToAnswer_ = false;  // a ball struck at the player that no swipe has met yet
    double stateSince_ = 0.0;
    float plan_ = 0.f;  // this state's slip of the hand, drawn once: N(0, 1)
    double matchOverSince_ = -1.0;
    double screenSince_ = -1.0;  // since a screen that waits for the player came up
    double lastScreenAction_ = -1.0;
};

}  // namespace game
