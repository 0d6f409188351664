#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefsValue.h"

namespace eng {

class PrefsWriter;

// A key-value store kept whole in memory. Gets and sets touch memory only;
// Flush hands the keys changed since the last flush to the file, written in
// one transaction off the frame thread. Room for a few hundred new keys is
// made at open, so the first write of a key during play, and a flush of
// number values, allocate nothing (but for a key or a text longer than the
// room kept). A value stored with another type
// than the one asked for reads as the caller's default.
class PrefsStore {
public:
    // Reads the whole file at `path` (created when missing; an empty path keeps
    // the data in memory only). A broken file is moved aside and replaced.
    static std::unique_ptr<PrefsStore> Open(const std::string& path);
    ~PrefsStore();  // writes what was flushed, waiting for it
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Flush();
    // Blocks until every flush so far is on disk; false when a write failed.
    bool WaitForWrites();

    const std::string& path() const;
    bool persistent() const;  // false when the data lives in memory only

private:
    struct Entry {
        std::optional<PrefsValue> value;  // empty: deleted, waiting for the flush
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    PrefsStore() = default;
    const PrefsValue* Find(std::string_view key) const;
    void Put(std::string_view key, std::optional<PrefsValue> value);
    // A new entry for `key`, made from a spare one while any is left.
    Map::iterator Insert(std::string_view key);
    void LogWriterErrors();

    Map entries_;
    std::vector<Map::value_type*> dirty_;
    std::vector<Map::node_type> spares_;
    std::unique_ptr<PrefsWriter> writer_;
};

}  // namespace eng
