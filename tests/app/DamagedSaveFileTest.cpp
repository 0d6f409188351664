#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunBaseline.h"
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

// A link is never written through: the file it points at stays as it was.
TEST(DamagedSaveFile, ALinkIsSetAsideAndItsTargetLeftAlone) {
    DataDir dir;
    const std::string target = dir.outside("elsewhere.sqlite");
    Exec(target, std::string(kOurTable) + "; INSERT INTO kv VALUES('player_sum_coining', 12);");
    const std::string before = Bytes(target);
    fs::create_symlink(target, dir.save());
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to"), 1) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.save() + ".corrupt-1"));
    EXPECT_FALSE(fs::is_symlink(dir.save()));
    EXPECT_EQ(Schema(dir.save()), kOurSchema);
    EXPECT_EQ(Bytes(target), before);
    EXPECT_FALSE(fs::exists(target + "-wal"));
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

// The game's own file, with its values, is taken as it is.
TEST(DamagedSaveFile, TheGamesOwnFileIsKept) {
    DataDir dir;
    Exec(dir.save(), std::string(kOurTable) + "; INSERT INTO kv VALUES('player_sum_coining', 12);");
    auto r = test::RunBaseline({"--headless", "--frames", "30", "--data-dir", dir.data()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "moved to"), 0) << r.err;
    EXPECT_FALSE(fs::exists(dir.save() + ".corrupt-1"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.save().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'player_sum_coining'", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 12);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

}  // namespace
