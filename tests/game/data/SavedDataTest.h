#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace test
