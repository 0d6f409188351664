/*
 * Fills the list page's fixed slots from the MoreGames catalogue once, in Start, and turns taps
 * into store pages. A tap carries no index of its own: ClickIconURL reads it from the entry's
 * object name, so names and slot order must agree. Closing goes through MoreGames, which owns the
 * reference to the page.
 */
#include "game/services/UISdkMoreGame.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/MoreGames.h"

namespace game {
namespace {

// Null when the child or its component is missing; Start then leaves that part out and fills the
// rest.
template <class T>
T* ChildPart(eng::GameObject& entry, std::string_view name) {
    eng::GameObject* child = entry.FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

int UISdkMoreGame::EntryIndex(std::string_view entryName) {
    constexpr size_t kPrefix = 4;
    if (entryName.size() <= kPrefix) return -1;
    const std::string_view digits = entryName.substr(kPrefix);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill the rest of the name. "Item12" gives 12, while "Item3x" stops early,
    // "Item-1" is negative and a number too large for int reports an error, so those three give
    // -1.
    return error == std::errc() && end == digits.data() + digits.size() && index >= 0 ? index : -1;
}

void UISdkMoreGame::Start() {
    // Scheduled as the page always has been; the list has nothing to refresh.
    InvokeRepeating("UpdateBanner", 2.f, 2.f, [] {});
    InvokeRepeating("CheckDot", 0.f, 0.5f, [] {});
    MoreGames* more = MoreGames::Instance();
    for (int idx = 0; idx < static_cast<int>(allIconObj.size()); ++idx) {
        eng::GameObject* entry = allIconObj[static_cast<size_t>(idx)];
        if (!entry) continue;
        // Slots past the catalogue are hidden: with three titles and five slots, slots 3 and 4 go
        // off. Without a MoreGames instance they are all hidden.
        if (!more || idx >= MoreGames::count) {
            entry->SetActive(false);
            continue;
        }
        if (auto* icon = ChildPart<eng::UiImage>(*entry, "Icon")) icon->texture = more->GetNormalIconTexture(idx);
        if (auto* title = ChildPart<eng::UiText>(*entry, "Title")) title->text = more->GetMoreGameTitle(idx);
        if (auto* des = ChildPart<eng::UiText>(*entry, "Des")) des->text = more->GetMoreGameDes(idx);
    }
}

void UISdkMoreGame::ClickIconURL(const eng::GameObject& entry) {
    const int idx = EntryIndex(entry.name);
    MoreGames* more = MoreGames::Instance();
    // A name without a number is ignored; a number past the catalogue is left to ClickUrl, which
    // opens nothing for it.
    if (idx < 0 || !more) return;
    more->DownloadForFree();
    more->ClickUrl(idx);
}

void UISdkMoreGame::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnBtnCloseClick();
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* more = MoreGames::Instance()) more->CloseMoreGames();
}

}  // namespace game
