#pragma once
#include <string>

namespace eng {

// An exclusive hold on a folder, kept while the object lives, so that two
// running games never write the same saved data. The hold is the kernel's
// (flock), so it goes with the process however that ends, and it needs no
// file of its own.
class DirectoryLock {
public:
    enum class State { Held, TakenByAnother, Unavailable };

    explicit DirectoryLock(const std::string& dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Unavailable: the folder could not be opened or locked (a file system
    // without locks); nobody else can be told apart then.
    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace eng
