/*
 * Creates the directory if it is missing, then checks what the path leads to.
 */
#include "app/DataDirectory.h"

#include <filesystem>
#include <system_error>

namespace app {

bool PrepareDataDirectory(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Also false when the path cannot be examined; create_directories then supplies the reason.
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    if (!fs::is_directory(dir, ec)) {
        error = "not a directory";
        return false;
    }
    return true;
}

}  // namespace app
