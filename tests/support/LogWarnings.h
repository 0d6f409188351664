/*
 * Collects warnings through a log sink that lives exactly as long as the object.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

// Keeps every warning logged while it is alive.
struct LogWarnings {
    std::vector<std::string> lines;

    LogWarnings()
        : id_(eng::Log::AddSink([this](eng::LogLevel level, std::string_view m) {
              if (level == eng::LogLevel::Warning) lines.emplace_back(m);
          })) {}
    ~LogWarnings() { eng::Log::RemoveSink(id_); }
    // The sink captures `this` and the destructor removes `id_`, so a copy would remove the same
    // sink twice.
    LogWarnings(const LogWarnings&) = delete;
    LogWarnings& operator=(const LogWarnings&) = delete;

private:
    int id_;
};

}  // namespace test
