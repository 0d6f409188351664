/*
 * Puts a ball on a loaded court and gives each test a way to place it, strike it and step frames
 * until the floor is hit. SetUp hands the ball to the game through GameControl::Tennis and
 * collects event lines through a listener. A strike runs the game's own planner, turns its result
 * into a single force and queues that force, so nothing moves until frames are run. LineCalls then
 * picks the judge's calls out of the collected events. The planners and the game state are static,
 * so values set by one call are read by the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/physics/PhysicsCalculate.h"
#include "game/content/court/CourtPrefabs.h"
#include "game/content/court/MatchCourt.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/match/GameRule.h"
#include "game/match/GameState.h"
#include "game/match/TennisState.h"
#include "game/physics/GroundCollisionPlane001.h"
#include "game/physics/TennisHitForce.h"
#include "game/physics/TennisScript.h"
#include "game/physics/TennisSpace.h"
#include "support/Frames.h"

namespace game::test_support {

// A hard court with the ball on it, the frame loop driven by hand, and the
// events file's lines collected.
class CourtFixture : public testing::Test {
protected:
    static constexpr float kDt = eng::Time::kFixedDeltaTime;

    void SetUp() override {
        CourtPrefabs::Register();
        MatchCourt::Install();
        eng::GameObject* ballObject = eng::GameObject::Create("Tennis");
        ballObject->tag = "Tennis";
        MatchCourt::EquipBall(*ballObject);
        ball = ballObject->GetComponent<eng::Rigidbody>();
        GameControl::Tennis = ball;
        MatchCourt::LoadCourt(0, 0);
        // The listener captures this fixture, so it must not outlive it; TearDown clears it. It is
        // set after LoadCourt, so only lines logged from here on are collected.
        eng::EventLog::SetListener([this](const std::string& line) { events.push_back(line); });
        test::RunFrames(1);
    }
    void TearDown() override { eng::EventLog::SetListener(nullptr); }

    // Gravity is switched on at every call, so a test that wants a straight flight must switch it
    // off after Place, not before.
    void Place(const glm::vec3& at, const glm::vec3& velocity) {
        ball->SetPosition(at);
        ball->velocity = velocity;
        ball->useGravity = true;
    }

    // Applies a stroke as one force over the next step; returns the launch velocity.
    glm::vec3 ApplyForce(const glm::vec3& F) {
        ball->AddForce(F);
        // Worked out here rather than read back, as the body has not stepped yet. The force acts
        // for one step, so it adds F * kDt / mass: a force of mass / kDt adds 1 m/s. That step's
        // gravity is left out.
        return ball->velocity + F * kDt / ball->mass;
    }

    // The player's stroke or serve from the racket the planner chose.
    glm::vec3 PlayerStrike(int pattern, const glm::vec3& destination = glm::vec3(0.f)) {
        TennisScript::SetCurrentHitMethod(pattern);
        // The planner returns its results through the statics playerRacketAngle and
        // playerRacketHitVelocity, so it has to run before the lines below read them.
        TennisHitForce::GetPlayerRacketVelocityAndAngle({}, ball->position(), ball->velocity, ball->mass, pattern, 1.f,
                                                        kDt, destination);
        const float a = TennisHitForce::playerRacketAngle;
        glm::vec3 F = TennisHitForce::GetTheSupportForceFromPlayerHitForce(
            TennisHitForce::GetForceByMassAndVelocity(TennisHitForce::playerRacketHitVelocity, 1.f, kDt), a, 1.f);
        if (a > 1.f)
            F += TennisHitForce::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
                ball->velocity, ball->mass, kDt, a, 0.3f);
        // A well-timed rally stroke clears the net by its timing.
        const float best = GameLogic::bestHitTime;
        // Serves never get this correction. A backspin stroke gets it whatever its timing, other
        // strokes only when the timing error is within bestHitTimeSeperate on either side of zero.
        if (!TennisScript::IsServePattern(pattern) &&
            (pattern == TennisScript::HIT_BACKSPIN || std::fabs(best) <= PhysicsCalculate::bestHitTimeSeperate)) {
            const glm::vec3 v = ball->velocity;
            const glm::vec3 r = PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(
                best, ball->position(), TennisHitForce::longestPosition, (F * kDt + ball->mass * v) / ball->mass);
            // A result of nearly zero length means no change. Otherwise r is the wanted launch
            // velocity and the force is solved again from it, replacing the old one: with v.z at
            // 14 and r.z at -20, F.z becomes -34 * mass / kDt.
            if (glm::length(r) > 0.1f) F = (r - v) * ball->mass / kDt;
        }
        return ApplyForce(F);
    }

    // Unlike PlayerStrike, this adds the rebound term at any racket angle and corrects the landing
    // point before it looks at the net.
    glm::vec3 AIStrike(int pattern, const glm::vec3& target) {
        TennisScript::SetCurrentHitMethod(pattern);
        TennisHitForce::GetAIPlayerRacketVelocityAndAngle(target, ball->position(), ball->velocity, ball->mass, pattern,
                                                          1.f, kDt);
        const float a = TennisHitForce::AIPlayerRacketAngle;
        glm::vec3 F =
            TennisHitForce::GetTheSupportForceFromAIPlayerHitForce(
                TennisHitForce::GetForceByMassAndVelocity(TennisHitForce::AIPlayerRacketHitVelocity, 1.f, kDt), a, 1.f) +
            TennisHitForce::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(
                ball->velocity, ball->mass, kDt, a, 0.25f);
        // The opponent's landing and net corrections.
        const float m = ball->mass;
        const glm::vec3 v = ball->velocity, p = ball->position();
        glm::vec3 v1 = (F * kDt + m * v) / m;
        const glm::vec3 L = TennisHitForce::GetLandPositionWithVelocity(v1, p, true);
        // Time the ball needs to come down from p.y at this launch speed and the pattern's
        // gravity. A miss of 1.5 m over a fall of 0.75 s is a lack of 2 m/s on that axis. The push
        // added below has no vertical part, so it leaves v1.y, and with it this time, unchanged.
        const float tau = PhysicsCalculate::FallTime(v1.y, p.y, PhysicsCalculate::SpinGravity(pattern, false));
        F += glm::vec3((target.x - L.x) / tau, 0.f, (target.z - L.z) / tau) / kDt;
        // Computed again so that the net check sees the shifted stroke. If that check returns a
        // velocity, it replaces the force, landing shift included.
        v1 = (F * kDt + m * v) / m;
        const glm::vec3 r = PhysicsCalculate::AIplayerDecideThePastNetHigh(p, target, v1);
        if (glm::length(r) > 0.1f) F = (r - v) * m / kDt;
        return ApplyForce(F);
    }

    // Runs frames until the judge has seen `n` floor contacts (or `seconds` pass).
    void RunUntilLineCalls(size_t n, double seconds = 4.0) {
        // The count covers the whole test, as events is not cleared between calls. The default of
        // 4 seconds gives up after 240 frames without failing, so callers check the count
        // themselves.
        for (int i = 0; i < static_cast<int>(seconds * 60) && LineCalls().size() < n; ++i) test::RunFrames(1);
    }

    // The floor's calls (the net's calls say "net...").
    std::vector<std::string> LineCalls(bool withNet = false) const {
        // Matches the raw text of each line, so it depends on the log writing its keys without
        // spaces.
        std::vector<std::string> calls;
        for (const std::string& e : events)
            if (e.find("\"type\":\"line_call\"") != std::string::npos &&
                (withNet || e.find("\"call\":\"net") == std::string::npos))
                calls.push_back(e);
        return calls;
    }

    eng::Rigidbody* ball = nullptr;
    std::vector<std::string> events;
};

}  // namespace game::test_support
