#pragma once
#include <string>

namespace test {

// A small memory file system mounted at `dir` for one test, so that a full
// or read-only disk can be met without touching the machine's own. Mounting
// needs root: mounted() is false where it cannot be done, and the test skips.
class SmallDisk {
public:
    SmallDisk(const std::string& dir, long kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a filler file until no byte more fits.
    void Fill();
    bool MakeReadOnly();

private:
    std::string dir_;
    std::string options_;
    bool mounted_ = false;
};

}  // namespace test
