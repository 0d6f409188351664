#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The desktop host's billing service: like a phone's, it remembers every
// purchase it has taken until the game has had its answer, in the saved data
// and on disk at once, so that a purchase taken just before the game closed
// is reported again at the next start. Each purchase gets its own order id,
// by which the game credits it once.
class DesktopPurchases {
public:
    static constexpr std::string_view kUnansweredKey = "desktop_host_unanswered_purchases";
    static constexpr std::string_view kOrdersTakenKey = "desktop_host_orders_taken";

    // Takes a purchase of `productId`: its report, "<product id>;<order id>".
    static std::string Take(std::string_view productId);
    // The game has the report; it is forgotten with the game's next save.
    static void Answered(std::string_view report);
    static std::vector<std::string> Unanswered();
};

}  // namespace eng
