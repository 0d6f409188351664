#pragma once
#include <sys/types.h>

#include <string>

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

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace test
