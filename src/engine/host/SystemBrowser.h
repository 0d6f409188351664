#pragma once
#include <string>

namespace eng {

// The desktop's own way to open a web address: xdg-open, found on the PATH,
// which hands it to the user's browser. False, with the reason, when there is
// no such program or it could not be started.
class SystemBrowser {
public:
    static bool Open(const std::string& address, std::string& error);
};

}  // namespace eng
