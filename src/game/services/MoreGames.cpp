/*
 * Turns a catalogue text into parallel lists of titles, package ids and descriptions, and serves
 * them by index to the promotional and list pages. Opening a game goes from ClickUrl through a
 * check of its package id to the host, and then a preference flag records it. Those flags later
 * decide whether ShowLocalAd still shows its page. Awake must run before the lists are read, since
 * it fills them and claims the single instance.
 */
#include "game/services/MoreGames.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "game/services/VeltoSdk.h"
#include "game/services/VeltoSdkSettings.h"

namespace game {
namespace {

const bool kRegistered = eng::RegisterStaticReset(&MoreGames::ResetStatics);

std::string FlagKey(int idx) { return "url_" + std::to_string(idx); }

void SetShown(eng::GameObject* page, bool shown) {
    if (page) page->SetActiveRecursively(shown);
}

// Addresses are built from catalogue text and host answers: only plain package ids pass.
bool IsPackageId(std::string_view id) {
    // An empty id fails, which is also how an index with no catalogue entry ends up opening
    // nothing.
    if (id.empty() || id.size() > 128) return false;
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    for (char ch : id)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '_') return false;
    return true;
}

// Returns whether the address was handed to the host; it does not tell whether the player saw the
// page.
bool OpenStorePage(std::string_view package) {
    if (!IsPackageId(package)) {
        eng::Log::Warning("not a store package id; no page opened");
        return false;
    }
    eng::Host::Current().OpenUrl(std::string(MoreGames::pre_url) + std::string(package));
    return true;
}

// An index outside the list, negative ones included, gives an empty string or a null pointer, so
// the getters below accept any index.
template <class T>
T Entry(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? list[static_cast<size_t>(idx)] : T();
}

}  // namespace

MoreGames* MoreGames::_instance = nullptr;
int MoreGames::count = 0;

void MoreGames::ResetStatics() {
    _instance = nullptr;
    count = 0;
}

// Splits on newlines first, keeping empty pieces, then sorts the pieces by position.
// "A\ncom.a.b\nC\n" gives four pieces: a title, a package id, a description and an empty last one
// that is skipped.
MoreGames::Catalogue MoreGames::Parse(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    Catalogue c;
    // An empty text yields one empty piece and returns an empty catalogue without logging an
    // error; one or two lines with text log one error each.
    if (lines.size() <= 2) {
        for (std::string_view line : lines)
            if (!line.empty()) eng::Log::Error("contents has error.");
        return c;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Skipping a blank line does not shift the lines after it, because their kind comes from
        // i, not from how many were kept.
        if (line.empty()) continue;
        switch (i % 3) {
            case 0: c.titles.emplace_back(line); break;
            case 1:
                if (line.find("com.") != std::string_view::npos) c.urls.emplace_back(line);
                break;
            default: c.descriptions.emplace_back(line); break;
        }
    }
    return c;
}

MoreGames* MoreGames::Instance() {
    // Searches the world when no instance is registered yet, so callers may get null and must test
    // for it.
    if (!_instance) _instance = eng::World::Instance().FindComponent<MoreGames>();
    return _instance;
}

void MoreGames::Awake() {
    Catalogue c = Parse(gameInfo);
    moregame_titles = std::move(c.titles);
    moregame_url = std::move(c.urls);
    moregame_des = std::move(c.descriptions);
    count = static_cast<int>(moregame_titles.size());
    // A second copy destroys its whole game object, with everything built under it, and the first
    // one stays registered.
    if (_instance && _instance != this) {
        eng::Destroy(&gameObject());
        return;
    }
    _instance = this;
    eng::World::Instance().DontDestroyOnLoad(&gameObject());
}

void MoreGames::Start() {
    // Keeps a copy that lost in Awake from taking over the instance or touching its pages.
    if (_instance && _instance != this) return;
    _instance = this;
    SetShown(moreGameObj, false);
    SetShown(quitGameObj, false);
    SetShown(popAdObj, false);
}

void MoreGames::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the live instance.
    if (_instance == this) _instance = nullptr;
}

void MoreGames::RateCurApp() {
    OpenStorePage(eng::Host::Current().PackageName());
}

void MoreGames::ClickUrl(int idx) {
    const std::string package = Entry(moregame_url, idx);
    if (!OpenStorePage(package)) return;
    // Stores idx + 1 so that game 0 leaves a value above zero, which is what WasOpened tests: game
    // 0 stores 1 and game 2 stores 3. A negative idx never gets here, because its empty package id
    // has already failed.
    if (idx < kFlaggedGames) eng::Prefs::Store().SetInt(FlagKey(idx), idx + 1);
}

bool MoreGames::WasOpened(int idx) { return eng::Prefs::Store().GetInt(FlagKey(idx), 0) > 0; }

bool MoreGames::AllPromotionsOpened() {
    for (int i = 0; i < kFlaggedGames; ++i)
        if (!WasOpened(i)) return false;
    return true;
}

std::string MoreGames::GetMoreGameTitle(int idx) const { return Entry(moregame_titles, idx); }
std::string MoreGames::GetMoreGameDes(int idx) const { return Entry(moregame_des, idx); }
std::shared_ptr<eng::Texture> MoreGames::GetNormalIconTexture(int idx) const { return Entry(icon_sprite, idx); }
std::shared_ptr<eng::Texture> MoreGames::GetBannerTexture(int idx) const { return Entry(big_sprite, idx); }

void MoreGames::ShowLocalAd() {
    // Once the three flagged games have been opened this does nothing at all, and leaves the other
    // pages as they are.
    if (AllPromotionsOpened()) return;
    SetShown(popAdObj, true);
    SetShown(moreGameObj, false);
    SetShown(quitGameObj, false);
}

void MoreGames::OpenMoreGames() {
    // Without a list page to show, the store page opens and the promotional page stays as it was.
    if (!moreGameObj) {
        VeltoSdk::OpenMoreGame();
        return;
    }
    SetShown(popAdObj, false);
    SetShown(moreGameObj, true);
}

void MoreGames::CloseMoreGames() { SetShown(moreGameObj, false); }
void MoreGames::OpenMoreGamesFromQuit() { VeltoSdk::OpenMoreGame(); }
void MoreGames::OpenQuitGame() { VeltoSdk::OpenMoreGame(); }
void MoreGames::CloseQuitGame() { SetShown(quitGameObj, false); }
void MoreGames::ClosePopAd() { SetShown(popAdObj, false); }
void MoreGames::CloseApp() { eng::Host::Current().Quit(); }
void MoreGames::RateApp() { RateCurApp(); }
void MoreGames::DownloadForFree() { eng::Log::Info("download for free!"); }
void MoreGames::DownGame() { eng::Log::Info("download game!"); }

}  // namespace game
