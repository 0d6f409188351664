#pragma once
#include <string>
#include <string_view>

namespace eng {

// The address a desktop browser opens for one the game asks the host to open:
// a web address as it is, and the phone's app-store address ("market://")
// turned into the same page on the store's web site. "" for anything else (a
// file, a program, an address with spaces or control characters), which could
// do harm if the address were ever built from bad data.
class BrowserAddress {
public:
    static constexpr std::string_view kStoreWebSite = "https://play.google.com/store/";

    static std::string For(std::string_view address);
};

}  // namespace eng
