/*
 * Walks a folder tree into a sorted map from path to bytes, so two snapshots compare with ==.
 */
#include "support/FolderListing.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

std::map<std::string, std::string> FolderListing(const std::string& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code ec;
    // An error ends the walk without throwing, so a missing folder gives an empty map.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::stringstream bytes;
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) bytes << std::ifstream(it->path(), std::ios::binary).rdbuf();
        files[it->path().string()] = bytes.str();
    }
    return files;
}

}  // namespace test
