#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValue.h"

namespace eng {

// Writes the store file on its own thread, so a flush never blocks the frame.
// Changes handed over before a write starts are merged into that write: the
// file always holds the state of one complete flush.
class PrefsWriter {
public:
    // Keeps `spareChanges` change nodes with room for a key of `keyLength`
    // characters, reused from one write to the next.
    PrefsWriter(std::unique_ptr<PrefsDatabase> database, size_t spareChanges, size_t keyLength);
    ~PrefsWriter();  // writes what is pending, then stops
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // The changes for Submit, one for each of the `count` keys and values
    // that `change(i)` gives, made from spare nodes while any are left (all
    // taken under one lock).
    template <typename Change>
    PrefsChanges MakeChanges(size_t count, Change change) {
        PrefsChanges changes;
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < count; ++i) {
            const auto& [key, value] = change(i);
            changes.insert(MakeChange(key, value));
        }
        return changes;
    }
    void Submit(PrefsChanges changes);
    // Blocks until everything submitted has been written or has failed; false
    // when changes are still unwritten (they are retried with the next submit).
    bool Wait();
    // Errors met on the writer thread since the last call, for the caller to log.
    std::vector<std::string> TakeErrors();

    const PrefsDatabase& database() const { return *database_; }

private:
    void Run();
    // One change, made from a spare node while any is left; with mutex_ held.
    PrefsChanges::node_type MakeChange(std::string_view key, const std::optional<PrefsValue>& value);
    void Recycle(PrefsChanges::node_type node);  // with mutex_ held

    std::unique_ptr<PrefsDatabase> database_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    PrefsChanges pending_;
    std::vector<PrefsChanges::node_type> spares_;  // never grown past its first size
    std::vector<std::string> errors_;
    bool writing_ = false;
    bool retryWaiting_ = false;  // the last write failed; wait for a new submit
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
