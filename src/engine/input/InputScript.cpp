/*
 * Turns the text of an input script into a time-ordered list of single touch and key actions, then
 * plays that list into Input as the clock passes each one. Load reads the file under a size limit
 * and hands the text to Parse, which checks it line by line and expands swipes and key presses
 * into simple actions. FeedDue walks the finished list with a cursor, so an action is fed once.
 * Input applies what it was fed at its next BeginFrame, so FeedDue has to run before that call to
 * be seen in the same frame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

constexpr size_t kMaxFileBytes = 8u << 20;
// What a file may expand to (a swipe gives one action a frame): far more than
// any session plays, and small enough that no file can exhaust memory.
constexpr size_t kMaxActions = 1'000'000;
constexpr double kMaxSwipeSeconds = 10.0;
constexpr double kMaxCoordinate = 1e6;
constexpr double kFrame = 1.0 / 60.0;

// The words are views into the caller's text and hold only while that text lives. A carriage
// return counts as a blank, so files with Windows line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave start at the line's size, and no empty word is added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word has to be a number: "1.5x" stops at the x and is refused. from_chars also accepts
// "inf" and "nan", which the last test turns away.
bool Number(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool KeyName(std::string_view word, KeyCode& key) {
    if (word == "play")
        key = KeyCode::Space;
    else if (word == "back")
        key = KeyCode::Escape;
    else
        return false;
    return true;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    out = InputScript{};
    double lastTime = 0.0;
    size_t lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        double t = 0;
        if (!Number(w[0], t) || t < 0) return fail("a line starts with its time in seconds");
        // Compared with the previous line's start, not with the end of a swipe: after "1.0 swipe"
        // lasting 0.2 s, a line at 1.1 is accepted. Equal times are accepted too.
        if (t < lastTime) return fail("time goes backwards");
        lastTime = t;
        if (w.size() < 2) return fail("no action after the time");
        std::string_view action = w[1];
        std::vector<double> args;
        for (size_t i = 2; i < w.size(); ++i) {
            double v = 0;
            // The key actions take a name, not a number, so their words skip the check and leave a
            // 0 in args; their branch below reads w instead.
            if (action != "key" && action != "keydown" && action != "keyup" && !Number(w[i], v))
                return fail("bad number '" + std::string(w[i]) + "'");
            // Far beyond any screen, and beyond what a float holds exactly enough.
            if (std::abs(v) > kMaxCoordinate) return fail("number '" + std::string(w[i]) + "' is out of range");
            args.push_back(v);
        }
        auto need = [&](size_t n) { return args.size() == n; };

        if (action == "down" || action == "move" || action == "up") {
            if (!need(2)) return fail(std::string(action) + " needs X Y");
            Kind kind = action == "down" ? Kind::Down : action == "move" ? Kind::Move : Kind::Up;
            out.actions_.push_back({t, kind, {float(args[0]), float(args[1])}});
        } else if (action == "cancel") {
            if (!need(0)) return fail("cancel takes no arguments");
            out.actions_.push_back({t, Kind::Cancel});
        } else if (action == "swipe") {
            if (!need(5)) return fail("swipe needs X1 Y1 X2 Y2 SECONDS");
            double seconds = args[4];
            if (!(seconds > 0 && seconds <= kMaxSwipeSeconds))
                return fail("a swipe lasts more than 0 and at most 10 s");
            glm::vec2 from{float(args[0]), float(args[1])}, to{float(args[2]), float(args[3])};
            // 0.2 s makes 12 steps: down, 11 moves and up. Less than half a frame rounds to 0,
            // which is raised to 1 and gives a down and an up with no move between, and no
            // division by zero.
            int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
            out.actions_.push_back({t, Kind::Down, from});
            // The two ends are the down and the up, so k runs strictly between them. Step 3 of 12
            // from (400, 100) to (400, 300) is a move to (400, 150), 0.05 s in.
            for (int k = 1; k < steps; ++k) {
                float f = static_cast<float>(k) / static_cast<float>(steps);
                out.actions_.push_back({t + seconds * f, Kind::Move, from + (to - from) * f});
            }
            out.actions_.push_back({t + seconds, Kind::Up, to});
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            KeyCode key;
            if (w.size() != 3 || !KeyName(w[2], key)) return fail(std::string(action) + " needs play or back");
            // "key" passes both tests and adds a down and an up at the same time; the stable sort
            // below keeps them in this order, and Input holds the up back for the following frame.
            if (action != "keyup") out.actions_.push_back({t, Kind::KeyDown, {}, key});
            if (action != "keydown") out.actions_.push_back({t, Kind::KeyUp, {}, key});
        } else {
            return fail("unknown action '" + std::string(action) + "'");
        }
        // One line adds at most one swipe's frames, so the check after it is enough.
        if (out.actions_.size() > kMaxActions)
            return fail("the file plays more than " + std::to_string(kMaxActions) + " actions in all");
    }
    // A swipe's moves may run past the next line's time.
    std::stable_sort(out.actions_.begin(), out.actions_.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
    std::error_code ec;
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens like a file and fails only when read, hence the separate
    // test.
    if (!file || std::filesystem::is_directory(path, ec)) {
        error = "cannot read input file " + path;
        return false;
    }
    std::string text;
    // One byte more than allowed: if that byte gets filled, the file is too large. A shorter file
    // ends the read with eof and fail set but not bad, so only bad counts as an error, and gcount
    // gives the true length.
    text.resize(kMaxFileBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) {
        error = "cannot read input file " + path;
        return false;
    }
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxFileBytes) {
        error = "input file " + path + " is larger than 8 MB";
        return false;
    }
    if (!Parse(text, out, error)) {
        error = "input file " + path + " " + error;
        return false;
    }
    return true;
}

void InputScript::FeedDue(double now) {
    // Times worked out in floating point can land a hair past the frame's own time; without the
    // slack such an action would wait one frame more. After a long frame the loop feeds all
    // overdue actions in one call, in order.
    constexpr double kTolerance = 1e-9;
    for (; next_ < actions_.size() && actions_[next_].time <= now + kTolerance; ++next_) {
        const Action& a = actions_[next_];
        switch (a.kind) {
            case Kind::Down: Input::FeedPointerDown(kPointer, a.position); break;
            case Kind::Move: Input::FeedPointerMove(kPointer, a.position); break;
            case Kind::Up: Input::FeedPointerUp(kPointer, a.position); break;
            case Kind::Cancel: Input::FeedPointerCancel(kPointer); break;
            case Kind::KeyDown: Input::FeedKey(a.key, true); break;
            case Kind::KeyUp: Input::FeedKey(a.key, false); break;
        }
    }
}

}  // namespace eng
