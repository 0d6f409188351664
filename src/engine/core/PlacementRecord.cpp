/*
 * Copies the local placement of a transform and its ancestors into a chain, and later walks the
 * same path upwards comparing each link with the live values.
 */
#include "engine/core/PlacementRecord.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
// Bit for bit, so that what is kept is exactly what working it out again would give.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const Transform* ParentOf(const Transform& t) {
    const GameObject* parent = t.gameObject().parent();
    return parent ? &parent->transform : nullptr;
}
}  // namespace

bool PlacementRecord::Holds(const Transform& t) const {
    const Transform* at = &t;
    for (const Link& link : chain_) {
        // The pointer test comes first: if the live chain is now shorter, `at` is null here and
        // must not be read.
        if (at != link.transform || !Same(at->localPosition, link.position) ||
            !Same(at->localRotation, link.rotation) || !Same(at->localScale, link.scale))
            return false;
        at = ParentOf(*at);
    }
    // A non-null `at` means the old root has since gained a parent. An empty chain, never taken or
    // forgotten, never holds.
    return !chain_.empty() && at == nullptr;
}

void PlacementRecord::Take(const Transform& t) {
    chain_.clear();
    for (const Transform* at = &t; at; at = ParentOf(*at))
        chain_.push_back(Link{at, at->localPosition, at->localRotation, at->localScale});
}

}  // namespace eng
