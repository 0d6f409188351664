/*
 * Holds the one store behind a function-local static and opens it on demand, at the default path
 * or else in memory. A separate flag, cleared by each Open, records that the host had no place for
 * a file.
 */
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"

namespace eng {
namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

bool g_noPlaceForTheFile = false;

}  // namespace

static const bool kRegistered = RegisterStaticReset(&Prefs::ResetStatics);

PrefsStore& Prefs::Store() {
    auto& store = Current();
    if (!store) store = PrefsStore::Open(DefaultPath());
    if (!store) store = PrefsStore::Open("");  // an in-memory SQLite always opens
    return *store;
}

void Prefs::Open(const std::string& path) {
    // Closing first frees the folder lock; a new store on the same folder would otherwise find it
    // taken and fall back to memory.
    Close();
    g_noPlaceForTheFile = false;
    Current() = PrefsStore::Open(path);
}

void Prefs::OpenWithoutAFile() {
    Open("");
    // Set last, as Open clears it.
    g_noPlaceForTheFile = true;
}

bool Prefs::keepsProgress() {
    const PrefsStore* store = Current().get();
    const bool fileLost = store && !store->path().empty() && !store->persistent();
    return !g_noPlaceForTheFile && !fileLost;
}

void Prefs::Close() { Current().reset(); }

std::string Prefs::DefaultPath() {
    if (Application::dataDir.empty()) return "";
    return (std::filesystem::path(Application::dataDir) / "saved_data.sqlite").string();
}

void Prefs::ResetStatics() {
    Close();
    g_noPlaceForTheFile = false;
}

}  // namespace eng
