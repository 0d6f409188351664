#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/ScriptedHost.h"

namespace test {

// Puts a scripted host in place of the desktop one for this test.
inline eng::ScriptedHost& UseScriptedHost() {
    auto host = std::make_unique<eng::ScriptedHost>();
    eng::ScriptedHost& ref = *host;
    eng::Host::Set(std::move(host));
    return ref;
}

inline int CountCalls(const eng::ScriptedHost& host, const std::string& call) {
    return static_cast<int>(std::count(host.calls().begin(), host.calls().end(), call));
}

// Keeps every engine log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { eng::Log::RemoveSink(id_); }
    bool Has(eng::LogLevel level, const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.first == level && l.second == text; });
    }
    std::vector<std::pair<eng::LogLevel, std::string>> lines;

private:
    int id_ = 0;
};

}  // namespace test
