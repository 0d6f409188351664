#pragma once
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace eng {

// The process's one saved-data store. It opens on first use at
// DefaultPath() (memory only while Application::dataDir is empty, as in
// tests), or wherever Open points it.
class Prefs {
public:
    static PrefsStore& Store();
    // Closes the current store (writing what was flushed) and opens `path`.
    static void Open(const std::string& path);
    // Writes what was flushed and closes; the next use opens again.
    static void Close();
    // Opens a store in memory because the host found no writable place for
    // the file: keepsProgress() is false until the next Open.
    static void OpenWithoutAFile();
    // False when saved data was meant for a file but lives in memory this
    // run: nothing the player does will be kept after it.
    static bool keepsProgress();
    static std::string DefaultPath();  // "<dataDir>/saved_data.sqlite", or "" without a data dir

    static void ResetStatics();
};

}  // namespace eng
