/*
 * Lets web addresses through, rewrites store addresses by a table of prefixes and gives an empty
 * string for the rest.
 */
#include "engine/host/BrowserAddress.h"

#include <algorithm>
#include <array>
#include <utility>

namespace eng {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool Printable(std::string_view address) {
    // Accepts 0x21 to 0x7e; bytes from 0x80 up fail whether char is signed or not.
    return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The store's pages that the phone's addresses name, and where they live on its web site.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kStorePages{{
    {"market://details?", "apps/details?"},
    {"market://search?", "search?"},
    {"market://dev?", "apps/dev?"},
}};

}  // namespace

std::string BrowserAddress::For(std::string_view address) {
    if (!Printable(address)) return "";
    if (StartsWith(address, "https://") || StartsWith(address, "http://")) return std::string(address);
    // Only the prefix is swapped: a store search with q=tennis ends in search?q=tennis.
    for (const auto& [phone, web] : kStorePages)
        if (StartsWith(address, phone))
            return std::string(kStoreWebSite).append(web).append(address.substr(phone.size()));
    return "";
}

}  // namespace eng
