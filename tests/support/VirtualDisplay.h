#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

// An X server of its own (Xvfb) for a test that needs a window on a display,
// stopped when the object goes. `name()` is empty when Xvfb is not there or
// did not start.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    // For a game run on this display (test::RunBaseline's env): DISPLAY set,
    // SDL's driver left to SDL, and the leak checker told of the X11 driver's
    // libraries that keep memory to the end.
    std::vector<std::string> Environment() const;

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace test
