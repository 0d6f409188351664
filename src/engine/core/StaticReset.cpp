/*
 * Collects reset functions during static initialisation and later runs them in the order they were
 * registered.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace eng {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

bool RegisterStaticReset(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void ResetAllStatics() {
    for (auto reset : Resets()) reset();
}

}  // namespace eng
