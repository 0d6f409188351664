// Plays whole autoplayed quick matches through the real command line
// (`baseline --headless --scene hardcourt --autoplay --skill S --seed N
// --events FILE`) against the weakest, a middle and the strongest opponent at
// two skills of the built-in player, and prints per case: the player's share
// of points, how the points ended, rally length, how far the racket head was
// from the ball at each stroke (per side and run mode), whether the runs
// set off in time (the body there, and the swing begun, before the ball) and,
// per side, how its service points went: first serves in, aces, double faults.
//
//   rally_stats [matches per case] [jobs] [--size WxH]
//   defaults: 200 matches, 6 jobs, the game's own window size (800x480)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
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

double Number(const std::string& line, std::string_view key) { return std::atof(Field(line, key).c_str()); }

constexpr std::array<std::string_view, 14> kRunModes = {
    "none",          "reset",        "fh block",       "bh block",      "smash high",
    "smash low",     "bh after land", "fh after land", "bh two-handed", "fh two-handed",
    "bh volley",     "fh volley",    "bh slice",       "fh slice"};

// How a point ended, seen from the side that lost it.
enum Ending : int {
    NotReachedLate,    // the ball bounced twice; the loser's run for it set off too late
    NotReachedInTime,  // the ball bounced twice although the loser's run left time for the swing
    Winner,            // the ball bounced twice; the loser had planned no run for it
    NetCord,           // the other side's ball touched the net on its way over
    IntoNet,           // the loser's last ball touched the net and lost the point
    Out,
    Ace,               // the loser could not return the serve
    DoubleFault,
    Other,
    kEndingCount
};
constexpr std::array<std::string_view, kEndingCount> kEndingNames = {
    "not reached (late run)", "not reached (run in time)", "winner (no run)", "off the net cord",
    "into the net", "out", "ace",
    "double fault", "other"};

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * double(v.size() - 1) + 0.5)];
}

struct Tally {
    int matches = 0, ended = 0, playerWins = 0;
    int points = 0, playerPoints = 0;
    int rallyStrokes = 0, longestRally = 0;
    std::array<std::array<int, kEndingCount>, 2> endings{};  // [loser: player, opponent][ending]
    std::map<std::pair<int, int>, std::vector<double>> distances;  // (side, run mode) -> racket to ball, rally strokes
    std::array<std::vector<double>, 2> serveDistances;
    std::array<std::vector<double>, 2> lateness;  // run time - ball time of late runs, per side
    std::array<int, 2> runs{};
    struct Serving {
        int points = 0, firstIn = 0, aces = 0, doubleFaults = 0;
    };
    std::array<Serving, 2> serving{};  // per serving side

    void Add(const std::vector<std::string>& lines) {
        ++matches;
        int strokes = 0;
        bool ballTimeKnown[2] = {false, false};
        double spare[2] = {0.0, 0.0};  // of each side's last run since the other side's stroke
        std::string lastCall;
        int lastStriker = -1;
        bool netSinceStroke = false;
        int server = -1;
        bool firstFault = false, ace = false, doubleFault = false;
        for (const std::string& l : lines) {
            const std::string type = Field(l, "type");
            const int side = Field(l, "side") == "AI_PLAYER" ? 1 : 0;
            if (type == "stroke") {
                ++strokes;
                lastStriker = side;
                netSinceStroke = false;
                ballTimeKnown[1 - side] = false;
                const double d = Number(l, "racket_distance");
                const bool serve = Field(l, "serve") == "true";
                if (serve && server < 0) server = side;
                if (serve) serveDistances[side].push_back(d);
                else distances[{side, int(Number(l, "run_mode"))}].push_back(d);
            }
            if (type == "run") {
                const int mode = int(Number(l, "run_mode"));
                if (mode <= 1) continue;
                ++runs[side];
                spare[side] = Number(l, "ball_time") - Number(l, "run_time") - Number(l, "reach_time");
                ballTimeKnown[side] = true;
                if (spare[side] < 0.0) lateness[side].push_back(-spare[side]);
            }
            if (type == "line_call") {
                lastCall = Field(l, "call");
                if (lastCall.rfind("net", 0) == 0) netSinceStroke = true;
                if (lastCall == "fault") strokes = 0;
                firstFault |= lastCall == "fault";
                ace |= lastCall == "ace";
                doubleFault |= lastCall == "double_fault";
            }
            if (type == "point") {
                const int loser = Field(l, "loser") == "AI_PLAYER" ? 1 : 0;
                ++points;
                if (loser == 1) ++playerPoints;
                const Ending ending = !netSinceStroke ? Classify(lastCall, ballTimeKnown[loser], spare[loser])
                                      : lastStriker == loser ? IntoNet
                                                             : NetCord;
                ++endings[loser][ending];
                if (server >= 0) {
                    Serving& s = serving[server];
                    ++s.points;
                    s.firstIn += !firstFault && !doubleFault;
                    s.aces += ace;
                    s.doubleFaults += doubleFault;
                }
                server = -1;
                firstFault = ace = doubleFault = false;
                rallyStrokes += strokes;
                longestRally = std::max(longestRally, strokes);
                strokes = 0;
                ballTimeKnown[0] = ballTimeKnown[1] = false;
                lastCall.clear();
                lastStriker = -1;
                netSinceStroke = false;
            }
            if (type == "match_end") {
                ++ended;
                if (Field(l, "winner") == "PLAYER") ++playerWins;
            }
        }
    }

