// Plays whole autoplayed quick matches through the real command line
// (`baseline --headless --scene hardcourt --autoplay --seed N --events FILE`)
// and prints what they add up to: whether every match ended, the average
// rally, the share of points each side won, aces and double faults, and the
// player's share against the weakest and the strongest opponent.
//
//   rally_stats [matches] [skill]      defaults: 100 matches, skill 0.7
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/players/AIPlayerInfo.h"

namespace {

std::string Field(const std::string& line, std::string_view key) {
    std::string tag(1, '"');
    tag.append(key);
    tag.append("\":");
    size_t at = line.find(tag);
    if (at == std::string::npos) return {};
    at += tag.size();
    if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    return line.substr(at, line.find_first_of(",}", at) - at);
}

struct Tally {
    int matches = 0, ended = 0, playerWins = 0;
    int points = 0, playerPoints = 0;
    int rallyStrokes = 0;  // strokes in points, faulted serves left out
    int longestRally = 0;
    int aces[2] = {0, 0}, doubleFaults[2] = {0, 0};  // [player, opponent]
    double longestPoint = 0;

    void Add(const std::vector<std::string>& lines) {
        ++matches;
        int strokes = 0, server = 0;
        double running = 0;
        for (const std::string& l : lines) {
            const std::string type = Field(l, "type");
            const double t = std::atof(Field(l, "t").c_str());
            if (type == "match_state" && Field(l, "to") == "GAME_RUNNING") running = t;
            if (type == "stroke") {
                ++strokes;
                if (Field(l, "serve") == "true") server = Field(l, "side") == "PLAYER" ? 0 : 1;
            }
            if (type == "line_call") {
                const std::string call = Field(l, "call");
                if (call == "ace") ++aces[server];
                if (call == "double_fault") ++doubleFaults[server];
                if (call == "fault") strokes = 0;
            }
            if (type == "point") {
                ++points;
                if (Field(l, "loser") == "AI_PLAYER") ++playerPoints;
                rallyStrokes += strokes;
                longestRally = std::max(longestRally, strokes);
                longestPoint = std::max(longestPoint, t - running);
                strokes = 0;
            }
            if (type == "match_end") {
                ++ended;
                if (Field(l, "winner") == "PLAYER") ++playerWins;
            }
        }
    }
    double PlayerShare() const { return points ? 100.0 * playerPoints / points : 0.0; }
};

// A fresh data directory with the saved choices of opponent (-1: the
// default) and of who serves first.
std::string PrepareDataDir(const std::string& dir, int opponent, bool opponentServesFirst) {
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    eng::Application::dataDir = dir;
    eng::Prefs::Open(eng::Prefs::DefaultPath());
    game::GameData::Init();
    if (opponent >= 0) game::GameData::saveCurrentAIDressNumber(opponent);
    game::GameData::saveFirstServePlayer(opponentServesFirst ? -1 : 1);
    game::GameData::Save();
    eng::Prefs::Close();
    return dir;
}

std::vector<std::string> PlayMatch(unsigned seed, float skill, int opponent) {
    const std::string base = "/tmp/rally_stats_" + std::to_string(seed) + "_" + std::to_string(opponent + 1);
    const std::string data = PrepareDataDir(base + "_data", opponent, seed % 2 == 1);
    const std::string events = base + ".jsonl";
    const std::string cmd = std::string(BASELINE_BIN) + " --headless --scene hardcourt --autoplay --seconds 1200" +
                            " --seed " + std::to_string(seed) + " --skill " + std::to_string(skill) +
                            " --data-dir '" + data + "' --events '" + events + "' > /dev/null 2>&1";
    std::vector<std::string> lines;
    if (data.empty() || std::system(cmd.c_str()) != 0) return lines;
    std::ifstream in(events);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Roster strength: the sum of an opponent's six ratings (male roster, the default player's sex).
int Strength(int k) {
    using I = game::AIPlayerInfo;
    return I::AI_Man_Forehand[k] + I::AI_Man_Backhand[k] + I::AI_Man_Speed[k] + I::AI_Man_Serveice[k] +
           I::AI_Man_NetAttack[k] + I::AI_Man_Precision[k];
}

void Print(const char* title, const Tally& t) {
    std::printf("%s\n", title);
    std::printf("  matches ended        %d of %d (player won %d)\n", t.ended, t.matches, t.playerWins);
    std::printf("  points               %d, player won %.1f%%, opponent won %.1f%%\n", t.points, t.PlayerShare(),
                t.points ? 100.0 - t.PlayerShare() : 0.0);
    std::printf("  average rally        %.2f strokes (longest %d), longest point %.1f s\n",
                t.points ? double(t.rallyStrokes) / t.points : 0.0, t.longestRally, t.longestPoint);
    std::printf("  aces                 player %d, opponent %d\n", t.aces[0], t.aces[1]);
    std::printf("  double faults        player %d, opponent %d\n", t.doubleFaults[0], t.doubleFaults[1]);
}

}  // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const float skill = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 0.7f;

    Tally all;
    for (int seed = 1; seed <= matches; ++seed) all.Add(PlayMatch(unsigned(seed), skill, -1));
    Print("default opponent", all);

    int weakest = 0, strongest = 0;
    for (int k = 1; k < game::AIPlayerInfo::kRosterSize; ++k) {
        if (Strength(k) < Strength(weakest)) weakest = k;
        if (Strength(k) > Strength(strongest)) strongest = k;
    }
    const int spread = std::max(1, matches / 4);
    Tally weak, strong;
    for (int seed = 1; seed <= spread; ++seed) {
        weak.Add(PlayMatch(unsigned(1000 + seed), skill, weakest));
        strong.Add(PlayMatch(unsigned(2000 + seed), skill, strongest));
    }
    Print(("weakest opponent (slot " + std::to_string(weakest) + ")").c_str(), weak);
    Print(("strongest opponent (slot " + std::to_string(strongest) + ")").c_str(), strong);
    std::printf("spread of the player's point share: %.1f%% (weakest) to %.1f%% (strongest)\n", weak.PlayerShare(),
                strong.PlayerShare());
    return all.ended == all.matches && weak.ended == weak.matches && strong.ended == strong.matches ? 0 : 1;
}
