/*
 * Gives the running test a directory named from the process id and test name, emptied on
 * construction and deleted on destruction.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// A scratch directory per test, removed afterwards.
class Scratch {
public:
    Scratch()
        : dir_(std::filesystem::path(testing::TempDir()) /
               ("baseline_test_" + std::to_string(getpid()) + "_" + Name())) {
        // Process ids get reused, so files from an earlier run that never cleaned up may still be
        // here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~Scratch() { std::filesystem::remove_all(dir_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the semicolon, so the text is written out before the path
        // is returned.
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

private:
    static std::string Name() {
        // The test info is null outside a running test, so construct a Scratch only within one.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized name such as "Loads/0" becomes "Loads_0"; the slash would otherwise nest
        // a directory.
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    std::filesystem::path dir_;
};

}  // namespace test
