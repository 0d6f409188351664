#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The store file: one SQLite table kv(key, value). Opening never fails: a
// file that cannot be opened, fails its check or holds anything but that one
// table (a link included) is moved aside under a name never used before and
// replaced by an empty one; when no file can be written at all the data lives
// in memory for this run only.
class PrefsDatabase {
public:
    using Contents = std::vector<std::pair<std::string, PrefsValue>>;

    // Empty path: memory only. Fills `contents` with every stored pair.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, Contents& contents);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Writes every change in one transaction; on failure nothing is written
    // and `error` says why.
    bool Write(const PrefsChanges& changes, std::string& error);

    const std::string& path() const { return path_; }
    bool persistent() const { return persistent_; }

private:
    PrefsDatabase() = default;
    bool Connect(const std::string& file, Contents& contents, std::string& error);
    void Disconnect();
    bool Exec(const char* sql, std::string& error);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    bool persistent_ = false;
    bool busy_ = false;  // the last connect failed on another process's lock
};

}  // namespace eng
