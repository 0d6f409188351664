#include "app/OutputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/Screenshot.h"

namespace app {

bool CheckOutputFile(const std::string& path, std::string& error) {
    struct stat before {};
    const bool existed = ::lstat(path.c_str(), &before) == 0;
    // Non-blocking, so that a named pipe with no reader cannot hang the start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return true;
}

bool SaveScreenshot(const std::string& path) {
    if (eng::Screenshot::Capture(path)) return true;
    std::fprintf(stderr, "baseline: cannot write screenshot %s\n", path.c_str());
    return false;
}

}  // namespace app
