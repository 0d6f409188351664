#include "game/content/characters/CharacterMotions.h"

#include <algorithm>

#include "game/players/CharacterClips.h"

namespace game {
namespace {
using C = CharacterClips;
using glm::vec3;

CharacterPose Idle() {
    CharacterPose p;
    p.hips = {0.f, -0.03f, 0.f};
    p.torso = {6.f, 0.f, 0.f};
    p.racket = {0.2f, 0.55f, 0.55f};
    p.leftHand = {-0.05f, 0.95f, 0.32f};
    p.leftFoot = {-0.16f, 0.08f, 0.f};
    p.rightFoot = {0.16f, 0.08f, 0.f};
    return p;
}

// Waiting for the ball: knees bent, racket in front.
CharacterPose Ready() {
    CharacterPose p = Idle();
    p.hips = {0.f, -0.1f, 0.f};
    p.torso = {14.f, 0.f, 0.f};
    p.racket = {0.15f, 0.75f, 0.6f};
    p.leftHand = {-0.02f, 0.95f, 0.4f};
    p.leftFoot = {-0.22f, 0.08f, 0.f};
    p.rightFoot = {0.22f, 0.08f, 0.f};
    return p;
}

CharacterPose ServeStance() {
    CharacterPose p = Idle();
    p.pelvisYaw = 25.f;
    p.torso = {4.f, 15.f, 0.f};
    p.leftHand = {-0.05f, 1.0f, 0.38f};
    p.racket = {0.1f, 0.6f, 0.6f};
    p.leftFoot = {-0.1f, 0.08f, 0.15f};
    p.rightFoot = {0.22f, 0.08f, -0.1f};
    return p;
}

// Ball tossed, racket cocked behind the head.
CharacterPose Trophy() {
    CharacterPose p = ServeStance();
    p.hips = {0.f, -0.12f, 0.f};
    p.torso = {-10.f, 35.f, 0.f};
    p.head = {-25.f, 0.f, 0.f};
    p.racket = {0.35f, 1.75f, -0.35f};
    p.racketElbow = {0.8f, 0.2f, -0.4f};
    p.wrist = 60.f;
    p.leftHand = {-0.1f, 2.05f, 0.3f};
    p.leftElbow = {-0.6f, 0.f, 0.4f};
    return p;
}

CharacterPose Contact(const vec3& at, float yaw, bool twoHanded = false) {
    CharacterPose p = Ready();
    p.contact = true;
    p.racket = at;
    // A low ball is met with the knees bent, so the arm's reach goes on down.
    p.hips.y -= 0.7f * std::max(0.8f - at.y, 0.f);
    p.wrist = 8.f;
    p.torso = {10.f, yaw, at.x > 0.f ? -6.f : 6.f};
    p.racketElbow = {0.f, -1.f, -0.3f};
    p.leftHand = twoHanded ? vec3(0.1f, 1.1f, 0.4f) : vec3(-0.45f, 1.1f, 0.25f);
    return p;
}

CharacterPose Overhead(const vec3& at) {
    CharacterPose p = Trophy();
    p.contact = true;
    p.racket = at;
    p.wrist = 5.f;
    p.torso = {8.f, 0.f, -8.f};
    p.head = {-20.f, 0.f, 0.f};
    p.racketElbow = {0.6f, 0.f, -0.6f};
    p.leftHand = {-0.3f, 1.3f, 0.35f};
    return p;
}

CharacterPose Behind(const vec3& racket, float yaw, float wrist) {
    CharacterPose p = Ready();
    p.racket = racket;
    p.torso = {12.f, yaw, 0.f};
    p.wrist = wrist;
    p.racketElbow = racket.x > 0.f ? vec3(0.8f, -0.6f, -0.4f) : vec3(-0.4f, -0.8f, 0.4f);
    p.leftHand = racket.x > 0.f ? vec3(-0.2f, 1.2f, 0.45f) : vec3(racket.x * 0.6f, 1.05f, 0.1f);
    p.pelvisYaw = yaw * 0.4f;
    return p;
}

CharacterPose Finish(const vec3& racket, float yaw) {
    CharacterPose p = Ready();
    p.racket = racket;
    p.torso = {8.f, yaw, 0.f};
    p.wrist = 30.f;
    p.racketElbow = {racket.x > 0.f ? 0.7f : -0.2f, 0.3f, -0.5f};
    p.pelvisYaw = yaw * 0.4f;
    return p;
}

CharacterPose TwoHanded(CharacterPose p) {
    p.leftHand = p.racket * 0.35f + vec3(0.f, 0.7f, 0.f);
    return p;
}

// In a one-handed forehand the free arm folds in by the body, the hand before
// the stomach (lower as the knees bend), from the take-back through the
// follow-through.
CharacterPose FreeArmIn(CharacterPose p) {
    p.leftHand = {-0.06f, 1.1f + p.hips.y, 0.3f};
    p.leftElbow = {-0.1f, -1.f, -0.2f};
    return p;
}

// How a stroke is drawn: the take-back, the contact and the follow-through.
struct StrokeShape {
    int stroke;
    vec3 back;
    float backYaw;
    float contactYaw;
    vec3 follow;
    float followYaw;
    bool twoHanded;
    bool overhead;
};

constexpr StrokeShape kShapes[] = {
    {C::forehandBlock, {0.75f, 1.75f, -0.2f}, 35.f, 5.f, {0.2f, 1.4f, 0.75f}, -20.f, false, false},
    {C::backhandBlock, {-0.7f, 1.65f, -0.2f}, -50.f, -15.f, {-0.3f, 1.3f, 0.75f}, 10.f, false, false},
    {C::forehandAfterLand, {0.75f, 1.0f, -0.6f}, 55.f, 10.f, {-0.45f, 1.6f, 0.25f}, -45.f, false, false},
    {C::forehandDoubleAfterLand, {0.7f, 1.0f, -0.55f}, 60.f, 10.f, {-0.4f, 1.6f, 0.2f}, -50.f, true, false},
    {C::backhandAfterLand, {-0.7f, 1.05f, -0.55f}, -65.f, -20.f, {0.5f, 1.65f, 0.2f}, 25.f, false, false},
    {C::backhandDoubleAfterLand, {-0.65f, 1.0f, -0.55f}, -65.f, -15.f, {0.45f, 1.6f, 0.2f}, 30.f, true, false},
    {C::highPressure, {0.3f, 1.7f, -0.4f}, 30.f, 0.f, {-0.35f, 0.7f, 0.45f}, -30.f, false, true},
    {C::highPressureLow, {0.3f, 1.65f, -0.35f}, 30.f, 0.f, {-0.35f, 0.7f, 0.45f}, -30.f, false, true},
    {C::rightHandVolley, {0.75f, 1.35f, 0.05f}, 25.f, 10.f, {0.55f, 1.2f, 0.6f}, 0.f, false, false},
    {C::leftHandVolley, {-0.7f, 1.35f, 0.05f}, -35.f, -15.f, {-0.5f, 1.2f, 0.6f}, -5.f, false, false},
    {C::leftHandBackspin, {-0.6f, 1.65f, -0.45f}, -60.f, -20.f, {0.1f, 0.95f, 0.7f}, 10.f, false, false},
    {C::rightHandBackspin, {0.6f, 1.7f, -0.45f}, 50.f, 10.f, {-0.1f, 0.95f, 0.7f}, -10.f, false, false},
};

const StrokeShape* ShapeForClip(int clip, bool& isHit) {
    for (const StrokeShape& s : kShapes) {
        const C::StrokeSpec& row = C::kStrokes[s.stroke];
        if (row.readyClip == clip || row.hitClip == clip) {
            isHit = row.hitClip == clip;
            return &s;
        }
    }
    return nullptr;
}

// How long (seconds of playing time) before its contact frame a stroke's
// racket is already on the ball, and holds there: the stroke lands up to a
// few frames before the clip's contact frame, a volley or a low smash, struck
// as soon as the ball is in reach, much earlier.
float LeadOf(int stroke) {
    switch (stroke) {
        case C::rightHandVolley: return 0.3f;
        case C::highPressureLow: return 0.21f;
        case C::forehandBlock:
        case C::backhandBlock:
        case C::leftHandVolley: return 0.07f;
        default: return 0.05f;
    }
}

std::vector<CharacterMotions::Key> StrokeKeys(const StrokeShape& s, bool hit, bool opponent, bool returningServe) {
    const bool oneHandedForehand = s.back.x > 0.f && !s.twoHanded && !s.overhead;
    CharacterPose back = s.overhead ? Trophy() : Behind(s.back, s.backYaw, 45.f);
    if (s.overhead) back.racket = s.back;
    if (s.twoHanded) back = TwoHanded(back);
    if (oneHandedForehand) back = FreeArmIn(back);
    // The take-back is made while waiting for the ball, so the hit clip
    // holds only the swing.
    if (!hit) return {{0.f, Ready()}, {0.55f, back}, {1.f, back}};

    const C::StrokeSpec& row = C::kStrokes[s.stroke];
    const vec3 at = CharacterMotions::ContactPoint(s.stroke, opponent, returningServe);
    CharacterPose contact = s.overhead ? Overhead(at) : Contact(at, s.contactYaw, s.twoHanded);
    contact.torso.y = s.overhead ? 0.f : s.contactYaw;
    CharacterPose follow = Finish(s.follow, s.followYaw);
    if (s.twoHanded) follow = TwoHanded(follow);
    if (s.overhead) follow.leftHand = {-0.2f, 0.9f, 0.3f};
    if (oneHandedForehand) {
        contact = FreeArmIn(contact);
        follow = FreeArmIn(follow);
    }
    // Fractions of the clip: where this figure starts the clip, its contact
    // frame, and a second of playing time.
    const float start = C::StartOf(row.hitClip, opponent);
    const float contactAt = start + row.ratio;
    const float second = row.speed / C::kClips[row.hitClip].length;
    const float reached = std::max(start, contactAt - LeadOf(s.stroke) * second);
    const float held = contactAt + 0.02f * second;
    std::vector<CharacterMotions::Key> keys = {{0.f, back}};
    if (reached > start) keys.push_back({start, back});
    keys.push_back({reached, contact});
    keys.push_back({held, contact});
    keys.push_back({std::min(held + 0.2f * second, 0.5f * (held + 1.f)), follow});
    keys.push_back({1.f, Ready()});
    return keys;
}

std::vector<CharacterMotions::Key> Cycle(float period, const std::vector<CharacterPose>& poses) {
    std::vector<CharacterMotions::Key> keys;
    for (size_t i = 0; i <= poses.size(); ++i)
        keys.push_back({period * static_cast<float>(i) / poses.size(), poses[i % poses.size()]});
    return keys;
}

std::vector<CharacterMotions::Key> RunKeys(bool backwards) {
    CharacterPose a = Ready();
    a.hips = {0.f, -0.06f, 0.f};
    a.torso = {backwards ? 0.f : 16.f, 0.f, 0.f};
    a.racket = {0.35f, 0.85f, 0.3f};
    const float stride = backwards ? 0.25f : 0.42f;
    a.leftFoot = {-0.12f, 0.1f, stride};
    a.rightFoot = {0.12f, 0.3f, -stride};
    a.leftHand = {-0.25f, 0.85f, -0.2f};
    CharacterPose b = a;
    b.hips.y = 0.f;
    b.leftFoot = {-0.12f, 0.25f, 0.f};
    b.rightFoot = {0.12f, 0.12f, 0.f};
    CharacterPose c = a;
    c.leftFoot = {-0.12f, 0.3f, -stride};
    c.rightFoot = {0.12f, 0.1f, stride};
    c.leftHand = {-0.25f, 0.95f, 0.35f};
    CharacterPose d = b;
    d.leftFoot = {-0.12f, 0.12f, 0.f};
    d.rightFoot = {0.12f, 0.25f, 0.f};
    d.leftHand = c.leftHand;
    return Cycle(1.f, {a, b, c, d});
}

std::vector<CharacterMotions::Key> SideStepKeys(float towards) {
    CharacterPose wide = Ready();
    wide.torso.z = -6.f * towards;
    wide.leftFoot = {-0.3f, 0.08f, 0.f};
    wide.rightFoot = {0.3f, 0.08f, 0.f};
    CharacterPose close = wide;
    close.hips.y = -0.04f;
    close.leftFoot = {-0.1f + 0.05f * towards, 0.16f, 0.f};
    close.rightFoot = {0.1f + 0.05f * towards, 0.16f, 0.f};
    return Cycle(1.f, {wide, close});
}

std::vector<CharacterMotions::Key> ServeKeys() {
    // The hit plays from a tenth in and meets the ball after the rise (10/35
    // of the clip's playing time).
    constexpr float kContact = C::kServeStart + C::kServeRiseShare;
    CharacterPose drop = Trophy();
    drop.racket = {0.3f, 1.05f, -0.4f};
    drop.racketElbow = {0.8f, 0.6f, -0.2f};
    drop.wrist = 20.f;
    CharacterPose contact = Overhead({0.f, CharacterMotions::kServeContactHeight, 0.f});
    CharacterPose follow = Finish({-0.4f, 0.7f, 0.4f}, -35.f);
    follow.leftHand = {-0.25f, 1.0f, 0.2f};
    // The racket is up at the ball from a few hundredths of a second before
    // the contact and holds there: the opponent strikes a little early.
    constexpr float kSecond = C::kServeSpeed / C::kClips[C::HitTennis].length;
    return {{0.f, Trophy()},           {C::kServeStart, Trophy()},        {0.25f, drop},
            {kContact - 0.04f * kSecond, contact}, {kContact + 0.02f * kSecond, contact}, {0.6f, follow},
            {1.f, Idle()}};
}

std::vector<CharacterMotions::Key> BounceKeys() {
    CharacterPose up = ServeStance();
    up.leftHand = {-0.05f, 1.08f, 0.38f};
    CharacterPose push = ServeStance();
    push.hips.y = -0.06f;
    push.leftHand = {-0.05f, 0.85f, 0.42f};
    CharacterPose catchPose = push;
    catchPose.leftHand = {-0.05f, 0.95f, 0.4f};
    // The bounce clip plays from a tenth in; the ball leaves the hand 5/13 of
    // the clip later and is back in it 22/65 of a clip after that.
    const float release = C::kIdleStart + C::kBounceRelease;
    const float caught = release + C::kBounceCatch;
    return {{0.f, ServeStance()}, {release - 0.12f, up}, {release, push}, {caught, catchPose}, {1.f, ServeStance()}};
}

std::vector<CharacterMotions::Key> TossKeys() {
    CharacterPose lift = ServeStance();
    lift.leftHand = {-0.05f, 1.5f, 0.35f};
    lift.racket = {0.45f, 1.1f, -0.3f};
    return {{0.f, ServeStance()}, {0.35f, lift}, {0.65f, Trophy()}, {1.f, Trophy()}};
}

std::vector<CharacterMotions::Key> WinKeys() {
    CharacterPose arms = Idle();
    arms.hips = {0.f, 0.f, 0.f};
    arms.head = {-15.f, 0.f, 0.f};
    arms.racket = {0.35f, 2.3f, 0.1f};
    arms.wrist = 0.f;
    arms.racketElbow = {1.f, 0.f, 0.f};
    arms.leftHand = {-0.4f, 2.05f, 0.1f};
    arms.leftElbow = {-1.f, 0.f, 0.f};
    return {{0.f, Idle()}, {0.3f, arms}, {1.f, arms}};
}

std::vector<CharacterMotions::Key> WinScoresKeys() {
    CharacterPose pump = Idle();
    pump.leftHand = {-0.25f, 1.55f, 0.3f};
    pump.leftElbow = {-0.6f, -0.6f, 0.f};
    pump.torso = {-5.f, -10.f, 0.f};
    CharacterPose down = pump;
    down.hips.y = -0.1f;
    down.torso = {15.f, -10.f, 0.f};
    down.leftHand = {-0.25f, 1.15f, 0.35f};
    return {{0.f, Idle()}, {0.3f, pump}, {0.55f, down}, {0.8f, pump}, {1.f, pump}};
}

std::vector<CharacterMotions::Key> IdleKeys() {
    CharacterPose breathe = Idle();
    breathe.hips.y = -0.045f;
    breathe.torso.x = 8.f;
    breathe.head = {3.f, 6.f, 0.f};
    return Cycle(1.f, {Idle(), breathe});
}

}  // namespace

glm::vec3 CharacterMotions::ContactPoint(int stroke, bool opponent, bool returningServe) {
    // Where the ball is when each figure strikes it, measured over autoplayed
    // matches: the point nearest to most of those balls. The opponent meets
    // groundstrokes lower and further behind its hips (its return of a serve,
    // taken at 1.4 m, is the exception the poses leave out); volleys are met
    // anywhere from knee to chest height; the smashes are jumped to.
    struct Row {
        vec3 player, opponent;
    };
    static constexpr Row kRows[C::kStrokeCount] = {
        {{0.94f, 1.18f, 0.1f}, {1.1f, 1.33f, 0.1f}},       // forehandBlock
        {{-0.96f, 1.23f, 0.12f}, {-1.1f, 1.26f, 0.12f}},   // backhandBlock
        {{0.79f, 0.97f, -0.13f}, {1.08f, 0.9f, -0.12f}},   // forehandAfterLand
        {{0.79f, 1.1f, -0.11f}, {1.07f, 0.84f, -0.14f}},   // forehandDoubleAfterLand
        {{-1.19f, 0.95f, -0.13f}, {-1.08f, 0.9f, -0.12f}}, // backhandAfterLand
        {{-1.19f, 1.1f, -0.12f}, {-1.07f, 0.84f, -0.14f}}, // backhandDoubleAfterLand
        {{-0.2f, 3.3f, 0.f}, {-0.2f, 3.3f, 0.f}},          // highPressure
        {{0.21f, 1.85f, -0.18f}, {0.21f, 1.85f, -0.18f}},  // highPressureLow
        {{1.01f, 0.55f, 0.03f}, {1.05f, 0.4f, 0.13f}},     // rightHandVolley
        {{-0.96f, 0.58f, 0.05f}, {-1.14f, 0.38f, 0.13f}},  // leftHandVolley
        {{-1.19f, 1.11f, -0.11f}, {-1.08f, 0.82f, -0.16f}}, // leftHandBackspin
        {{0.79f, 1.1f, -0.1f}, {1.07f, 0.8f, -0.16f}},     // rightHandBackspin
    };
    // A served ball kicks up to about 1.4 m and is met half a metre behind the hips.
    static constexpr Row kReturnRows[C::kStrokeCount] = {
        {}, {},
        {{0.87f, 1.4f, -0.5f}, {1.19f, 1.4f, -0.54f}},    // forehandAfterLand
        {{0.81f, 1.4f, -0.49f}, {1.19f, 1.41f, -0.55f}},  // forehandDoubleAfterLand
        {{-1.28f, 1.4f, -0.5f}, {-1.19f, 1.4f, -0.54f}},  // backhandAfterLand
        {{-1.24f, 1.4f, -0.5f}, {-1.21f, 1.41f, -0.56f}}, // backhandDoubleAfterLand
        {}, {}, {}, {},
        {{-1.25f, 1.4f, -0.49f}, {-1.19f, 1.4f, -0.54f}}, // leftHandBackspin
        {{0.85f, 1.4f, -0.49f}, {1.19f, 1.4f, -0.54f}},   // rightHandBackspin
    };
    if (stroke < 0 || stroke >= C::kStrokeCount) return {0.f, 1.f, 0.f};
    const Row& row = returningServe && C::HasReturnPose(stroke) ? kReturnRows[stroke] : kRows[stroke];
    return opponent ? row.opponent : row.player;
}

std::vector<CharacterMotions::Key> CharacterMotions::WalkKeys() {
    // Upright, short strides, the racket swinging low at the side.
    CharacterPose a = Idle();
    a.racket = {0.3f, 0.6f, 0.15f};
    a.leftFoot = {-0.12f, 0.08f, 0.22f};
    a.rightFoot = {0.12f, 0.14f, -0.22f};
    a.leftHand = {-0.25f, 0.8f, -0.12f};
    CharacterPose b = a;
    b.hips.y = 0.f;
    b.leftFoot = {-0.12f, 0.08f, 0.f};
    b.rightFoot = {0.12f, 0.16f, 0.f};
    b.leftHand = {-0.25f, 0.8f, 0.f};
    CharacterPose c = a;
    c.racket = {0.3f, 0.6f, 0.3f};
    c.leftFoot = {-0.12f, 0.14f, -0.22f};
    c.rightFoot = {0.12f, 0.08f, 0.22f};
    c.leftHand = {-0.25f, 0.8f, 0.15f};
    CharacterPose d = b;
    d.leftFoot = {-0.12f, 0.16f, 0.f};
    d.rightFoot = {0.12f, 0.08f, 0.f};
    return Cycle(1.f, {a, b, c, d});
}

std::vector<CharacterMotions::Key> CharacterMotions::KeysOf(int clip, bool opponent, bool returningServe) {
    bool isHit = false;
    if (const StrokeShape* shape = ShapeForClip(clip, isHit))
        return StrokeKeys(*shape, isHit, opponent, returningServe);
    switch (clip) {
        case C::LeftMove: return SideStepKeys(-1.f);
        case C::RightMove: return SideStepKeys(1.f);
        case C::Run: return RunKeys(false);
        case C::RunBack: return RunKeys(true);
        case C::HitTennis: return ServeKeys();
        case C::Bounce: return BounceKeys();
        case C::ThrowTennis: return TossKeys();
        case C::ServeIdle: return {{0.f, ServeStance()}, {1.f, ServeStance()}};
        case C::Win: return WinKeys();
        case C::WinScores: return WinScoresKeys();
        default: return IdleKeys();
    }
}

}  // namespace game
