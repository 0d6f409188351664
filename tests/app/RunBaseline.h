#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace test {

struct RunResult {
    int status = -1;  // exit status; -1 when it was killed or did not start
    std::string out, err;
    double seconds = 0;
};

// The real game binary (BASELINE_BIN) running with `args`; `env` entries
// ("NAME=value") are set in its environment and a bare "NAME" takes that
// variable away; a non-zero
// `addressSpaceKb` caps its address space (ulimit -v). Unless `env` sets
// XDG_DATA_HOME, the game's per-user data folder is one of its own, removed
// with the object. Killed if still running when the object goes.
class BaselineProcess {
public:
    explicit BaselineProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                             long addressSpaceKb = 0);
    ~BaselineProcess();
    BaselineProcess(const BaselineProcess&) = delete;
    BaselineProcess& operator=(const BaselineProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int signal);
    // Waits until the game's standard error holds `text`; false when the game
    // ended or `timeoutSeconds` passed first.
    bool WaitForErr(std::string_view text, double timeoutSeconds);
    // Waits for the end, killing the game after `timeoutSeconds`.
    RunResult Wait(double timeoutSeconds);

private:
    bool Exited();
    pid_t pid_ = -1;
    int wstatus_ = 0;
    bool reaped_ = false;
    std::string outPath_, errPath_, homePath_;
    double start_ = 0;
};

// Runs the game to its end, killing it after `timeoutSeconds`.
RunResult RunBaseline(const std::vector<std::string>& args, double timeoutSeconds = 60,
                      const std::vector<std::string>& env = {}, long addressSpaceKb = 0);

}  // namespace test
