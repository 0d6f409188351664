// One flush of the saved data with every key the game keeps changed: the
// cost from handing the changes over to the transaction being on disk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/data/GameData.h"
#include "game/match/TourScoreRecord.h"

namespace {

using game::GameData;
using game::TourScoreRecord;

// Writes every key the game keeps once, so the file lists them all.
void WriteEveryGameKey() {
    GameData::ResetWorldTourGameData();
    for (int t = 0; t < 14; ++t) TourScoreRecord::saveWorldTourMatchSnapshot(t);
    GameData::saveSound(1);
    GameData::saveMusic(1);
    GameData::saveNumberOfGames(1);
    GameData::saveNumberOfSets(1);
    GameData::saveIsTieBreak(1);
    GameData::saveHasTrainning(true);
    GameData::savePlayingGameNumberGame();
    GameData::saveGirlPlayerCurrentDress(GameData::PLAYER_GIRL_DRESS_DEFAULT_VALUE);
    for (int i = 0; i < 7; ++i) {
        GameData::saveManRacketEquip(i, 1);
        GameData::saveManCapEquip(i, 1);
        GameData::saveManScarfEquip(i, 1);
        GameData::saveManClothesEquip(i, 1);
        GameData::saveGirlRacketEquip(i, 1);
        GameData::saveGirlCapEquip(i, 1);
        GameData::saveGirlScarfEquip(i, 1);
        GameData::saveGirlClothesEquip(i, 1);
    }
    GameData::savePlayerSumCoin(350000);
    // KeysInFile reads the file next through its own connection and would miss rows the writer had
    // not yet committed.
    eng::Prefs::Store().WaitForWrites();
}

// Returns an empty list if the file can't be opened or the query can't be prepared. The cleanup
// runs on those paths too: SQLite accepts a null statement or handle, and a failed open can still
// leave a handle to close.
std::vector<std::string> KeysInFile(const std::string& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM kv", -1, &stmt, nullptr) == SQLITE_OK) {
        // The text pointer lasts only until the next step, so each key is copied into a string.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return keys;
}

// A fresh saved-data file in a temporary folder, opened, with every game key
// written once; closed and removed when the benchmark is done.
class GameDataFile {
public:
    GameDataFile() : dir_((std::filesystem::temp_directory_path() / "baseline-bench-XXXXXX").string()) {
        // mkdtemp overwrites the six X's in place, so dir_ holds the real folder name afterwards.
        if (!mkdtemp(dir_.data())) {
            // An empty dir_ marks the failure: ok() reports it, and the destructor then leaves
            // alone a store this object never opened.
            dir_.clear();
            return;
        }
        const std::string file = dir_ + "/saved.sqlite";
        eng::Prefs::Open(file);
        WriteEveryGameKey();
        keys_ = KeysInFile(file);
    }
    ~GameDataFile() {
        if (dir_.empty()) return;
        // The store is closed before its folder is deleted from under it.
        eng::Prefs::Close();
        std::error_code ec;
        // The error_code form reports failure without throwing, as an exception leaving a
        // destructor would end the process.
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would close the store and delete the folder a second time.
    GameDataFile(const GameDataFile&) = delete;
    GameDataFile& operator=(const GameDataFile&) = delete;

    bool ok() const { return !dir_.empty(); }
    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::string dir_;
    std::vector<std::string> keys_;
};

void BM_FlushAllGameDataKeys(benchmark::State& state) {
    GameDataFile data;
    if (!data.ok()) {
        state.SkipWithError("no temp dir");
        return;
    }
    eng::PrefsStore& store = eng::Prefs::Store();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // The rising round gives every key a value unlike the previous iteration's, so the flush
        // has changes to write. Setting them is kept out of the timing.
        for (const std::string& key : data.keys()) store.SetInt(key, round);
        state.ResumeTiming();
        store.Flush();
        // Flush only hands the changes over; waiting here brings the write itself into the
        // measured time.
        store.WaitForWrites();
    }
    state.counters["keys"] = static_cast<double>(data.keys().size());
}
// Real time is used because the writer's work would not show in this thread's CPU time.
BENCHMARK(BM_FlushAllGameDataKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the frame thread pays: handing the changes to the writer.
void BM_HandOverAllGameDataKeys(benchmark::State& state) {
    GameDataFile data;
    if (!data.ok()) {
        state.SkipWithError("no temp dir");
        return;
    }
    eng::PrefsStore& store = eng::Prefs::Store();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Drains the previous iteration's writes while the clock is paused, so the timed Flush
        // doesn't start behind a backlog.
        store.WaitForWrites();
        ++round;
        for (const std::string& key : data.keys()) store.SetInt(key, round);
        state.ResumeTiming();
        store.Flush();
    }
}
BENCHMARK(BM_HandOverAllGameDataKeys)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
