/*
 * Inspects and moves a database file and its three side files as one group, judging a link itself
 * and not its target. MoveAside finds a number free for the whole group and renames without
 * overwriting; SetAsideAnOrphanLog uses it for a log whose data is missing. Existing and
 * RemoveCreated work as a pair: the first records which names are there, and the second deletes
 * regular files that have appeared since. The refusal checks return true to refuse and put the
 * reason in `error`.
 */
#include "engine/prefs/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Renames without ever replacing what is at `to`; false with errno EEXIST
// when the name is taken.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two errors mean the flag is unsupported; any other is a real failure, left in errno
    // for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: look first.
    if (StoreFiles::Present(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// The file and its side files, in that order.
std::vector<std::string> FileAndSides(const std::string& file) {
    std::vector<std::string> names{file};
    for (const char* suffix : kSideSuffixes) names.push_back(file + suffix);
    return names;
}

}  // namespace

bool StoreFiles::Present(const std::string& file) {
    std::error_code ec;
    // With an error code passed, a lookup that fails reads as absent instead of throwing.
    return fs::exists(fs::symlink_status(file, ec));
}

bool StoreFiles::MoveAside(const std::string& file, std::string& aside) {
    constexpr int kMaxAsideNumber = 1'000'000;
    const bool filePresent = Present(file);
    for (int n = 1;; ++n) {
        if (n > kMaxAsideNumber) return false;
        aside = file + ".corrupt-" + std::to_string(n);
        const std::vector<std::string> names = FileAndSides(aside);
        // One taken name rules out the number: if only "x.corrupt-1-wal" exists, "x" goes to
        // "x.corrupt-2".
        if (std::any_of(names.begin(), names.end(), &StoreFiles::Present)) continue;
        if (!filePresent || RenameNoReplace(file, aside)) break;
        // The name was taken after the check above, so the next number is tried. Other errors
        // would only repeat, so they end the search with errno still set.
        if (errno != EEXIST && errno != ENOTEMPTY) return false;
    }
    for (const char* suffix : kSideSuffixes) {
        const std::string side = file + suffix;
        if (Present(side) && !RenameNoReplace(side, aside + suffix))
            Log::Warning("saved data's " + side + " could not be moved aside (" + std::strerror(errno) +
                         "); left in place");
    }
    return true;
}

std::vector<bool> StoreFiles::Existing(const std::string& file) {
    std::vector<bool> present;
    for (const std::string& name : FileAndSides(file)) present.push_back(Present(name));
    return present;
}

void StoreFiles::RemoveCreated(const std::string& file, const std::vector<bool>& before) {
    const std::vector<std::string> names = FileAndSides(file);
    for (size_t i = 0; i < names.size(); ++i) {
        std::error_code ec;
        // `before` must come from Existing for the same file, since both follow the order of
        // FileAndSides. Links and directories are left alone even when new.
        if (!before[i] && fs::is_regular_file(fs::symlink_status(names[i], ec))) fs::remove(names[i], ec);
    }
}

void StoreFiles::SetAsideAnOrphanLog(const std::string& file) {
    struct stat st {};
    // Missing and zero-length both count as no data. A link or a directory does not, so the log
    // beside it stays.
    const bool empty = ::lstat(file.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0);
    std::string aside;
    if (!empty || !Present(file + "-wal")) return;
    if (MoveAside(file, aside))
        Log::Warning("saved data's " + file + "-wal was found without its file; moved to " + aside + "-wal");
    else
        Log::Warning("saved data's " + file + "-wal was found without its file and could not be moved aside");
}

bool StoreFiles::IsLink(const std::string& file, std::string& error) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) error = "a link to another place";
    else if (S_ISREG(st.st_mode) && st.st_nlink > 1) error = "a hard link, shared with another name";
    else return false;
    return true;
}

bool StoreFiles::IsInTheWay(const std::string& file, std::string& error) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return false;
    error = S_ISDIR(st.st_mode) ? "a directory is in the way" : "something that is not a file is in the way";
    return true;
}

bool StoreFiles::IsForeignFile(const std::string& file, std::string& error) {
    // The length is given because the header's 16th byte is a zero, where a plain literal would
    // end.
    constexpr std::string_view kHeader("SQLite format 3\0", 16);
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    char start[16] = {};
    // O_NOFOLLOW makes the open fail if a link has replaced the file since lstat.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const ssize_t n = ::read(fd, start, sizeof start);
    ::close(fd);
    // A short file fails the length test: 10 bytes of anything count as foreign, while an empty
    // file has already passed above.
    if (n == static_cast<ssize_t>(sizeof start) && std::string_view(start, sizeof start) == kHeader) return false;
    error = "not a database";
    return true;
}

}  // namespace eng
