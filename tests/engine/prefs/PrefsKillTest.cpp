/*
 * Kills a process while it keeps flushing a preferences store, then reopens the file and requires
 * that all keys come from one and the same flush. The parent forks a child that writes rising
 * generation numbers, waits on a pipe for the first one, sleeps for the parameter's delay and
 * sends SIGKILL. It opens the store itself only after reaping the child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "TempDir.h"

using namespace eng;

namespace {

// Each index has a number and a text entry, so one flush carries 3000 changes.
constexpr int kKeys = 1500;

std::string Key(int i) { return "career_value_" + std::to_string(i); }

// The child: every flush gives every key the flush's generation number, so a
// torn write would leave keys of different generations.
[[noreturn]] void FlushForever(const std::string& file, int readyPipe) {
    auto store = PrefsStore::Open(file);
    for (int generation = 1;; ++generation) {
        for (int i = 0; i < kKeys; ++i) {
            store->SetInt(Key(i), generation);
            store->SetString(Key(i) + "_text", std::to_string(generation) + std::string(24, 'x'));
        }
        store->Flush();
        if (generation == 1) {
            store->WaitForWrites();
            char ok = 1;
            (void)!write(readyPipe, &ok, 1);
        }
        if (generation % 3 == 0) store->WaitForWrites();
    }
}

}  // namespace

class KilledWhileFlushing : public testing::TestWithParam<int> {};

TEST_P(KilledWhileFlushing, LeavesEveryKeyFromOneCompleteFlush) {
    test::TempDir dir;
    const std::string file = dir.File("saved.sqlite");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        FlushForever(file, fds[1]);
    }
    // The parent must drop its copy of the write end: if the child dies early, read then returns 0
    // and the assertion fails instead of blocking forever.
    close(fds[1]);
    char ok = 0;
    ASSERT_EQ(read(fds[0], &ok, 1), 1);  // the first generation is on disk
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped, its file locks are gone too and cannot disturb the reopening.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PrefsStore::Open(file);
    ASSERT_TRUE(store->persistent());
    ASSERT_TRUE(store->HasKey(Key(0)));
    const int generation = store->GetInt(Key(0), -1);
    EXPECT_GE(generation, 1);
    for (int i = 0; i < kKeys; ++i) {
        ASSERT_EQ(store->GetInt(Key(i), -1), generation) << Key(i);
        ASSERT_EQ(store->GetString(Key(i) + "_text", ""), std::to_string(generation) + std::string(24, 'x'));
    }
}

// Kills after different delays, so some land mid-transaction and some between.
INSTANTIATE_TEST_SUITE_P(Delays, KilledWhileFlushing, testing::Values(0, 3, 17, 41, 90, 160, 250));
