#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>

#include "MenuSession.h"
#include "RunBaseline.h"
#include "SmallDisk.h"
#include "support/FolderListing.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// A data folder with the save file's place in it, and room outside it.
class DataDir {
public:
    DataDir() { std::filesystem::create_directories(scratch_.Path("data")); }
    std::string data() const { return scratch_.Path("data"); }
    std::string save() const { return scratch_.Path("data/saved_data.sqlite"); }
    std::string outside(const std::string& name) const { return scratch_.Path(name); }

private:
    test::Scratch scratch_;
};

void Exec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Every schema row of a file, "type name sql" a line; "" when it cannot be read.
std::string Schema(const std::string& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT type, name, sql FROM sqlite_master ORDER BY name",
            [](void* out, int n, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                for (int i = 0; i < n; ++i) text += std::string(values[i] ? values[i] : "") + (i + 1 < n ? " " : "\n");
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

constexpr const char* kOurTable = "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
const std::string kOurSchema = std::string("table kv ") + kOurTable + "\n";

struct Damage {
    const char* name;
    const char* sql;  // run on a new file at the save file's place
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedSaveFile : public testing::TestWithParam<Damage> {};

// The game starts on defaults in a fresh file of its own; the foreign one is
// kept whole under the first free set-aside name, with one warning.
TEST_P(DamagedSaveFile, IsSetAsideAndTheGameStartsOnDefaults) {
    DataDir dir;
    Exec(dir.save(), GetParam().sql);
    const std::string before = Bytes(dir.save());
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to " + dir.save() + ".corrupt-1"), 1) << r.err;
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-1"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSaveFile,
    testing::Values(
        Damage{"AnotherProgramsDatabase", "CREATE TABLE contacts(name, phone); INSERT INTO contacts VALUES('a', 1);"},
        Damage{"OurTableNextToAForeignOne",
               "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE notes(text);"},
        Damage{"KeyValueTableWithoutAKey",
               "CREATE TABLE kv(key TEXT, value); INSERT INTO kv VALUES('player_sum_coining', 5);"},
        Damage{"KeyValueTableWithAnotherColumn", "CREATE TABLE kv(key TEXT PRIMARY KEY, value, extra) WITHOUT ROWID;"},
        Damage{"KeyValueViewOverAnEndlessQuery",
               "CREATE VIEW kv(key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
               "SELECT 'k' || i, i FROM n;"},
        Damage{"TriggerThatFailsEverySave",
               "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID; "
               "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        Damage{"IndexOnTheTable",
               "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE INDEX by_value ON kv(value);"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

struct Link {
    const char* name;
    void (*make)(const std::string& target, const std::string& link);
};
void PrintTo(const Link& l, std::ostream* os) { *os << l.name; }

class ASaveThatIsALink : public testing::TestWithParam<Link> {};

// A link is never written through: the file it points at stays as it was.
TEST_P(ASaveThatIsALink, IsSetAsideAndItsTargetLeftAlone) {
    DataDir dir;
    const std::string target = dir.outside("elsewhere.sqlite");
    Exec(target, std::string(kOurTable) + "; INSERT INTO kv VALUES('player_sum_coining', 12);");
    const std::string before = Bytes(target);
    GetParam().make(target, dir.save());
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to"), 1) << r.err;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.save() + ".corrupt-1")));
    EXPECT_FALSE(fs::is_symlink(dir.save()));
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
    EXPECT_EQ(Bytes(target), before);
    EXPECT_FALSE(fs::exists(target + "-wal"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, ASaveThatIsALink,
    testing::Values(Link{"Symbolic", [](const std::string& t, const std::string& l) { fs::create_symlink(t, l); }},
                    Link{"Hard", [](const std::string& t, const std::string& l) { fs::create_hard_link(t, l); }}),
    [](const testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

// A damaged file's log goes aside with it under the same number; a number
// one of whose names is taken is skipped, so nothing is overwritten or lost.
TEST(DamagedSaveFile, ItsLogGoesAsideWithItEvenWhenTheLogsNameIsTaken) {
    DataDir dir;
    std::ofstream(dir.save()) << "not a database";
    std::ofstream(dir.save() + "-wal") << "its log";
    std::ofstream(dir.save() + ".corrupt-1-wal") << "an older log";
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-1-wal"), "an older log");
    EXPECT_FALSE(fs::exists(dir.save() + ".corrupt-1"));
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-2"), "not a database");
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-2-wal"), "its log");
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
}

// A log left without its file would be deleted by the fresh start: it goes
// aside instead, with a warning.
TEST(DamagedSaveFile, ALogWithoutItsFileIsSetAsideWithAWarning) {
    DataDir dir;
    std::ofstream(dir.save() + "-wal") << "a log of lost data";
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to " + dir.save() + ".corrupt-1-wal"), 1) << r.err;
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-1-wal"), "a log of lost data");
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
}

// Names taken by files set aside before (a dangling link among them) are
// never reused: the next file takes the first name never used.
TEST(DamagedSaveFile, TakenSetAsideNamesAreNeverOverwritten) {
    DataDir dir;
    constexpr int kTaken = 1001;
    for (int n = 1; n <= kTaken; ++n) std::ofstream(dir.save() + ".corrupt-" + std::to_string(n)) << n;
    fs::remove(dir.save() + ".corrupt-7");
    fs::create_symlink(dir.outside("nothing-here"), dir.save() + ".corrupt-7");
    std::ofstream(dir.save()) << "not a database";
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-" + std::to_string(kTaken + 1)), "not a database");
    EXPECT_EQ(Bytes(dir.save() + ".corrupt-" + std::to_string(kTaken)), std::to_string(kTaken));
    EXPECT_TRUE(fs::is_symlink(dir.save() + ".corrupt-7"));
    EXPECT_FALSE(fs::exists(dir.outside("nothing-here")));
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
}

// The balance in a save, or none when it cannot be read.
std::optional<int> SavedCoins(const std::string& file) {
    sqlite3* db = nullptr;
    std::optional<int> coins;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'player_sum_coining'", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        coins = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return coins;
}

class TheGamesOwnFile : public testing::TestWithParam<const char*> {};

// The game's own file, with its values, is taken as it is, also with the
// statistics SQLite keeps for itself.
TEST_P(TheGamesOwnFile, IsKept) {
    DataDir dir;
    Exec(dir.save(), std::string(kOurTable) + "; INSERT INTO kv VALUES('player_sum_coining', 12);" + GetParam());
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to"), 0) << r.err;
    EXPECT_FALSE(fs::exists(dir.save() + ".corrupt-1"));
    EXPECT_EQ(SavedCoins(dir.save()), 12);
}

INSTANTIATE_TEST_SUITE_P(Files, TheGamesOwnFile, testing::Values("", "ANALYZE;"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "AfterAnalyze" : "AsTheGameLeavesIt");
                         });

// A saved date past the end of the clock's range (the year 2262) is an
// unreadable value like any other: said once and taken as now.
TEST(ASavedValue, ADateOutOfTheClocksRangeReadsAsNow) {
    DataDir dir;
    Exec(dir.save(), std::string(kOurTable) + "; INSERT INTO kv VALUES('watchVideoTime', '9999-12-31 23:59:59');");
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "saved video time is not a date"), 1) << r.err;
}

// The game's own file as a closed game leaves it: write-ahead mode, 12 coins.
void SeedOurSave(const std::string& file) {
    Exec(file, std::string("PRAGMA journal_mode=WAL; ") + kOurTable +
                   "; INSERT INTO kv VALUES('player_sum_coining', 12);");
}

// Moves the seeded save onto a small disk mounted over the data folder.
bool OnASmallDisk(const DataDir& dir, std::optional<test::SmallDisk>& disk) {
    const std::string kept = dir.outside("kept.sqlite");
    fs::rename(dir.save(), kept);
    disk.emplace(dir.data(), 256);
    if (!disk->mounted()) return false;
    fs::copy_file(kept, dir.save());
    return true;
}

struct Obstacle {
    const char* name;
    // Run after the save is seeded; false when the case cannot be made here.
    bool (*make)(const DataDir& dir, std::optional<test::SmallDisk>& disk);
    bool valuesReadable;
};
void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }

class AnIntactSaveThatCannotBeWritten : public testing::TestWithParam<Obstacle> {};

// Not damage: the game runs on what it could read, says once that progress
// will not be saved, leaves every file as it found it and exits with 1.
TEST_P(AnIntactSaveThatCannotBeWritten, IsReadAndLeftAsItWas) {
    DataDir dir;
    std::optional<test::SmallDisk> disk;
    SeedOurSave(dir.save());
    if (!GetParam().make(dir, disk)) GTEST_SKIP() << "needs a file system of its own (root)";
    const auto before = test::FolderListing(dir.data());
    // A music switch flipped in play: its flush must not reach the disk.
    const std::string input = dir.outside("in.txt");
    std::ofstream(input) << test::Tap(0.3, test::kSettings) + test::Tap(1.0, test::kMusicSwitch);
    auto r = test::RunBaseline(
        {"--headless", "--seconds", "3", "--data-dir", dir.data(), "--input", input, "--verbose"}, 60);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(Count(r.err, "progress will not be saved"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "moved to"), 0) << r.err;
    EXPECT_EQ(Count(r.err, "saved data: " + std::string(GetParam().valuesReadable ? "1" : "0") + " values read"),
              1)
        << r.err;
    EXPECT_EQ(test::FolderListing(dir.data()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, AnIntactSaveThatCannotBeWritten,
    testing::Values(
        Obstacle{"DirectoryForItsLog",
                 [](const DataDir& dir, std::optional<test::SmallDisk>&) {
                     return fs::create_directory(dir.save() + "-wal");
                 },
                 true},
        Obstacle{"DirectoryAtItsPlace",
                 [](const DataDir& dir, std::optional<test::SmallDisk>&) {
                     return fs::remove(dir.save()) && fs::create_directory(dir.save());
                 },
                 false},
        Obstacle{"NamedPipeAtItsPlace",
                 [](const DataDir& dir, std::optional<test::SmallDisk>&) {
                     return fs::remove(dir.save()) && ::mkfifo(dir.save().c_str(), 0600) == 0;
                 },
                 false},
        Obstacle{"FullDisk",
                 [](const DataDir& dir, std::optional<test::SmallDisk>& disk) {
                     if (!OnASmallDisk(dir, disk)) return false;
                     disk->Fill();
                     return true;
                 },
                 true},
        Obstacle{"ReadOnlyDisk",
                 [](const DataDir& dir, std::optional<test::SmallDisk>& disk) {
                     return OnASmallDisk(dir, disk) && disk->MakeReadOnly();
                 },
                 true}),
    [](const testing::TestParamInfo<Obstacle>& info) { return std::string(info.param.name); });

// A fresh start on a full disk makes nothing, not even an empty file that the
// next start would take for a new player's.
TEST(AnIntactSaveThatCannotBeWritten, NoFileIsLeftByAFreshStartOnAFullDisk) {
    DataDir dir;
    test::SmallDisk disk(dir.data(), 64);
    if (!disk.mounted()) GTEST_SKIP() << "needs a file system of its own (root)";
    disk.Fill();
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(Count(r.err, "progress will not be saved"), 1) << r.err;
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.save())));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.save() + "-wal")));
}

// Another program holding the file in rollback mode: nothing can be read or
// written, the run says so and exits 1, and the file is whole afterwards.
TEST(AnIntactSaveThatCannotBeWritten, ALockOfAnotherProgramLeavesTheFileAlone) {
    DataDir dir;
    Exec(dir.save(), std::string(kOurTable) + "; INSERT INTO kv VALUES('player_sum_coining', 12);");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.save().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE kv SET value = 12;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(Count(r.err, "progress will not be saved"), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir.save() + ".corrupt-1"));
    EXPECT_EQ(SavedCoins(dir.save()), 12);
}

// One data folder serves one running game: a second one says so, plays
// without saving and exits 1; the first goes on saving as before.
TEST(TwoGamesOnOneDataDir, TheSecondNeverWritesOverTheFirst) {
    DataDir dir;
    SeedOurSave(dir.save());
    test::BaselineProcess first({"--headless", "--seconds", "100000", "--data-dir", dir.data(), "--verbose"},
                                {"SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(first.WaitForErr("values read", 30));
    const std::string input = dir.outside("in.txt");
    std::ofstream(input) << test::Tap(0.3, test::kSettings) + test::Tap(1.0, test::kMusicSwitch);
    auto second =
        test::RunBaseline({"--headless", "--seconds", "3", "--data-dir", dir.data(), "--input", input}, 60);
    first.Signal(SIGTERM);
    auto r = first.Wait(60);
    EXPECT_EQ(second.status, 1) << second.err;
    EXPECT_EQ(Count(second.err, "in use by another running game"), 1) << second.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(SavedCoins(dir.save()), 12);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dir.save().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int musicKeys = -1;
    sqlite3_exec(
        db, "SELECT count(*) FROM kv WHERE key LIKE '%music%'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &musicKeys, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(musicKeys, 0) << "the second game's setting reached the file";
}

}  // namespace
