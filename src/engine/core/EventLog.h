#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Game events as JSON lines ("--events FILE"): each line has "t" (scaled game
// time), "frame" and "type", then the fields its writer adds:
//   EventLog::Emit("point").Str("loser", "PLAYER").Int("games", 3);
// The line is written when the builder goes out of scope, and a frame's lines
// reach the file together at the frame's end (EndFrame). Without a file or a
// listener nothing is built; with one, lines are built in one buffer kept
// from line to line, so writing them allocates nothing once it has grown.
class EventLog {
public:
    class Line {
    public:
        explicit Line(std::string_view type);
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;
        ~Line();
        Line& Str(std::string_view key, std::string_view value);
        Line& Num(std::string_view key, double value);
        Line& Int(std::string_view key, int64_t value);
        Line& Bool(std::string_view key, bool value);
        Line& Vec3(std::string_view key, float x, float y, float z);

    private:
        void Key(std::string_view key);
        bool active_;
        bool shared_ = false;  // built in the kept buffer (a line made while another is built has its own)
        std::string own_;
        std::string* text_ = &own_;
    };

    static bool Open(const std::string& path);  // false when the file cannot be written
    // False when a line since the last Open could not be written.
    static bool Close();
    // Hands the lines written since the last call to the file: one write a
    // frame instead of one a line. A failure counts as a lost line.
    static void EndFrame();
    static bool writeFailed();
    static bool enabled();
    static Line Emit(std::string_view type) { return Line(type); }
    // Tests listen to every line.
    using Listener = std::function<void(const std::string& line)>;
    static void SetListener(Listener listener);

    static void AppendEscaped(std::string& out, std::string_view text);
};

}  // namespace eng
