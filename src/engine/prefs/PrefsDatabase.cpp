/*
 * Loads the stored pairs from an SQLite file and writes changes back in transactions, falling back
 * to an in-memory database when the file can't be used. Open calls OpenFile, which takes the
 * folder lock and lets Connect check, read and prepare the file; the Outcome decides between going
 * on, moving the file aside and trying again, and giving up on writing. valuesRead_ tells the
 * later steps whether the values had been read when a connect stopped. A connect that fails leaves
 * no handle or statement behind.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cstdio>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/StoreFiles.h"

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

// Corruption reported by SQLite itself, as against an error of the disk or a lock.
bool IsDamageCode(sqlite3* db) {
    // The low byte is the primary code, so extended codes count too: 779 (SQLITE_CORRUPT_INDEX) &
    // 0xff is 11 (SQLITE_CORRUPT).
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Reads a whole-row check result such as quick_check's: "ok" or a problem list.
bool QuickCheckPasses(sqlite3* db, bool& damaged, std::string& error) {
    Statement check;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(check.stmt) != SQLITE_ROW) {
        // Only a corruption code counts as damage here; a lock or a disk error must not get a good
        // file moved aside.
        error = Describe(db, "quick_check");
        damaged = IsDamageCode(db);
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!text || std::string_view(text) != "ok") {
        error = std::string("quick_check: ") + (text ? text : "no answer");
        damaged = true;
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
            // The byte count keeps text with embedded zero bytes whole.
            return PrefsValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))));
        }
        default: return std::nullopt;  // blobs and nulls are nobody's values
    }
}

// The only schema this store makes; a file with anything else in it belongs
// to someone else.
constexpr const char* kTableSql = "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

// Tables SQLite keeps for itself (ANALYZE's statistics): not foreign.
bool IsSqlitesOwn(std::string_view type, std::string_view name, std::string_view table) {
    return type == "table" && name == table && (name == "sqlite_stat1" || name == "sqlite_stat4");
}

// Looks at the schema without running anything stored in the file: true when
// it is empty (`fresh`) or exactly the store's one table, beside SQLite's own.
bool SchemaIsOurs(sqlite3* db, bool& fresh, bool& damaged, std::string& error) {
    Statement rows;
    if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &rows.stmt, nullptr) !=
        SQLITE_OK) {
        error = Describe(db, "reading the schema");
        damaged = IsDamageCode(db);
        return false;
    }
    auto text = [&](int column) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, column));
        return std::string_view(t ? t : "");
    };
    int ours = 0, foreign = 0;
    int rc = SQLITE_ROW;
    // One foreign row is enough: stop there.
    while (foreign == 0 && (rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        // SQLite keeps the CREATE text as it was given, and this compares it letter for letter:
        // changing even a space inside kTableSql would make existing files count as foreign and be
        // moved aside.
        if (text(0) == "table" && text(1) == "kv" && text(2) == "kv" && text(3) == kTableSql) ++ours;
        else if (!IsSqlitesOwn(text(0), text(1), text(2))) ++foreign;
    }
    // rc is still SQLITE_ROW when a foreign row ended the loop, so that isn't a read error.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = Describe(db, "reading the schema");
        damaged = IsDamageCode(db);
        return false;
    }
    if (foreign > 0) {
        error = "not a saved-data file of this game (its tables differ)";
        damaged = true;
        return false;
    }
    fresh = ours == 0;
    return true;
}

// "file:" address of a path, for SQLite's URI options.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        // These bytes have a meaning in a URI or aren't plain ASCII; a#1.db becomes a%231.db.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

// Says once why nothing will be kept this run; false, for the caller to return.
bool ProgressNotSaved(const std::string& why) {
    Log::Error("saved data " + why + "; progress will not be saved");
    return false;
}

constexpr int kWritable = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW;
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW;

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, Contents& contents) {
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase());
    db->path_ = path;
    contents.clear();
    if (!path.empty()) {
        db->persistent_ = db->OpenFile(contents);
        Log::Info("saved data: " + std::to_string(contents.size()) + " values read from " + path);
    }
    if (db->persistent_) return db;
    // Connect clears the list it is given, so passing another one keeps the values already read
    // from a file that can't be written.
    Contents unused;
    std::string error;
    if (db->Connect(":memory:", kWritable, unused, error) != Outcome::Ready) {
        Log::Error("saved data: " + error);
        return nullptr;
    }
    // path_ still names the file while persistent_ is false, which is how Prefs::keepsProgress
    // tells that a file was meant.
    return db;
}

bool PrefsDatabase::OpenFile(Contents& contents) {
    const std::string& path = path_;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    lock_ = std::make_unique<DirectoryLock>(parent.string());
    std::string error;
    if (StoreFiles::IsInTheWay(path, error)) return ProgressNotSaved(path + " cannot be written (" + error + ")");
    // Only a lock held by another game stops the writing; Unavailable goes on, since some file
    // systems have no locks.
    if (lock_->state() == DirectoryLock::State::TakenByAnother) {
        ReadWithoutWriting(contents, error);
        return ProgressNotSaved(path + " is in use by another running game");
    }
    StoreFiles::SetAsideAnOrphanLog(path);
    std::vector<bool> before = StoreFiles::Existing(path);
    // Links and foreign files count as damaged without Connect opening them.
    Outcome outcome = StoreFiles::IsLink(path, error) || StoreFiles::IsForeignFile(path, error) ? Outcome::Damaged
                                                                       : Connect(path, kWritable, contents, error);
    if (outcome == Outcome::Ready) return true;
    // With valuesRead_ set, contents already holds the file's values and no second read is needed.
    // Otherwise a read-only try may still get them, or find damage that the first try couldn't
    // see.
    if (outcome == Outcome::Unwritable && !valuesRead_) {
        std::string readError;
        if (ReadWithoutWriting(contents, readError) == Outcome::Damaged) {
            outcome = Outcome::Damaged;
            error = readError;
        }
    }
    if (outcome == Outcome::Damaged) {
        std::string aside;
        if (!StoreFiles::MoveAside(path, aside)) {
            StoreFiles::RemoveCreated(path, before);
            return ProgressNotSaved(path + " could not be read (" + error + ") nor moved aside");
        }
        Log::Warning("saved data " + path + " could not be read (" + error + "); moved to " + aside +
                     ", starting from defaults");
        // Taken again because the move changed which files exist; those made from here on belong
        // to the new attempt.
        before = StoreFiles::Existing(path);
        if (Connect(path, kWritable, contents, error) == Outcome::Ready) return true;
        contents.clear();
    }
    Disconnect();
    StoreFiles::RemoveCreated(path, before);
    return ProgressNotSaved(path + " cannot be written (" + error + ")");
}

PrefsDatabase::Outcome PrefsDatabase::ReadWithoutWriting(Contents& contents, std::string& error) {
    // Without its log and index the file is read as it stands: a read-only
    // connection would make both, and the main file alone holds every value
    // up to its last checkpoint (all of them once a game has closed it).
    const bool logInUse = StoreFiles::Present(path_ + "-wal") && StoreFiles::Present(path_ + "-shm");
    Outcome outcome = logInUse ? Connect(path_, kReadOnly, contents, error) : Outcome::Unwritable;
    // immutable=1 makes SQLite skip locks and the log, so it creates no side files.
    if (outcome == Outcome::Unwritable && !valuesRead_)
        outcome = Connect(FileUri(path_, "immutable=1"), kReadOnly | SQLITE_OPEN_URI, contents, error);
    Disconnect();
    return outcome;
}

// Goes from checking to reading to preparing writes, each step only after the one before. A
// failure before the values are complete empties contents; a later one keeps them and leaves
// valuesRead_ true, so the caller can still use what was read.
PrefsDatabase::Outcome PrefsDatabase::Connect(const std::string& target, int flags, Contents& contents,
                                              std::string& error) {
    Disconnect();
    contents.clear();
    valuesRead_ = false;
    // A failed open can still give a handle, which holds the message and has to be closed.
    if (sqlite3_open_v2(target.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = Describe(db_, "open");
        Disconnect();
        return Outcome::Unwritable;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Nothing stored in the file (views, triggers, functions in its schema)
    // may run: the schema is checked before any table is read.
    bool fresh = false, damaged = false;
    bool ok = Exec("PRAGMA trusted_schema=OFF", error) && SchemaIsOurs(db_, fresh, damaged, error) &&
              QuickCheckPasses(db_, damaged, error);
    if (ok && !fresh) {
        Statement all;
        ok = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all.stmt, nullptr) == SQLITE_OK;
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
            // Rows whose key isn't text, or whose value is a blob or null, are skipped but stay in
            // the file.
            if (sqlite3_column_type(all.stmt, 0) != SQLITE_TEXT) continue;
            std::optional<PrefsValue> value = ColumnValue(all.stmt, 1);
            if (!value) continue;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0));
            contents.emplace_back(std::string(key, static_cast<size_t>(sqlite3_column_bytes(all.stmt, 0))),
                                  std::move(*value));
        }
        ok = ok && rc == SQLITE_DONE;
        if (!ok) {
            error = Describe(db_, "reading the values");
            damaged = IsDamageCode(db_);
        }
    }
    if (!ok) {
        Disconnect();
        contents.clear();
        return damaged ? Outcome::Damaged : Outcome::Unwritable;
    }
    valuesRead_ = true;
    if ((flags & SQLITE_OPEN_READONLY) != 0) return Outcome::Ready;
    // What was read stays good from here on: a file that refuses writes is
    // not damaged.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite may open a write-protected file read-only without an error, even when read-write
        // was asked for.
        error = "the file is read-only";
        Disconnect();
        return Outcome::Unwritable;
    }
    // A memory database answers the WAL request without an error and keeps its own mode, so both
    // kinds take this path. FULL syncs the log at every commit, so that a finished one survives a
    // power cut.
    ok = Exec("PRAGMA journal_mode=WAL", error) && Exec("PRAGMA synchronous=FULL", error) &&
         (!fresh || Exec(kTableSql, error));
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &upsert_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
    if (!ok) {
        if (error.empty()) error = Describe(db_, "preparing writes");
        Disconnect();
        return Outcome::Unwritable;
    }
    return Outcome::Ready;
}
// Statements are finalized first, because an open one would keep the closed connection alive.
// Clearing the pointers lets this be called again at any point.
void PrefsDatabase::Disconnect() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// lock_ is released after this body, so the file is closed while the folder is still held.
PrefsDatabase::~PrefsDatabase() { Disconnect(); }

bool PrefsDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
}

// With hp set to 5 and old set to empty, this runs upsert_ for hp and then erase_ for old between
// one BEGIN and one COMMIT. It needs the statements that only a writable Connect prepares.
bool PrefsDatabase::Write(const PrefsChanges& changes, std::string& error) {
    if (changes.empty()) return true;
    // IMMEDIATE takes the write lock at the start, so a busy file fails before any change is made.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        // SQLITE_STATIC makes no copy; the text stays in changes until the step is done.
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
        // A reset keeps the bindings, so they are cleared too, or the statement would go on
        // pointing into changes.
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
    // A failed COMMIT can leave the transaction open, and then the next BEGIN would fail.
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace eng
