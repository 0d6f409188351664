#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine log. Every line goes to every sink, so the game's on-screen log
// can listen without the engine knowing of it; stderr gets the lines from the
// echo level up (unless muted): warnings and errors in a release build,
// everything in a debug build.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetEcho(bool toStderr);
    static void SetEchoLevel(LogLevel lowest);
};

}  // namespace eng
