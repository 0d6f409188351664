#pragma once
#include <string>
#include <vector>

namespace eng {

// `count` whole nodes of `Map` (a map or set keyed by string), each with room
// for a key of `keyLength` characters, made now so that later inserts can
// reuse them instead of allocating. Made as entries of a scratch map and taken
// out again at once; no real key starts with a zero byte.
template <typename Map>
std::vector<typename Map::node_type> MakeSpareNodes(size_t count, size_t keyLength) {
    std::vector<typename Map::node_type> nodes;
    nodes.reserve(count);
    Map scratch;
    for (size_t i = 0; i < count; ++i) {
        std::string placeholder(keyLength, '\0');
        placeholder += std::to_string(i);
        if constexpr (requires { typename Map::mapped_type; })
            nodes.push_back(scratch.extract(scratch.try_emplace(std::move(placeholder)).first));
        else
            nodes.push_back(scratch.extract(scratch.emplace(std::move(placeholder)).first));
    }
    return nodes;
}

}  // namespace eng
