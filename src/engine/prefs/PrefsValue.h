#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// One stored value: an integer, a float or a text, as SQLite keeps them.
using PrefsValue = std::variant<int64_t, double, std::string>;

// Keys changed since the last write, with their new values; an empty optional
// means the key was deleted.
using PrefsChanges = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

}  // namespace eng
