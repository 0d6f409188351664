/*
 * Takes a non-blocking exclusive flock on the folder's descriptor and holds it by keeping that
 * descriptor open until destruction.
 */
#include "engine/prefs/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

DirectoryLock::DirectoryLock(const std::string& dir) {
    fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // errno is read before close, which may overwrite it.
    if (errno == EWOULDBLOCK) state_ = State::TakenByAnother;
    ::close(fd_);
    fd_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
