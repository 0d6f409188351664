/*
 * Checks output paths before a run and writes the screenshot after it. The checks leave an
 * existing file's contents alone and keep an output from landing on the saved data.
 */
#include "app/OutputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/render/Screenshot.h"

namespace app {

bool CheckOutputFile(const std::string& path, std::string& error) {
    struct stat before {};
    // lstat looks at a link itself, so a link to nothing counts as existing and is not unlinked
    // below.
    const bool existed = ::lstat(path.c_str(), &before) == 0;
    // Non-blocking, so that a named pipe with no reader cannot hang the start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ENXIO ? "a named pipe with no reader" : std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return true;
}

bool IsSavedDataFile(const std::string& path, const std::string& save) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Resolves a path whose last parts do not exist yet, a case that equivalent cannot compare.
    const fs::path output = fs::weakly_canonical(path, ec);
    // The empty suffix stands for the save itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string name = save + suffix;
        std::error_code sameEc, nameEc;
        if (fs::equivalent(path, name, sameEc)) return true;  // a hard link or another path to it
        if (!ec && output == fs::weakly_canonical(name, nameEc)) return true;
    }
    return false;
}

bool SaveScreenshot(const std::string& path) {
    if (eng::Screenshot::Capture(path)) return true;
    std::fprintf(stderr, "baseline: cannot write screenshot %s\n", path.c_str());
    return false;
}

}  // namespace app
