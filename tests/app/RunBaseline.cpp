/*
 * Runs a program as a child process and gathers what it did. The constructor builds the argument
 * and environment lists and spawns the child with its output sent to temporary files. Waiting is
 * done by polling those files and the child's state every 5 ms, and the destructor kills a child
 * still running and deletes the files.
 */
#include "RunBaseline.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace test {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Steady clock, so a change of the system time cannot stretch or cut a timeout.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

BaselineProcess::BaselineProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                 long addressSpaceKb) {
    const char* bin = std::getenv("BASELINE_BIN");
    // pid_ stays -1 here, so started() is false and Wait() returns a default result.
    if (!bin) return;
    static int serial = 0;
    std::string base = "/tmp/baseline_app_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++);
    outPath_ = base + ".out";
    errPath_ = base + ".err";

    std::vector<std::string> argStore{bin};
    // The shell sets the limit, then becomes the game ("$0" is the binary).
    if (addressSpaceKb > 0)
        argStore = {"/bin/sh", "-c", "ulimit -v " + std::to_string(addressSpaceKb) + " && exec \"$0\" \"$@\"", bin};
    argStore.insert(argStore.end(), args.begin(), args.end());
    // These pointers refer into argStore's strings, so argStore must not change from here until
    // the spawn.
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Without an '=', find gives npos and the whole entry is the name, so a bare "HOME" matches an
    // inherited "HOME=/root".
    auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& mine) {
            return nameOf(mine) == nameOf(*e);
        });
        if (!replaced) envStore.emplace_back(*e);
    }
    // A bare name has already removed the inherited variable and adds nothing itself.
    for (const std::string& mine : env)
        if (mine.find('=') != std::string::npos) envStore.push_back(mine);
    // A per-user data folder of the run's own, unless the test names one: runs
    // at the same time never share saved data, and nothing is left behind.
    if (std::none_of(env.begin(), env.end(), [&](const std::string& mine) { return nameOf(mine) == "XDG_DATA_HOME"; })) {
        homePath_ = base + ".home";
        envStore.push_back("XDG_DATA_HOME=" + homePath_);
    }
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    start_ = Now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the binary.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

BaselineProcess::~BaselineProcess() {
    if (started() && !Exited()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &wstatus_, 0);
    }
    if (!outPath_.empty()) unlink(outPath_.c_str());
    if (!errPath_.empty()) unlink(errPath_.c_str());
    std::error_code ec;
    if (!homePath_.empty()) std::filesystem::remove_all(homePath_, ec);
}

bool BaselineProcess::Exited() {
    // Once reaped, the pid may be given to another process, so it must not be waited for or
    // signalled again.
    if (reaped_) return true;
    const pid_t done = waitpid(pid_, &wstatus_, WNOHANG);
    // A waitpid error also counts as ended, which keeps the polling loops from running on.
    if (done == pid_ || done < 0) reaped_ = true;
    return reaped_;
}

void BaselineProcess::Signal(int signal) {
    if (started() && !Exited()) kill(pid_, signal);
}

bool BaselineProcess::WaitForErr(std::string_view text, double timeoutSeconds) {
    const double until = Now() + timeoutSeconds;
    while (started()) {
        if (Slurp(errPath_).find(text) != std::string::npos) return true;
        if (Exited() || Now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

RunResult BaselineProcess::Wait(double timeoutSeconds) {
    RunResult result;
    if (!started()) return result;
    bool killed = false;
    while (!Exited()) {
        // The limit counts from the spawn, not from this call: after 2 s in WaitForErr, a timeout
        // of 5 leaves about 3 s.
        if (Now() - start_ > timeoutSeconds) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &wstatus_, 0);
            reaped_ = true;
            killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.seconds = Now() - start_;
    // A child killed by the timeout or ended by a signal keeps status -1.
    if (!killed && WIFEXITED(wstatus_)) result.status = WEXITSTATUS(wstatus_);
    result.out = Slurp(outPath_);
    result.err = Slurp(errPath_);
    return result;
}

RunResult RunBaseline(const std::vector<std::string>& args, double timeoutSeconds,
                      const std::vector<std::string>& env, long addressSpaceKb) {
    // The temporary lives until the result is filled, so the output is read before the destructor
    // deletes its files.
    return BaselineProcess(args, env, addressSpaceKb).Wait(timeoutSeconds);
}

}  // namespace test
