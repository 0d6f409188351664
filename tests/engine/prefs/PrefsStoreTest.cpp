/*
 * Exercises the preferences store against real SQLite files in a temporary directory: what
 * survives a flush and reopen, how foreign or damaged files are read, and what happens when the
 * file cannot be written. The usual path writes through one store, destroys it and opens the same
 * file again, so that the checked values come from disk and not from memory. Other tests prepare
 * or lock the file through SQLite directly and watch the log for the expected reports. Two tests
 * drive the process-wide store, which outlives a single test and is therefore closed or reopened
 * between steps.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "TempDir.h"
#include "support/FolderListing.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/DirectoryLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

using namespace eng;

namespace {

class PrefsStoreTest : public testing::Test {
protected:
    // Must stay ahead of file, whose initializer calls dir.File: members are initialized in the
    // order of declaration.
    test::TempDir dir;
    std::string file = dir.File("saved.sqlite");

    // Destroys the old store before opening the new one. A plain store = PrefsStore::Open(file)
    // would open the second while the first still held the file. The pointer comes in by reference
    // so that it can be reset here; the caller then assigns the result to the same variable.
    std::unique_ptr<PrefsStore> Reopen(std::unique_ptr<PrefsStore>& store) {
        store.reset();
        return PrefsStore::Open(file);
    }
};

// Counts log lines while alive.
struct LogCounter {
    int warnings = 0, errors = 0;
    int id;
    LogCounter() {
        // The sink captures this, so the counter must stay where it was built and must not be
        // copied. The destructor removes the sink before the counts go away.
        id = Log::AddSink([this](LogLevel level, std::string_view) {
            if (level == LogLevel::Warning) ++warnings;
            if (level == LogLevel::Error) ++errors;
        });
    }
    ~LogCounter() { Log::RemoveSink(id); }
};

// Runs SQL on the file without going through the store. The ASSERT macros need a function
// returning void, and a failure leaves only this helper: the calling test carries on.
void WriteRaw(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST_F(PrefsStoreTest, ValuesSurviveAFlushAndReopen) {
    auto store = PrefsStore::Open(file);
    ASSERT_TRUE(store && store->persistent());
    store->SetInt("coins", 350000);
    store->SetInt("negative", -1);
    store->SetFloat("fastest", 187.25f);
    store->SetString("watched", "2026-12-30 05:00:00");
    store->SetString("quote'; DROP TABLE kv; --", "x");  // keys are parameters, never SQL text
    store->Flush();
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("coins", 0), 350000);
    EXPECT_EQ(store->GetInt("negative", 0), -1);
    EXPECT_FLOAT_EQ(store->GetFloat("fastest", 0), 187.25f);
    EXPECT_EQ(store->GetString("watched", ""), "2026-12-30 05:00:00");
    EXPECT_EQ(store->GetString("quote'; DROP TABLE kv; --", ""), "x");
}

// More new keys than the store keeps room for, short and long: each reads
// back as written, and the file holds those keys and no others.
TEST_F(PrefsStoreTest, ManyNewKeysAreKeptExactly) {
    auto store = PrefsStore::Open(file);
    store->SetInt("kept", 1);
    store->Flush();
    // The filler of 0 to 89 letters varies the length: key(0) is "key0" with 4 characters and
    // key(89) has 94. The number at the end keeps the keys distinct when the filler length
    // repeats.
    auto key = [](int i) { return "key" + std::string(static_cast<size_t>(i % 90), 'k') + std::to_string(i); };
    for (int i = 0; i < 400; ++i) store->SetInt(key(i), i);
    // Every seventh key is set twice before the flush and the later value must win, so key(7)
    // reads back as -7 while key(8) stays 8.
    for (int i = 0; i < 400; i += 7) store->SetInt(key(i), -i);  // written again
    store->Flush();
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(store->GetInt(key(i), 9999), i % 7 == 0 ? -i : i) << key(i);
    // Closes the store so that the rows are counted in a file it no longer holds open.
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), min(length(key)) FROM kv", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // The 400 generated keys and "kept"; the 58 second writes add no rows.
    EXPECT_EQ(sqlite3_column_int(count, 0), 401);
    // The shortest keys are "kept" and "key0". An empty or cut-off key would bring this minimum
    // below 4.
    EXPECT_EQ(sqlite3_column_int(count, 1), 4);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

// Flushes one after another, faster than the file is written, each changing
// another mix of keys between numbers, texts and deletion: changes handed over
// while a write is pending merge into it, and the nodes of written changes are
// reused for later ones. The file ends up holding the last value of each key.
TEST_F(PrefsStoreTest, FlushesInQuickSuccessionKeepTheLastValueOfEachKey) {
    auto store = PrefsStore::Open(file);
    // Keys have 1, 21 or 41 letters before the number, so index 4 gives 21 letters and then "4".
    auto key = [](int i) { return std::string(static_cast<size_t>(i % 3) * 20 + 1, 'k').append(std::to_string(i)); };
    for (int round = 0; round < 60; ++round) {
        // Start and stride change with the round: round 7 begins at index 2 and steps by 4,
        // touching 2, 6, 10 and so on.
        for (int i = round % 5; i < 300; i += 1 + round % 4) {
            // The same key changes its kind between rounds: key 2 gets a text in round 0, as 2 % 4
            // is 2, and a float in round 7, as 9 % 4 is 1.
            switch ((i + round) % 4) {
                case 0: store->SetInt(key(i), round * 1000 + i); break;
                case 1: store->SetFloat(key(i), float(round) + 0.5f); break;
                case 2: store->SetString(key(i), std::string(static_cast<size_t>(i % 40), 's').append(std::to_string(round))); break;
                default: store->DeleteKey(key(i)); break;
            }
        }
        store->Flush();
    }
    // Puts the results of all three getters into one text, so that the stored type is compared
    // along with the value. The number 5 shows as "5/-1.000000/-", because the other two getters
    // fall back to their defaults. An absent key gives nullopt, which differs from any such text.
    auto shown = [](const PrefsStore& s, const std::string& k) -> std::optional<std::string> {
        if (!s.HasKey(k)) return std::nullopt;
        std::string text = std::to_string(s.GetInt(k, -1));
        text.append("/").append(std::to_string(s.GetFloat(k, -1))).append("/").append(s.GetString(k, "-"));
        return text;
    };
    std::vector<std::optional<std::string>> expected;
    // The expected values are taken from the live store's memory before it is closed, so the loop
    // below compares the file with what memory held.
    for (int i = 0; i < 300; ++i) expected.push_back(shown(*store, key(i)));
    store = Reopen(store);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(shown(*store, key(i)), expected[size_t(i)]) << key(i);
}

TEST_F(PrefsStoreTest, OnlyFlushedValuesReachTheFile) {
    auto store = PrefsStore::Open(file);
    store->SetInt("a", 1);
    store->Flush();
    // These two changes are never flushed, and destroying the store must not write them either.
    store->SetInt("a", 2);
    store->SetInt("b", 3);
    EXPECT_EQ(store->GetInt("a", 0), 2);  // memory sees it at once
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(PrefsStoreTest, DeletedKeysAreGoneAfterAFlush) {
    auto store = PrefsStore::Open(file);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->Flush();
    store->DeleteKey("a");
    // The deletion shows in memory before any flush.
    EXPECT_EQ(store->GetInt("a", 7), 7);
    store->Flush();
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b", 0), 2);
    // This store only read b from the file, so DeleteAll has to remove rows that it did not write
    // itself.
    store->DeleteAll();
    store->Flush();
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("b"));
}

TEST_F(PrefsStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    auto store = PrefsStore::Open(file);
    store->SetString("text", "12");
    store->SetFloat("float", 1.5f);
    store->SetInt("int", 4);
    // Nothing is converted: the text "12" is not parsed, 1.5 is not cut to 1, and even an int is
    // not widened to a float. Callers must read a key with the type they wrote.
    EXPECT_EQ(store->GetInt("text", -9), -9);
    EXPECT_EQ(store->GetInt("float", -9), -9);
    EXPECT_FLOAT_EQ(store->GetFloat("int", -9.f), -9.f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetInt("missing", 5), 5);
}

TEST_F(PrefsStoreTest, ForeignRowsInTheFileReadAsDefaults) {
    // The value column has no declared type, so SQLite keeps the integer, blob, NULL and text as
    // given. The table has the layout the store accepts, so it is each row that gets judged and
    // not the whole file.
    WriteRaw(file,
             "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
             "INSERT INTO kv VALUES('big', 9000000000), ('blob', x'0102'), ('null', NULL),"
             "('text', 'abc'), ('ok', 3);");
    auto store = PrefsStore::Open(file);
    EXPECT_EQ(store->GetInt("big", -1), -1);  // does not fit an int
    EXPECT_EQ(store->GetInt("blob", -1), -1);
    // A NULL row counts as an absent key.
    EXPECT_FALSE(store->HasKey("null"));
    EXPECT_EQ(store->GetInt("text", -1), -1);
    // The unusable rows do not spoil a good one beside them.
    EXPECT_EQ(store->GetInt("ok", -1), 3);
}

struct BrokenFile {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. It receives the
    // path of a file that does not exist yet.
    void (*make)(const std::string& file);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class BrokenStoreFile : public PrefsStoreTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenStoreFile, IsMovedAsideAndReplacedByDefaults) {
    GetParam().make(file);
    LogCounter log;
    auto store = PrefsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->persistent());
    EXPECT_GE(log.warnings, 1);
    EXPECT_TRUE(std::filesystem::exists(file + ".corrupt-1"));
    EXPECT_EQ(store->GetInt("coins", 42), 42);
    // The replacement must be a working store, not just an empty one: it takes a value, writes it
    // and gives it back after a reopen.
    store->SetInt("coins", 7);
    store->Flush();
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("coins", 42), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStoreFile,
    testing::Values(BrokenFile{"Garbage",
                               [](const std::string& f) {
                                   std::ofstream out(f, std::ios::binary);
                                   // The bytes are the same in every run and begin with 7, so the
                                   // file lacks the header of an SQLite database.
                                   for (int i = 0; i < 8192; ++i) out.put(static_cast<char>((i * 131 + 7) & 0xff));
                               }},
                    BrokenFile{"TruncatedDatabase",
                               [](const std::string& f) {
                                   // 3000 rows with 40 random bytes each fill many pages. Cutting
                                   // the file in half keeps the header intact but loses pages, so
                                   // the damage does not show in the first bytes.
                                   WriteRaw(f,
                                            "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000)"
                                            "INSERT INTO kv SELECT 'key' || i, randomblob(40) FROM n;");
                                   std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
                               }},
                    BrokenFile{"WrongSchema", [](const std::string& f) { WriteRaw(f, "CREATE TABLE kv(a, b, c);"); }}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

struct UnwritableFile {
    const char* name;
    void (*make)(const std::string& file);  // on a file that holds coins = 9; null: nothing
    bool anotherGame;                        // another running game holds the folder
    int coinsRead;                           // 42: nothing could be read
};
void PrintTo(const UnwritableFile& c, std::ostream* os) { *os << c.name; }

class UnwritableStoreFile : public PrefsStoreTest, public testing::WithParamInterface<UnwritableFile> {};

// A file that is intact but cannot be written is no damage: the values that
// can be read are, nothing is moved, made or deleted, and the one error says
// that progress will not be saved.
TEST_P(UnwritableStoreFile, IsReadAndLeftAsItWas) {
    {
        // The scope closes this store, so coins = 9 is in the file and nobody holds it open when
        // make changes things.
        auto store = PrefsStore::Open(file);
        store->SetInt("coins", 9);
        store->Flush();
    }
    if (GetParam().make) GetParam().make(file);
    // Taken after make, so that the obstacle it built belongs to the expected listing.
    const auto before = test::FolderListing(dir.path());
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    {
        // Declared ahead of the store so that the lock outlives it. Both are gone at the end of
        // the block, before the folder is listed again.
        std::optional<DirectoryLock> otherGame;
        if (GetParam().anotherGame) otherGame.emplace(dir.path());
        auto store = PrefsStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->persistent());
        EXPECT_EQ(store->GetInt("coins", 42), GetParam().coinsRead);
        store->SetInt("coins", 1);
        store->Flush();
        // A store without a file has no write that could fail, so this is true although coins = 1
        // exists only in memory.
        EXPECT_TRUE(store->WaitForWrites());
    }
    Log::RemoveSink(sink);
    // Opening, flushing and closing together may log just one error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("progress will not be saved"), std::string::npos) << errors[0];
    EXPECT_EQ(test::FolderListing(dir.path()), before);
}

// SQLite keeps its write-ahead log beside the database under the "-wal" suffix. A directory of
// that name blocks the log but leaves the database readable, so 9 is still found; in the first
// case the file itself is gone and the default 42 comes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableStoreFile,
    testing::Values(UnwritableFile{"DirectoryAtItsPlace",
                                   [](const std::string& f) {
                                       std::filesystem::remove(f);
                                       std::filesystem::create_directories(f + "/inside");
                                   },
                                   false, 42},
                    UnwritableFile{"DirectoryForItsLog",
                                   [](const std::string& f) { std::filesystem::create_directories(f + "-wal"); }, false,
                                   9},
                    UnwritableFile{"HeldByAnotherRunningGame", nullptr, true, 9}),
    [](const testing::TestParamInfo<UnwritableFile>& info) { return info.param.name; });

TEST_F(PrefsStoreTest, SecondBrokenFileTakesTheNextAsideName) {
    for (int round = 1; round <= 2; ++round) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Open looks at it. In round 2 ".corrupt-1" still exists and must not be
        // overwritten.
        std::ofstream(file, std::ios::binary) << "not a database at all, really not";
        auto store = PrefsStore::Open(file);
        EXPECT_TRUE(std::filesystem::exists(file + ".corrupt-" + std::to_string(round)));
    }
}

TEST_F(PrefsStoreTest, UnwritableLocationKeepsDataInMemory) {
    std::ofstream(dir.File("plain")) << "x";
    LogCounter log;
    auto store = PrefsStore::Open(dir.File("plain") + "/sub/saved.sqlite");  // parent is a file
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->persistent());
    EXPECT_GE(log.errors, 1);
    store->SetInt("a", 1);
    store->Flush();
    EXPECT_TRUE(store->WaitForWrites());
    EXPECT_EQ(store->GetInt("a", 0), 1);
}

TEST_F(PrefsStoreTest, ProcessStoreOpensInTheDataDir) {
    // Has to be set before Prefs::Store() opens the store. After Close the next call to Store()
    // opens the file again, which is how the 5 further down comes from disk.
    Application::dataDir = dir.path();
    Prefs::Store().SetInt("k", 5);
    Prefs::Store().Flush();
    Prefs::Close();
    EXPECT_TRUE(std::filesystem::exists(dir.File("saved_data.sqlite")));
    EXPECT_EQ(Prefs::Store().GetInt("k", 0), 5);
    Prefs::Close();
    Application::dataDir.clear();
    EXPECT_FALSE(Prefs::Store().persistent());
}

// Memory by choice (as in tests) keeps what it was asked to; a file that
// cannot be written, or no place for one, keeps nothing.
TEST_F(PrefsStoreTest, ProgressIsKeptOnlyWhereAFileWasWanted) {
    std::ofstream(dir.File("plain")) << "x";
    // Open is called repeatedly without Close. Each call replaces the store before it, so a failed
    // open turns the answer to false and a later good one turns it back.
    Prefs::Open("");
    EXPECT_TRUE(Prefs::keepsProgress());
    Prefs::Open(file);
    EXPECT_TRUE(Prefs::keepsProgress());
    Prefs::Open(dir.File("plain") + "/sub/saved.sqlite");
    EXPECT_FALSE(Prefs::keepsProgress());
    Prefs::OpenWithoutAFile();
    EXPECT_FALSE(Prefs::keepsProgress());
    Prefs::Open(file);
    EXPECT_TRUE(Prefs::keepsProgress());
    Prefs::Close();
}

TEST_F(PrefsStoreTest, AFileLockedByAnotherWriterIsLeftAlone) {
    {
        auto store = PrefsStore::Open(file);
        store->SetInt("coins", 9);
        store->Flush();
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In rollback journal mode an exclusive transaction shuts out readers as well, which it would
    // not do under write-ahead logging. The mode can change only while no other connection is
    // open, hence the scope around the first store.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCounter log;
    auto store = PrefsStore::Open(file);
    EXPECT_FALSE(store->persistent());
    EXPECT_GE(log.errors, 1);
    // A lock is not damage, so the file must not be moved aside.
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-1"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("coins", 0), 9);
}

TEST_F(PrefsStoreTest, AWriteBlockedByAnotherProcessIsKeptAndRetried) {
    auto store = PrefsStore::Open(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Taken after the store has opened, so that only its write meets the lock.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("a", 1);
    store->Flush();
    LogCounter log;
    EXPECT_FALSE(store->WaitForWrites());
    EXPECT_GE(log.errors, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Key a is not set again: if it reaches the file, it can only be through the change kept from
    // the failed write.
    store->SetInt("b", 2);
    store->Flush();
    EXPECT_TRUE(store->WaitForWrites());
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(store->GetInt("b", 0), 2);
}
