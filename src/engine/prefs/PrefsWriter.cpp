#include "engine/prefs/PrefsWriter.h"

#include <utility>

namespace eng {

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database)
    : database_(std::move(database)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        retryWaiting_ = false;  // one last attempt for anything left
    }
    wake_.notify_one();
    thread_.join();
}

void PrefsWriter::Submit(PrefsChanges changes) {
    if (changes.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            pending_ = std::move(changes);
        } else {
            for (auto& [key, value] : changes) pending_.insert_or_assign(key, std::move(value));
        }
        retryWaiting_ = false;
    }
    wake_.notify_one();
}

bool PrefsWriter::Wait() {
    std::unique_lock lock(mutex_);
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
            // Keep the failed values unless a newer flush has replaced them.
            for (auto& [key, value] : batch) pending_.try_emplace(key, std::move(value));
            errors_.push_back(std::move(error));
            retryWaiting_ = true;
        }
        idle_.notify_all();
        if (stopping_ && (pending_.empty() || retryWaiting_)) return;
    }
}

}  // namespace eng
