#pragma once
#include <filesystem>

namespace eng {

// Where the running program's file lives, so files that ship with it are
// found relative to it, in the build tree and in an installed prefix alike.
class ExecutablePath {
public:
    // The folder of the running executable; the current folder when unknown.
    static std::filesystem::path Directory();
};

}  // namespace eng
