#pragma once
#include <map>
#include <string>

namespace test {

// Every name under a folder with what it holds ("" for anything but a
// regular file): two listings are equal when nothing in it was made, moved,
// changed or deleted.
std::map<std::string, std::string> FolderListing(const std::string& dir);

}  // namespace test
