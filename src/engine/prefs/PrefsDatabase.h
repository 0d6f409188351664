#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/DirectoryLock.h"
#include "engine/prefs/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The store file: one SQLite table kv(key, value). Opening never fails. A
// damaged file (it fails its integrity check, or holds anything but that one
// table, or is a link) is moved aside with its side files under a name never
// used before and replaced by an empty one. A file that cannot be written (a
// full disk, a read-only file, a lock, a directory in the way, another running
// game on the same folder) is left as it is: its values are read if they can
// be, and the data lives in memory for this run only.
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
    enum class Outcome { Ready, Damaged, Unwritable };

    PrefsDatabase() = default;
    // True when the file at path_ is open for writing.
    bool OpenFile(Contents& contents);
    Outcome Connect(const std::string& target, int flags, Contents& contents, std::string& error);
    // Reads the values without writing anything, for a run that cannot save.
    Outcome ReadWithoutWriting(Contents& contents, std::string& error);
    void Disconnect();
    bool Exec(const char* sql, std::string& error);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    bool persistent_ = false;
    bool valuesRead_ = false;  // the last connect read the values before it stopped
    std::unique_ptr<DirectoryLock> lock_;
};

}  // namespace eng
