/*
 * Mounts a size-limited tmpfs over a directory, can fill it or turn it read-only, and unmounts it
 * on destruction.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <vector>

namespace test {

SmallDisk::SmallDisk(const std::string& dir, long kilobytes)
    : dir_(dir), options_("size=" + std::to_string(kilobytes) + "k") {
    mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // A lazy unmount succeeds even while files there are still open.
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const std::string filler = dir_ + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(512, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes use up whatever space was too small for a whole 512-byte block.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

bool SmallDisk::MakeReadOnly() {
    return ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   options_.c_str()) == 0;
}

}  // namespace test
