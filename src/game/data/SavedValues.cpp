/*
 * Reads and writes single values and whole lists in the preference store, and replaces numbers
 * outside a given range with a default.
 */
#include "game/data/SavedValues.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

int SavedValues::ReadInt(std::string_view key, int defaultValue) {
    return eng::Prefs::Store().GetInt(key, defaultValue);
}

float SavedValues::ReadFloat(std::string_view key, float defaultValue) {
    return eng::Prefs::Store().GetFloat(key, defaultValue);
}

void SavedValues::WriteInt(std::string_view key, int value) { eng::Prefs::Store().SetInt(key, value); }

void SavedValues::WriteFloat(std::string_view key, float value) { eng::Prefs::Store().SetFloat(key, value); }

// The default itself is not range checked, and it is not written back, so a bad saved value is
// logged again at each read until a save replaces it.
int SavedValues::ReadInRange(std::string_view key, int defaultValue, int min, int max) {
    int value = ReadInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    eng::Log::Warning("saved value " + std::string(key) + " = " + std::to_string(value) + " is outside [" +
                      std::to_string(min) + ", " + std::to_string(max) + "]; using " + std::to_string(defaultValue));
    return defaultValue;
}

// Keys and defaults must be at least as long as the mirror. Each default is read before its entry
// is set, so both spans may be the same list.
void SavedValues::ReadList(const KeyList& keys, std::span<int> mirror, std::span<const int> defaults) {
    for (size_t i = 0; i < mirror.size(); ++i) mirror[i] = ReadInt(keys[static_cast<int>(i)], defaults[i]);
}

void SavedValues::WriteList(const KeyList& keys, std::span<const int> values) {
    for (size_t i = 0; i < values.size(); ++i) WriteInt(keys[static_cast<int>(i)], values[i]);
}

void SavedValues::Flush() { eng::Prefs::Store().Flush(); }
bool SavedValues::KeepsProgress() { return eng::Prefs::keepsProgress(); }

}  // namespace game
