/*
 * Follows Linux's /proc/self/exe link to find the program's folder, with error codes so that a
 * failed lookup does not throw.
 */
#include "engine/core/ExecutablePath.h"

#include <system_error>

namespace eng {

std::filesystem::path ExecutablePath::Directory() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return std::filesystem::current_path(error);
    return self.parent_path();
}

}  // namespace eng