    static Ending Classify(const std::string& call, bool ran, double spare) {
        if (call == "double_bounce") return !ran ? Winner : spare < 0.0 ? NotReachedLate : NotReachedInTime;
        if (call == "own_side") return IntoNet;
        if (call == "out") return Out;
        if (call == "ace") return Ace;
        if (call == "double_fault") return DoubleFault;
        return Other;
    }

    double Share(int n) const { return points ? 100.0 * n / points : 0.0; }
};

void Print(const std::string& title, const Tally& t) {
    std::printf("\n== %s\n", title.c_str());
    std::printf("  matches ended %d of %d (player won %d); points %d, player won %.1f%%\n", t.ended, t.matches,
                t.playerWins, t.points, t.Share(t.playerPoints));
    std::printf("  rally: %.2f strokes a point (longest %d), faulted serves left out\n",
                t.points ? double(t.rallyStrokes) / t.points : 0.0, t.longestRally);
    std::printf("  how points ended (%% of all points)      player lost   opponent lost\n");
    for (int e = 0; e < kEndingCount; ++e)
        std::printf("    %-36s %8.1f%%  %12.1f%%\n", kEndingNames[e].data(), t.Share(t.endings[0][e]),
                    t.Share(t.endings[1][e]));
    const int inPlay0 = t.endings[0][NotReachedLate] + t.endings[0][NotReachedInTime] + t.endings[0][Winner];
    std::printf("  player: lost to a ball in play %.1f%%, own balls into the net %.1f%%\n", t.Share(inPlay0),
                t.Share(t.endings[0][IntoNet]));
    std::printf("  serving side      service points   first serves in       aces   double faults\n");
    for (int side = 0; side < 2; ++side) {
        const Tally::Serving& s = t.serving[size_t(side)];
        auto pct = [&s](int n) { return s.points ? 100.0 * n / s.points : 0.0; };
        std::printf("    %-16s %14d   %14.1f%%   %5d (%.1f%%)   %5d (%.1f%%)\n", side ? "opponent" : "player", s.points,
                    pct(s.firstIn), s.aces, pct(s.aces), s.doubleFaults, pct(s.doubleFaults));
    }
    for (int side = 0; side < 2; ++side)
        std::printf("  %s runs: %d, late %zu (median %.3f s late)\n", side ? "opponent" : "player", t.runs[side],
                    t.lateness[side].size(), Quantile(t.lateness[side], 0.5));
    std::printf("  racket head to ball at the stroke (m)    side      n   median    p90\n");
    std::vector<double> all;
    for (const auto& [key, v] : t.distances) {
        all.insert(all.end(), v.begin(), v.end());
        std::printf("    %-36s %-8s %5zu  %6.3f  %6.3f\n", kRunModes[size_t(std::clamp(key.second, 0, 13))].data(),
                    key.first ? "opponent" : "player", v.size(), Quantile(v, 0.5), Quantile(v, 0.9));
    }
    for (int side = 0; side < 2; ++side)
        std::printf("    %-36s %-8s %5zu  %6.3f  %6.3f\n", "serve", side ? "opponent" : "player",
                    t.serveDistances[side].size(), Quantile(t.serveDistances[side], 0.5),
                    Quantile(t.serveDistances[side], 0.9));
    const auto within = std::count_if(all.begin(), all.end(), [](double d) { return d <= 0.45; });
    std::printf("  rally strokes within 0.45 m: %.1f%% of %zu\n", all.empty() ? 0.0 : 100.0 * within / all.size(),
                all.size());
}

// A fresh data directory with the saved opponent and who serves first.
bool PrepareDataDir(const std::string& dir, int opponent, bool opponentServesFirst) {
    const std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) return false;
    eng::Application::dataDir = dir;
    eng::Prefs::Open(eng::Prefs::DefaultPath());
    game::GameData::Init();
    game::GameData::saveCurrentAIDressNumber(opponent);
    game::GameData::saveFirstServePlayer(opponentServesFirst ? -1 : 1);
    game::GameData::Save();
    eng::Prefs::Close();
    return true;
}

