#pragma once
#include <string>
#include <vector>

namespace test {

struct RunResult {
    int status = -1;  // exit status; -1 when it was killed or did not start
    std::string out, err;
    double seconds = 0;
};

// Runs the real game binary (BASELINE_BIN) with `args`, killing it after
// `timeoutSeconds`. `env` entries ("NAME=value") are added to the environment.
RunResult RunBaseline(const std::vector<std::string>& args, double timeoutSeconds = 60,
                      const std::vector<std::string>& env = {});

}  // namespace test
