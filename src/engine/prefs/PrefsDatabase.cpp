#include "engine/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Finalizes a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string Describe(sqlite3* db, const char* what) {
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

// Reads a whole-row check result such as quick_check's: "ok" or a problem list.
bool QuickCheckPasses(sqlite3* db, std::string& error) {
    Statement check;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK) {
        error = Describe(db, "quick_check");
        return false;
    }
    int rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) {
        error = Describe(db, "quick_check");
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!text || std::string_view(text) != "ok") {
        error = std::string("quick_check: ") + (text ? text : "no answer");
        return false;
    }
    return true;
}

std::optional<PrefsValue> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: return PrefsValue(static_cast<int64_t>(sqlite3_column_int64(stmt, column)));
        case SQLITE_FLOAT: return PrefsValue(sqlite3_column_double(stmt, column));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return PrefsValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))));
        }
        default: return std::nullopt;  // blobs and nulls are nobody's values
    }
}

// The only schema this store makes; a file with anything else in it belongs
// to someone else.
constexpr const char* kTableSql = "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// Looks at the schema without running anything stored in the file: true when
// it is empty (`fresh`) or exactly the store's one table.
bool SchemaIsOurs(sqlite3* db, bool& fresh, std::string& error) {
    Statement rows;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &rows.stmt, nullptr) !=
        SQLITE_OK) {
        error = Describe(db, "reading the schema");
        return false;
    }
    auto text = [&](int column) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, column));
        return std::string_view(t ? t : "");
    };
    int count = 0;
    bool ours = true;
    int rc = SQLITE_ROW;
    // Two rows are already too many: stop there.
    while (count < 2 && (rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        ++count;
        ours = ours && text(0) == "table" && text(1) == "kv" && text(2) == "kv" && text(3) == kTableSql;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = Describe(db, "reading the schema");
        return false;
    }
    fresh = count == 0;
    if (count > 1 || !ours) {
        error = "not a saved-data file of this game (its tables differ)";
        return false;
    }
    return true;
}

bool Present(const std::string& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// Renames without ever replacing what is at `to`; false with errno EEXIST
// when the name is taken.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: look first.
    if (Present(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file to "<file>.corrupt-<n>", the first n whose name was never
// taken, with its journal files, so that a stale journal is never replayed
// into the fresh store. Links are moved, not followed.
bool MoveAside(const std::string& file, std::string& aside) {
    constexpr int kMaxAsideNumber = 1'000'000;
    if (!Present(file)) return false;
    for (int n = 1;; ++n) {
        if (n > kMaxAsideNumber) return false;
        aside = file + ".corrupt-" + std::to_string(n);
        if (RenameNoReplace(file, aside)) break;
        if (errno != EEXIST && errno != ENOTEMPTY) return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = file + suffix;
        std::error_code ec;
        if (Present(side) && !RenameNoReplace(side, aside + suffix)) fs::remove(side, ec);
    }
    return true;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, Contents& contents) {
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase());
    db->path_ = path;
    std::string error;
    if (!path.empty()) {
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        if (db->Connect(path, contents, error)) {
            db->persistent_ = true;
            return db;
        }
        std::string aside;
        if (db->busy_) {
            // Another process holds the file: it is not broken, so leave it be.
            Log::Error("saved data " + path + " is in use (" + error + "); progress will not be saved");
        } else if (!Present(path)) {
            Log::Error("saved data cannot be written at " + path + " (" + error + "); progress will not be saved");
        } else if (!MoveAside(path, aside)) {
            Log::Error("saved data " + path + " could not be read (" + error +
                       ") nor moved aside; progress will not be saved");
        } else {
            Log::Warning("saved data " + path + " could not be read (" + error + "); moved to " + aside +
                         ", starting from defaults");
            if (db->Connect(path, contents, error)) {
                db->persistent_ = true;
                return db;
            }
            Log::Error("saved data cannot be written at " + path + " (" + error + "); progress will not be saved");
        }
    }
    if (!db->Connect(":memory:", contents, error)) {
        Log::Error("saved data: " + error);
        return nullptr;
    }
    return db;
}

bool PrefsDatabase::Connect(const std::string& file, Contents& contents, std::string& error) {
    Disconnect();
    contents.clear();
    busy_ = false;
    // A link could lead the writes anywhere: it is refused like a foreign file.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = Describe(db_, "open");
        Disconnect();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Nothing stored in the file (views, triggers, functions in its schema)
    // may run: the schema is checked before any table is read.
    bool fresh = false;
    bool ok = Exec("PRAGMA trusted_schema=OFF", error) && SchemaIsOurs(db_, fresh, error) &&
              QuickCheckPasses(db_, error) && Exec("PRAGMA journal_mode=WAL", error) &&
              Exec("PRAGMA synchronous=FULL", error) && (!fresh || Exec(kTableSql, error));
    if (ok) {
        Statement all;
        ok = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all.stmt, nullptr) == SQLITE_OK;
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
            if (sqlite3_column_type(all.stmt, 0) != SQLITE_TEXT) continue;
            std::optional<PrefsValue> value = ColumnValue(all.stmt, 1);
            if (!value) continue;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0));
            contents.emplace_back(std::string(key, static_cast<size_t>(sqlite3_column_bytes(all.stmt, 0))),
                                  std::move(*value));
        }
        ok = ok && rc == SQLITE_DONE;
        if (!ok) error = Describe(db_, "reading the values");
    }
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &upsert_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
    if (!ok) {
        if (error.empty()) error = Describe(db_, "preparing writes");
        const int code = sqlite3_errcode(db_) & 0xff;
        busy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        Disconnect();
        contents.clear();
    }
    return ok;
}

void PrefsDatabase::Disconnect() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefsDatabase::~PrefsDatabase() { Disconnect(); }

bool PrefsDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
}

bool PrefsDatabase::Write(const PrefsChanges& changes, std::string& error) {
    if (changes.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (auto* i = std::get_if<int64_t>(&*value)) sqlite3_bind_int64(stmt, 2, *i);
            else if (auto* d = std::get_if<double>(&*value)) sqlite3_bind_double(stmt, 2, *d);
            else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            error = Describe(db_, "writing saved data");
            std::string ignored;
            Exec("ROLLBACK", ignored);
            return false;
        }
    }
    if (Exec("COMMIT", error)) return true;
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace eng
