#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The real game binary against a broken store file: it starts, plays its
// frames, moves the broken file aside and leaves a fresh store in its place.
TEST(StoreFileAtStartup, ABrokenFileDoesNotStopTheGame) {
    std::string dir = (std::filesystem::temp_directory_path() / "baseline-start-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/saved_data.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(i * 37));
    }
    const std::string command = std::string(std::getenv("BASELINE_BIN")) + " --headless --frames 30 --data-dir " +
                                dir + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(file + ".corrupt-1"));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::system(command.c_str()), 0);  // and the fresh one opens cleanly next time
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-2"));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
