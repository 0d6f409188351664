#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/AllocationCount.h"

namespace {

eng::Routine Done() { co_return; }

// The first time a process starts a routine of some name is often in play
// (the first stroke, the end of the first match): keeping the new name must
// not reach the heap there.
TEST(RoutineNames, ANameFirstMetInPlayIsKeptWithoutAllocating) {
    auto* c = eng::GameObject::Create("holder")->AddComponent<eng::Component>();
    c->StartRoutine("warm-up", Done());  // the routine pool and the frame's lists
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("a routine first started in play, number " + std::to_string(i));
    test::StartCountingAllocations();
    for (const std::string& name : names) c->StartRoutine(name, Done());
    EXPECT_EQ(test::StopCountingAllocations(), 0);
    eng::World::Instance().RunFrame(1.f / 60.f);
}

}  // namespace