struct Job {
    std::string data, events, command;
};

Job MakeJob(unsigned seed, float skill, int opponent, const std::string& size) {
    const std::string base = "/tmp/rally_stats_" + std::to_string(getpid()) + "_" + std::to_string(seed) + "_" +
                             std::to_string(opponent) + "_" + std::to_string(int(skill * 100.f));
    Job job{base + "_data", base + ".jsonl", {}};
    job.command = std::string(BASELINE_BIN) + " --headless --scene hardcourt --autoplay --seconds 1200" +
                  " --seed " + std::to_string(seed) + " --skill " + std::to_string(skill) + " --data-dir '" +
                  job.data + "' --events '" + job.events + "'" + (size.empty() ? "" : " --size " + size) +
                  " > /dev/null 2>&1";
    return job;
}

std::vector<std::string> ReadAndRemove(const Job& job) {
    std::vector<std::string> lines;
    std::ifstream in(job.events);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::remove(job.events.c_str());
    const std::string cmd = "rm -rf '" + job.data + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", job.data.c_str());
    return lines;
}

// Plays `matches` matches, at most `jobs` processes at once.
Tally PlayCase(int matches, int jobs, float skill, int opponent, unsigned firstSeed, const std::string& size) {
    Tally tally;
    std::map<pid_t, Job> running;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        auto it = running.find(pid);
        if (it == running.end()) return;
        std::vector<std::string> lines = ReadAndRemove(it->second);
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) lines.clear();  // counted, never ended
        tally.Add(lines);
        running.erase(it);
    };
    for (int i = 0; i < matches; ++i) {
        while (int(running.size()) >= jobs) reap();
        const unsigned seed = firstSeed + unsigned(i);
        Job job = MakeJob(seed, skill, opponent, size);
        if (!PrepareDataDir(job.data, opponent, seed % 2 == 1)) {
            ++tally.matches;
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", job.command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid > 0) running.emplace(pid, std::move(job));
        else ++tally.matches;
    }
    while (!running.empty()) reap();
    return tally;
}

// Roster strength: the sum of an opponent's six ratings (male roster, the default player's sex).
int Strength(int k) {
    using I = game::AIPlayerInfo;
    return I::AI_Man_Forehand[k] + I::AI_Man_Backhand[k] + I::AI_Man_Speed[k] + I::AI_Man_Serveice[k] +
           I::AI_Man_NetAttack[k] + I::AI_Man_Precision[k];
}

// "640x360": two whole numbers, as the game's --size takes them.
bool IsSize(const std::string& s) {
    const size_t x = s.find('x');
    auto digits = [](const std::string& d) {
        return !d.empty() && d.size() <= 5 && d.find_first_not_of("0123456789") == std::string::npos;
    };
    return x != std::string::npos && digits(s.substr(0, x)) && digits(s.substr(x + 1));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> numbers;
    std::string size;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc && IsSize(argv[i + 1])) size = argv[++i];
        else if (arg.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(arg);
        else {
            std::fprintf(stderr, "usage: rally_stats [matches] [jobs] [--size WxH]\n");
            return 2;
        }
    }
    const int matches = numbers.size() > 0 ? std::max(1, std::atoi(numbers[0].c_str())) : 200;
    const int jobs = numbers.size() > 1 ? std::clamp(std::atoi(numbers[1].c_str()), 1, 6) : 6;
    if (!size.empty()) std::printf("window size %s\n", size.c_str());

    std::vector<int> roster(game::AIPlayerInfo::kRosterSize);
    std::iota(roster.begin(), roster.end(), 0);
    std::stable_sort(roster.begin(), roster.end(), [](int a, int b) { return Strength(a) < Strength(b); });
    const std::array<std::pair<const char*, int>, 3> opponents = {
        {{"weakest", roster.front()}, {"middle", roster[roster.size() / 2]}, {"strongest", roster.back()}}};

    bool allEnded = true;
    unsigned seed = 1;
    for (float skill : {0.7f, 1.0f}) {
        for (const auto& [name, slot] : opponents) {
            const Tally t = PlayCase(matches, jobs, skill, slot, seed, size);
            seed += unsigned(matches);
            char title[96];
            std::snprintf(title, sizeof title, "skill %.1f, %s opponent (slot %d)", skill, name, slot);
            Print(title, t);
            allEnded = allEnded && t.ended == t.matches;
        }
    }
    return allEnded ? 0 : 1;
}
