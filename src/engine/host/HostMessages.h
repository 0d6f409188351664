#pragma once
#include <cstddef>
#include <string_view>

namespace eng {

// The door for the host's messages. Only the fixed list of (object, method)
// names the host protocol has passes; anything else is logged and dropped.
// Arguments are untrusted text and are cut to kMaxArgumentBytes. Post may be
// called from any thread; every message is kept however many wait (each may
// carry a purchase), handed to World::PostMessage on the main loop at the next
// frame start and delivered in that frame, and the warnings about rejected
// ones are logged there too.
class HostMessages {
public:
    static constexpr size_t kMaxArgumentBytes = 512;

    static bool IsAllowed(std::string_view object, std::string_view method);
    // False when the message was dropped.
    static bool Post(std::string_view object, std::string_view method, std::string_view argument = {});
    // Main loop only.
    static void Deliver();
    static void ResetStatics();
};

}  // namespace eng
