// The real binary as a whole process:
// - an autoplayed quick match, headless (`baseline --headless --scene hardcourt
//   --autoplay --seed N --events FILE`), its game time (the last event's) over
//   its wall time from spawn to exit, min / median / max over ten seeds;
// - a window run (offscreen video) driven by `--input`, which runs unpaced on
//   the virtual clock: its resident memory after 1 s and after 5 s.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QuietProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::filesystem::path kScratch = std::filesystem::temp_directory_path() / "baseline_bench_process";

// The "t" of the last line of an events file.
double LastEventTime(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    const size_t at = last.find("\"t\":");
    return at == std::string::npos ? 0 : std::atof(last.c_str() + at + 4);
}

void BM_HeadlessMatchProcess(benchmark::State& state) {
    std::vector<double> speedups;
    for (auto _ : state) {
        for (int seed = 1; seed <= 10; ++seed) {
            const std::filesystem::path dir = kScratch / ("match" + std::to_string(seed));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            const auto begin = Clock::now();
            const bool ok = bench::ExitedCleanly(bench::SpawnQuiet(
                {BASELINE_BIN, "--headless", "--scene", "hardcourt", "--autoplay", "--seed", std::to_string(seed),
                 "--events", (dir / "events.jsonl").string(), "--data-dir", (dir / "data").string()}));
            const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
            if (!ok) {
                state.SkipWithError("baseline did not finish the match");
                return;
            }
            speedups.push_back(LastEventTime(dir / "events.jsonl") / wall);
        }
    }
    std::sort(speedups.begin(), speedups.end());
    state.counters["speedup_min"] = speedups.front();
    state.counters["speedup_median"] = speedups[speedups.size() / 2];
    state.counters["speedup_max"] = speedups.back();
}
BENCHMARK(BM_HeadlessMatchProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

void BM_ScriptedWindowMemory(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::create_directories(kScratch);
    const std::filesystem::path input = kScratch / "taps.txt";
    std::ofstream(input) << "0.5 key play\n1.0 key play\n";
    for (auto _ : state) {
        std::filesystem::remove_all(kScratch / "window");
        const pid_t pid = bench::SpawnQuiet(
            {BASELINE_BIN, "--input", input.string(), "--seconds", "100000", "--data-dir", (kScratch / "window").string()});
        if (pid <= 0) {
            state.SkipWithError("baseline did not start");
            return;
        }
        sleep(1);
        state.counters["rss_mb_after_1s"] = double(ResidentKilobytes(pid)) / 1024.0;
        sleep(4);
        state.counters["rss_mb_after_5s"] = double(ResidentKilobytes(pid)) / 1024.0;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_ScriptedWindowMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
