#pragma once
#include <span>
#include <string_view>

#include "game/data/KeyList.h"

namespace game {

// The game's reads and writes of single saved values and of saved lists, on
// the process's store. Writes reach the file only at the next flush.
class SavedValues {
public:
    static int ReadInt(std::string_view key, int defaultValue);
    static float ReadFloat(std::string_view key, float defaultValue);
    static void WriteInt(std::string_view key, int value);
    static void WriteFloat(std::string_view key, float value);

    // A stored value used later as an index: one in [min, max] is returned;
    // anything else is logged and gives the default.
    static int ReadInRange(std::string_view key, int defaultValue, int min, int max);

    // Every entry of `mirror` := its stored value, or its entry in `defaults`.
    static void ReadList(const KeyList& keys, std::span<int> mirror, std::span<const int> defaults);
    static void WriteList(const KeyList& keys, std::span<const int> values);

    // Writes everything since the last flush to the file, in one transaction.
    static void Flush();
    // False when there is no file to write this run (no writable place for it).
    static bool KeepsProgress();

    SavedValues() = delete;
};

}  // namespace game
