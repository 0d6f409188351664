/*
 * Turns the command line into an AppOptions, checking each value as it is read. ParseOptions walks
 * the arguments once, left to right, and stops at the first bad one, leaving in the result what
 * came before it. Options may come in any order, and a repeated one takes its last value. Limits
 * that need the file system or the game's content, such as whether a scene exists, are left to
 * RunGame.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace app {
namespace {

// Accepts the text only if all of it is one number that fits T. "12" gives 12, while "12x" stops
// early and fails the end check; from_chars also refuses a leading space or plus sign.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "800x480x2" leaves "480x2" as the height and fails. The range is
// tested after both numbers are stored, so w and h may have changed even when this returns false.
bool ParseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}

}  // namespace

const char* UsageText() {
    return "usage: baseline [options]\n"
           "  --headless           no window, no audio, virtual clock (60 frames a second)\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --scene NAME         start in a scene (main_start_UI, hardcourt)\n"
           "  --data-dir DIR       where saved data lives\n"
           "  --seed N             fixed seed for every random draw\n"
           "  --input FILE         scripted touches and keys\n"
           "  --autoplay           the human side is played by a built-in player\n"
           "  --skill S            the built-in player's skill, 0 to 1 (default 0.7)\n"
           "  --events FILE        JSON lines of game events\n"
           "  --screenshot FILE    PNG of the last frame\n"
           "  --size WxH           window or offscreen size (default 800x480)\n"
           "  --verbose            every log line on stderr (a release build writes only\n"
           "                       warnings and errors)\n"
           "  --help               this text\n";
}

bool ParseOptions(int argc, char** argv, AppOptions& out, int& exitStatus) {
    // Gives every refusal the same message form and status 2, and returns false so that callers
    // can return it directly.
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "baseline: %s (try --help)\n", message.c_str());
        exitStatus = 2;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option: "--scene --verbose" asks for a scene called "--verbose".
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(UsageText(), stdout);
            exitStatus = 0;
            return false;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--skill") {
            double s = 0;
            // The range is written as a negated "inside" test because from_chars also reads "nan".
            // Comparisons with NaN are false, so s < 0 || s > 1 would let it through.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0 && s <= 1)) return fail("--skill needs a number from 0 to 1");
            out.autoplaySkill = static_cast<float>(s);
        } else if (arg == "--frames") {
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames");
            out.frames = n;
        } else if (arg == "--seconds") {
            // About 31 years of game time: a finite run that a double's clock still counts exactly.
            constexpr double kMaxSeconds = 1e9;
            double s = 0;
            // The upper bound also refuses "inf", which from_chars accepts for a double.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0 && s <= kMaxSeconds))
                return fail("--seconds needs a number of seconds from 0 to 1000000000");
            out.seconds = s;
        } else if (arg == "--seed") {
            uint32_t s = 0;
            // Reading into an unsigned 32-bit type does the range check: "-1" does not parse and
            // 4294967296 overflows.
            if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a whole number from 0 to 4294967295");
            out.seed = s;
        } else if (arg == "--size") {
            if (!value(v) || !ParseSize(v, out.width, out.height)) return fail("--size needs WxH, e.g. 800x480");
        } else if (arg == "--scene" || arg == "--data-dir" || arg == "--input" || arg == "--events" ||
                   arg == "--screenshot") {
            // An empty value is refused because an empty path in AppOptions means that the option
            // was not given.
            if (!value(v) || v.empty()) return fail(std::string(arg) + " needs a value");
            std::string s(v);
            if (arg == "--scene") out.scene = s;
            if (arg == "--data-dir") out.dataDir = s;
            if (arg == "--input") out.inputFile = s;
            if (arg == "--events") out.eventsFile = s;
            if (arg == "--screenshot") out.screenshotFile = s;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    return true;
}

}  // namespace app
