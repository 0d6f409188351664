#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MatchEventRecorder.h"
#include "app/FrameStep.h"
#include "app/GameRunner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/GameContent.h"
#include "game/data/GameData.h"
#include "game/match/GameControl.h"
#include "game/match/GameLogic.h"
#include "game/players/AutoPlayer.h"
#include "game/services/VeltoSdk.h"

namespace test {

// A true/false field of an events line.
inline bool Flag(const std::string& line, const std::string& key) {
    return line.find("\"" + key + "\":true") != std::string::npos;
}

// A whole quick match in the "hardcourt" scene through the real frame loop,
// the human side played by the autoplayer, as `baseline --headless
// --scene hardcourt --autoplay --seed N` plays it.
struct AutoplayMatch {
    std::vector<std::string> lines;  // the events file
    bool quit = false;               // the autoplayer left after the match end
    float lowestFeet = 1e9f;         // lowest body height seen
    bool finite = true;              // every body and ball position a number
    int frames = 0;

    // `eachFrame` runs after every frame with the events seen so far.
    static AutoplayMatch Play(uint32_t seed, float skill, bool opponentServesFirst = false,
                              int maxFrames = 60 * 60 * 20,
                              const std::function<void(const std::vector<std::string>&)>& eachFrame = {}) {
        AutoplayMatch m;
        MatchEventRecorder events;
        eng::Application::quitRequested = false;
        app::UseDeterministicClock(seed);
        game::GameData::saveFirstServePlayer(opponentServesFirst ? -1 : 1);
        game::RegisterGameContent();
        game::VeltoSdk::Launch();  // its quit dialog is the way out
        game::AutoPlayer::Start(skill, seed);
        eng::World::Instance().LoadSceneNow("hardcourt");
        for (; m.frames < maxFrames && !eng::Application::quitRequested; ++m.frames) {
            app::StepFrame(1.f / 60.f);
            m.Watch();
            if (eachFrame) eachFrame(events.lines);
        }
        m.quit = eng::Application::quitRequested;
        eng::Application::quitRequested = false;
        game::AutoPlayer::Stop();
        m.lines = events.lines;
        return m;
    }

    std::vector<std::string> OfType(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (MatchEventRecorder::Str(l, "type") == type) out.push_back(l);
        return out;
    }

private:
    void Watch() {
        for (const eng::GameObject* body : {game::GameLogic::player, game::GameLogic::AIplayer}) {
            if (!body) continue;
            const auto p = body->transform.position();
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            lowestFeet = std::fmin(lowestFeet, p.y);
        }
        if (const eng::Rigidbody* ball = game::GameControl::Tennis) {
            const auto p = ball->position();
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        }
    }
};

}  // namespace test
