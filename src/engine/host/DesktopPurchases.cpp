/*
 * Keeps unanswered purchase reports as one newline-joined string in Prefs. Taking or answering a
 * purchase reads that string into a list, changes the list and writes it back whole.
 */
#include "engine/host/DesktopPurchases.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"

namespace eng {
namespace {

void Keep(const std::vector<std::string>& reports) {
    std::string joined;
    for (const std::string& report : reports) joined.append(joined.empty() ? "" : "\n").append(report);
    Prefs::Store().SetString(DesktopPurchases::kUnansweredKey, joined);
}

}  // namespace

std::vector<std::string> DesktopPurchases::Unanswered() {
    const std::string saved = Prefs::Store().GetString(kUnansweredKey, "");
    std::vector<std::string> reports;
    size_t start = 0;
    while (start < saved.size()) {
        // The min turns "not found" into the end of the string, so the last report needs no
        // newline after it: "a;desktop-1\nb;desktop-2" gives pieces at 0-11 and 12-23.
        const size_t end = std::min(saved.find('\n', start), saved.size());
        if (end > start) reports.emplace_back(saved, start, end - start);
        start = end + 1;
    }
    return reports;
}

std::string DesktopPurchases::Take(std::string_view productId) {
    PrefsStore& store = Prefs::Store();
    // A missing or negative saved count starts again from 0, so the first order is 1.
    const int order = std::max(store.GetInt(kOrdersTakenKey, 0), 0) + 1;
    store.SetInt(kOrdersTakenKey, order);
    std::string report = std::string(productId) + ";desktop-" + std::to_string(order);
    std::vector<std::string> reports = Unanswered();
    reports.push_back(report);
    Keep(reports);
    // One flush after both writes puts the raised count and the new report on disk before the
    // caller sees the report.
    store.Flush();
    return report;
}

void DesktopPurchases::Answered(std::string_view report) {
    std::vector<std::string> reports = Unanswered();
    const auto it = std::find(reports.begin(), reports.end(), report);
    // An unknown report, or one already answered, leaves the saved text untouched.
    if (it == reports.end()) return;
    reports.erase(it);
    Keep(reports);
}

}  // namespace eng
