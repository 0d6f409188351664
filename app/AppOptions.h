#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string scene = "main_start_UI";
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::string inputFile;
    bool autoplay = false;
    float autoplaySkill = 0.7f;  // 0 to 1
    std::string eventsFile;
    std::string screenshotFile;
    int width = 800;
    int height = 480;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
};

// Parses the command line. On --help, an unknown option or a bad value it
// prints a message and returns false with the exit status to use (0 or 2).
bool ParseOptions(int argc, char** argv, AppOptions& out, int& exitStatus);
const char* UsageText();

}  // namespace app
