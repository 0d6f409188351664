#include "engine/host/SystemBrowser.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace eng {
namespace {

bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const size_t end = std::min(dirs.find(':'), dirs.size());
        const std::string candidate = std::string(dirs.substr(0, end)) + "/" + std::string(program);
        if (access(candidate.c_str(), X_OK) == 0) return true;
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
    }
    return false;
}

}  // namespace

bool SystemBrowser::Open(const std::string& address, std::string& error) {
    // SDL starts xdg-open without waiting for it and cannot tell when it is
    // missing, so look first.
    if (!OnPath("xdg-open")) {
        error = "no xdg-open on the PATH";
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace eng
