#pragma once
#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"

namespace test {

// The store of a data directory, opened in this process the way the game opens it.
class SavedDataIn {
public:
    explicit SavedDataIn(const std::string& dir) {
        eng::ResetAllStatics();
        eng::Application::dataDir = dir;
        eng::Prefs::Open(eng::Prefs::DefaultPath());
    }
    ~SavedDataIn() {
        game::GameData::Save();
        eng::Prefs::Close();
        eng::ResetAllStatics();
    }
    SavedDataIn(const SavedDataIn&) = delete;
    SavedDataIn& operator=(const SavedDataIn&) = delete;
};

// A player who has done the course and chosen identity 12: the World Tour
// opens on its list, and its first match is a real one.
inline void SeedReturningPlayer(const std::string& dir) {
    SavedDataIn data(dir);
    game::GameData::saveHasTrainning(true);
    game::GameData::saveHasChoosePlayer(1);
    game::GameData::saveChooseWhichPlayer(12);
}

// Where the widgets are on the 800 x 480 screen, in pixels with y up.
struct At {
    int x, y;
};
constexpr At kQuickPlay{400, 300}, kSettings{308, 130}, kStore{492, 130}, kWorldTour{400, 215}, kMoreGames{100, 45};
constexpr At kMusicSwitch{530, 375}, kSettingsBack{230, 60};
constexpr At kQuitButton{280, 160};  // of the quit dialog the back key opens
constexpr At kTourListNext{685, 45}, kTourPlay{690, 85}, kToss{400, 130}, kLeaveTour{670, 45};
constexpr At kPauseButton{756, 436};  // on the match's score board

// A tap in an input file at `t` seconds.
inline std::string Tap(double t, At at) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f down %d %d\n%.3f up %d %d\n", t, at.x, at.y, t + 0.05, at.x, at.y);
    return text;
}

// World Tour, the first tournament of the list, its Play (the list is built
// behind the loading overlay, which goes 2 s later).
inline const std::string kToTheTourPlay = Tap(0.3, kWorldTour) + Tap(3.0, kTourListNext) + Tap(3.4, kTourPlay);

}  // namespace test
