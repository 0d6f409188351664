/*
 * Sends each message first to stderr, if echoing is on and the level is high enough, and then to
 * the registered sinks in the order they were added. The echo filter does not affect sinks. The
 * sink list, the echo settings and the id counter are shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
bool g_echo = true;
#ifdef NDEBUG
LogLevel g_echoLevel = LogLevel::Warning;
#else
LogLevel g_echoLevel = LogLevel::Info;
#endif
int g_nextId = 1;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (g_echo && level >= g_echoLevel) {
        // The explicit length is needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[baseline] %s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    // By index, not by iterator: a sink may add or remove sinks while being called.
    auto& sinks = Sinks();
    for (size_t i = 0; i < sinks.size(); ++i) sinks[i].sink(level, message);
}

int Log::AddSink(Sink sink) {
    Sinks().push_back({g_nextId, std::move(sink)});
    return g_nextId++;
}

// Ids count up from 1 and are not handed out again, so at most one entry matches; an unknown id,
// or one already removed, changes nothing.
void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetEcho(bool toStderr) { g_echo = toStderr; }
void Log::SetEchoLevel(LogLevel lowest) { g_echoLevel = lowest; }

}  // namespace eng
