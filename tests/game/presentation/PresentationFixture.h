#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/match/MatchHooks.h"
#include "game/presentation/PlayingHudLayout.h"
#include "game/presentation/PresentationContent.h"
#include "support/Frames.h"

namespace test {

// The match screens' resources on an 800 x 480 screen at time scale 1, with
// every sound the screens ask for recorded with its game time.
class PresentationFixture : public testing::Test {
protected:
    void SetUp() override {
        eng::Screen::width = 800;
        eng::Screen::height = 480;
        game::PresentationContent::Register();
        eng::Time::SetTimeScale(1.f);
        game::MatchHooks::Get().playSound = [this](game::AudioName clip) { sounds.push_back({clip, eng::Time::time()}); };
    }

    // Runs frames until `seconds` of scaled time have passed since `from`.
    void RunUntil(double from, double seconds) {
        while (eng::Time::time() - from < seconds - 1e-6) RunFrames(1);
    }
    std::vector<game::AudioName> Clips() const {
        std::vector<game::AudioName> clips;
        for (auto& s : sounds) clips.push_back(s.first);
        return clips;
    }

    std::vector<std::pair<game::AudioName, double>> sounds;
};

}  // namespace test
