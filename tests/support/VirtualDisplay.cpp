/*
 * Runs Xvfb as a child process, learns its display number over a pipe, and terminates and reaps it
 * on destruction.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace test {

// Xvfb picks a free display number and writes it to the pipe once it takes
// connections.
VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                  "-nolisten", "tcp"};
    // These pointers refer into `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // On failure `pid_` stays -1, which skips both the read loop and the destructor's kill.
    if (posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that exits early gives end of file instead of a
    // full poll timeout.
    close(fds[1]);
    std::string number;
    // The wait is up to 10 seconds for each byte, not for the whole number.
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&ready, 1, 10'000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // Only a newline proves the number complete: "99\n" gives ":99", while "9" followed by end of
    // file leaves the name empty.
    if (c == '\n' && !number.empty()) name_ = ":" + number;
}

std::vector<std::string> VirtualDisplay::Environment() const {
    return {"DISPLAY=" + name_, "SDL_VIDEODRIVER", std::string("LSAN_OPTIONS=suppressions=") + BASELINE_X11_LSAN_SUPPRESSIONS};
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace test
