/*
 * Collects key changes in one pending map that a background thread writes to the database in
 * batches. Submit fills the map and wakes Run, which swaps it out, writes with the mutex released
 * and puts back what failed; Wait sleeps until that cycle settles. Map nodes circulate: MakeChange
 * takes them from the spares, Submit and Run return them through Recycle. mutex_ guards the map,
 * the spares, the errors and the flags.
 */
#include "engine/prefs/PrefsWriter.h"

#include <utility>

#include "engine/core/SpareNodes.h"

namespace eng {

// thread_ is declared last, so every other member is ready when Run starts.
PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database, size_t spareChanges, size_t keyLength)
    : database_(std::move(database)),
      spares_(MakeSpareNodes<PrefsChanges>(spareChanges, keyLength)),
      thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        retryWaiting_ = false;  // one last attempt for anything left
    }
    wake_.notify_one();
    thread_.join();
}

PrefsChanges::node_type PrefsWriter::MakeChange(std::string_view key, const std::optional<PrefsValue>& value) {
    PrefsChanges::node_type node;
    if (!spares_.empty()) {
        node = std::move(spares_.back());
        spares_.pop_back();
    }
    if (node.empty()) {
        // A node handle cannot be built directly, so a throwaway map makes one.
        PrefsChanges scratch;
        node = scratch.extract(scratch.try_emplace(std::string(key)).first);
    } else {
        node.key().assign(key);
    }
    node.mapped() = value;
    return node;
}

void PrefsWriter::Submit(PrefsChanges changes) {
    if (changes.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            pending_ = std::move(changes);
        } else {
            while (!changes.empty()) {
                auto placed = pending_.insert(changes.extract(changes.begin()));
                if (placed.inserted) continue;
                // insert hands the node back when the key is already pending; the newer value
                // wins, so 3 followed by 5 leaves 5.
                placed.position->second = std::move(placed.node.mapped());
                Recycle(std::move(placed.node));
            }
        }
        retryWaiting_ = false;
    }
    wake_.notify_one();
}

bool PrefsWriter::Wait() {
    std::unique_lock lock(mutex_);
    // A failed write counts as settled; otherwise this would sleep until another Submit.
    idle_.wait(lock, [this] { return !writing_ && (pending_.empty() || retryWaiting_); });
    return pending_.empty();
}

std::vector<std::string> PrefsWriter::TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!pending_.empty() && !retryWaiting_); });
        if (pending_.empty() || retryWaiting_) {
            if (stopping_) return;
            continue;
        }
        PrefsChanges batch = std::exchange(pending_, {});
        writing_ = true;
        lock.unlock();
        std::string error;
        bool written = database_->Write(batch, error);
        lock.lock();
        writing_ = false;
        if (!written) {
            errors_.push_back(std::move(error));
            retryWaiting_ = true;
        }
        // A failed value is kept unless a newer flush has replaced it.
        while (!batch.empty()) {
            auto node = batch.extract(batch.begin());
            if (!written) {
                // insert never overwrites, so a value submitted during the write beats the failed
                // older one.
                auto placed = pending_.insert(std::move(node));
                if (placed.inserted) continue;
                node = std::move(placed.node);
            }
            Recycle(std::move(node));
        }
        idle_.notify_all();
        // When stopping, a failed write ends the thread, so join cannot wait on endless retries.
        if (stopping_ && (pending_.empty() || retryWaiting_)) return;
    }
}

void PrefsWriter::Recycle(PrefsChanges::node_type node) {
    // Staying within capacity means push_back never reallocates; a surplus node is freed here.
    if (spares_.size() < spares_.capacity()) spares_.push_back(std::move(node));
}

}  // namespace eng
