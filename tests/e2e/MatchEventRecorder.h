#pragma once
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EventLog.h"

namespace test {

// Collects the events file's lines while a test runs.
class MatchEventRecorder {
public:
    MatchEventRecorder() {
        eng::EventLog::SetListener([this](const std::string& line) { lines.push_back(line); });
    }
    ~MatchEventRecorder() { eng::EventLog::SetListener({}); }

    // The text value of a field, or "" when absent.
    static std::string Str(const std::string& line, std::string_view key) {
        const std::string tag = Tag(key, true);
        size_t at = line.find(tag);
        if (at == std::string::npos) return {};
        at += tag.size();
        return line.substr(at, line.find('"', at) - at);
    }
    // A numeric field, or -1 when absent.
    static double Num(const std::string& line, std::string_view key) {
        const std::string tag = Tag(key, false);
        size_t at = line.find(tag);
        return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + tag.size());
    }

    std::vector<std::string> OfType(std::string_view type) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (Str(l, "type") == type) out.push_back(l);
        return out;
    }
    // The game time of the first change of the match state to `to`, or -1.
    double TimeOfMatchState(std::string_view to) const {
        for (const auto& l : OfType("match_state"))
            if (Str(l, "to") == to) return Num(l, "t");
        return -1.0;
    }

    std::vector<std::string> lines;

private:
    // "key": or "key":" as it appears in a line.
    static std::string Tag(std::string_view key, bool text) {
        std::string tag(1, '"');
        tag.append(key);
        tag.append(text ? "\":\"" : "\":");
        return tag;
    }
};

}  // namespace test
