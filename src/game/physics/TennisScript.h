#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class Rigidbody;
class TrailRenderer;
}  // namespace eng

namespace game {

// The ball's own component: adds the spin forces in each physics step, keeps the
// ball above the floor and stops it far out of the arena. Its statics hold the
// kind of the current flight and the stroke each side plays next.
class TennisScript : public eng::Component {
public:
    enum TennisFlyPattern : int {
        HIT_SERVE_ZHENGPAI = 0,  // the player's flat serve
        HIT_SERVE_BACKSPIN = 1,  // the player's slice serve
        HIT_FAQIU0 = 2,          // the opponent's serve kinds; 0 is a toss left unstruck
        HIT_FAQIU1 = 3,
        HIT_FAQIU2 = 4,
        HIT_FAQIU3 = 5,
        HIT_FAQIU4 = 6,
        HIT_TOUCH_NO_MOVE = 7,
        HIT_TOPSPIN = 8,
        HIT_BACKSPIN = 9,
        HIT_ZHENGPAI = 10,  // flat, and any ball that touched the net
        HIT_NULL = 11,
    };
    enum playerHitMethod : int {
        PLAYER_HIT_METHOD_NULL = 0,
        PLAYER_HIT_METHOD_AFTER_LAND = 1,
        PLAYER_HIT_METHOD_BLOCK = 2,
        PLAYER_HIT_METHOD_VOLLEY = 3,
        PLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH = 4,
        PLAYER_HIT_METHOD_HIGH_PRESSURE_LOW = 5,
    };
    enum AIplayerHitMethod : int {
        AIPLAYER_HIT_METHOD_NULL = 0,
        AIPLAYER_HIT_METHOD_AFTER_LAND = 1,
        AIPLAYER_HIT_METHOD_BLOCK = 2,
        AIPLAYER_HIT_METHOD_VOLLEY = 3,
        AIPLAYER_HIT_METHOD_HIGH_PRESSURE_HIGH = 4,
        AIPLAYER_HIT_METHOD_HIGH_PRESSURE_LOW = 5,
    };

    static inline const glm::vec3 topspinAddforce{0.f, -6.f, 0.f};  // past the net only
    static inline const glm::vec3 backspinAddforce{0.f, 1.f, 0.f};  // the whole flight

    static eng::TrailRenderer* tr;
    static float trTime;
    static float currentTennisSpeed;  // km/h of the last launch
    static constexpr float speedServeForTrail = 100.f;
    static constexpr float speedHitForTrail = 95.f;
    static eng::Rigidbody* staticRigidbody;
    static int playerCurrentHitMethod;
    static int AIplayerCurrentHitMethod;
    static int lastTennisFlyPattern;
    static int currentTennisFlyPattern;

    // Far beyond both ends the ball is stopped.
    static constexpr float kFarEndZ = -10.99632f;
    static constexpr float kFarPlayerEndZ = 36.02718f;

    static void SetCurrentHitMethod(int currentMethod);
    // Puts the ball at `startPosition` at rest and pushes it for one step (the pre-serve bounce).
    static void SetTennisBounce(const glm::vec3& startPosition, const glm::vec3& addForce);
    // The spin force of `pattern` on a ball at depth z, or zero.
    static glm::vec3 SpinForce(int pattern, float z, bool flyingToPlayer);
    // The match core's hooks into the ball: fly pattern, trail, stop, timing, and
    // forgetting the ball when the match scene unloads.
    static void RegisterHooks();
    static bool IsServePattern(int pattern) { return pattern == HIT_SERVE_ZHENGPAI || pattern == HIT_SERVE_BACKSPIN; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace game
