#pragma once
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/StaticReset.h"
#include "engine/prefs/Prefs.h"

namespace test {

// Each test gets its own store file in a fresh directory. Restart() stands for
// quitting and launching again: whatever was not flushed is lost, and every
// mirror goes back to its initial value.
class SavedDataTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "baseline-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ + "/saved.sqlite";
        eng::Prefs::Open(file_);
    }
    void TearDown() override {
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Restart() {
        eng::Prefs::Close();
        eng::ResetAllStatics();
        eng::Prefs::Open(file_);
    }
    eng::PrefsStore& store() { return eng::Prefs::Store(); }
    const std::string& file() const { return file_; }

private:
    std::string dir_, file_;
};

// Runs `save(round)` for round 0, 1, 2, ... in a child process that writes a
// store file of its own, SIGKILLs the child `delayMs` after the first round
// reached the disk, then reopens that file in this process and calls `check`.
inline void KillWhileSaving(int delayMs, const std::function<void(int round)>& save, const std::function<void()>& check) {
    std::string pattern = (std::filesystem::temp_directory_path() / "baseline-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string file = pattern + "/saved.sqlite";
    eng::Prefs::Close();  // the child must not inherit a store whose writer thread it lacks
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        eng::Prefs::Open(file);
        for (int round = 0;; ++round) {
            save(round);
            if (round == 0) {
                eng::Prefs::Store().WaitForWrites();
                char ok = 1;
                (void)!write(fds[1], &ok, 1);
            }
        }
    }
    close(fds[1]);
    char ok = 0;
    ASSERT_EQ(read(fds[0], &ok, 1), 1);
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    eng::ResetAllStatics();
    eng::Prefs::Open(file);
    check();
    eng::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

}  // namespace test
