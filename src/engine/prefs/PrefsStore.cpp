/*
 * Serves gets and sets from entries_ and collects changed entries in dirty_, which Flush turns
 * into one batch for the writer. A delete leaves an entry with an empty value, so that the flush
 * still sees the key, while reads treat it as absent. Entries stay in the map once made, which
 * keeps the pointers in dirty_ valid. The writer's errors are logged when the store next flushes,
 * waits or is destroyed.
 */
#include "engine/prefs/PrefsStore.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/core/SpareNodes.h"

namespace eng {
namespace {
// The new keys a session may write without allocating, and their length.
constexpr size_t kSpareKeys = 256;
constexpr size_t kSpareKeyLength = 64;
}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
    PrefsDatabase::Contents contents;
    std::unique_ptr<PrefsDatabase> database = PrefsDatabase::Open(path, contents);
    if (!database) return nullptr;
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    // With 40 stored keys, room is 40 + 256 = 296 and the writer is given 592.
    const size_t room = contents.size() + kSpareKeys;
    store->entries_.reserve(room);
    store->dirty_.reserve(room);
    for (auto& [key, value] : contents) store->entries_[std::move(key)].value = std::move(value);
    store->spares_ = MakeSpareNodes<Map>(kSpareKeys, kSpareKeyLength);
    // A flush and the write still pending before it may each hold every key.
    store->writer_ = std::make_unique<PrefsWriter>(std::move(database), 2 * room, kSpareKeyLength);
    return store;
}

// Changes made since the last Flush are not written; only flushed ones are waited for.
PrefsStore::~PrefsStore() {
    if (writer_) {
        writer_->Wait();
        LogWriterErrors();
    }
}

const PrefsValue* PrefsStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefsValue* value = Find(key);
    const auto* i = value ? std::get_if<int64_t>(value) : nullptr;
    // Stored integers are 64-bit: 3000000000 doesn't fit an int and reads as the default instead
    // of being cut.
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(*i);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefsValue* value = Find(key);
    const auto* d = value ? std::get_if<double>(value) : nullptr;
    return d ? static_cast<float>(*d) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefsValue* value = Find(key);
    const auto* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefsStore::Put(std::string_view key, std::optional<PrefsValue> value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (!value) return;
        it = Insert(key);
    } else if (it->second.value == value) {
        // Setting 5 over 5 writes nothing. The type counts too, so the integer 5 over the double
        // 5.0 is a change.
        return;
    }
    it->second.value = std::move(value);
    // The flag keeps an entry from being listed twice: setting 1 and then 2 flushes only the 2.
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(&*it);  // map nodes keep their address across rehashing
    }
}

// Called only for a key not yet in the map. Assigning into a spare node reuses its string's room,
// so a short key needs no allocation.
PrefsStore::Map::iterator PrefsStore::Insert(std::string_view key) {
    if (spares_.empty()) return entries_.emplace(std::string(key), Entry{}).first;
    Map::node_type node = std::move(spares_.back());
    spares_.pop_back();
    node.key().assign(key);
    node.mapped() = Entry{};
    return entries_.insert(std::move(node)).position;
}

void PrefsStore::SetInt(std::string_view key, int value) { Put(key, PrefsValue(int64_t{value})); }
// Widening a float to double loses nothing, so GetFloat gives back the same number.
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, PrefsValue(double{value})); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, PrefsValue(std::string(value))); }
void PrefsStore::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

void PrefsStore::DeleteAll() {
    // These keys are in the map already, so Put inserts nothing while the loop runs.
    for (auto& entry : entries_) Put(entry.first, std::nullopt);
}

void PrefsStore::Flush() {
    LogWriterErrors();
    if (dirty_.empty()) return;
    PrefsChanges changes = writer_->MakeChanges(dirty_.size(), [this](size_t i) {
        return std::pair<std::string_view, const std::optional<PrefsValue>&>(dirty_[i]->first, dirty_[i]->second.value);
    });
    // Cleared at the hand-over, so that a later set lists the entry again for the next flush.
    for (auto* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    writer_->Submit(std::move(changes));
}

bool PrefsStore::WaitForWrites() {
    bool written = writer_->Wait();
    LogWriterErrors();
    return written;
}

void PrefsStore::LogWriterErrors() {
    for (const std::string& error : writer_->TakeErrors())
        Log::Error("saved data not written, will retry at the next save: " + error);
}

const std::string& PrefsStore::path() const { return writer_->database().path(); }
bool PrefsStore::persistent() const { return writer_->database().persistent(); }

}  // namespace eng
