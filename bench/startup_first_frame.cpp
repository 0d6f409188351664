// Process start to the end of the first frame: the real binary, headless,
// one frame, timed from spawn to exit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "QuietProcess.h"

namespace {

bool RunOnce(const std::string& dataDir) {
    return bench::ExitedCleanly(
        bench::SpawnQuiet({BASELINE_BIN, "--headless", "--frames", "1", "--data-dir", dataDir}));
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string dataDir = "/tmp/baseline_bench_startup";
    for (auto _ : state) {
        if (!RunOnce(dataDir)) {
            state.SkipWithError("baseline did not run");
            break;
        }
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
