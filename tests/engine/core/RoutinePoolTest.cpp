#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Where a routine's frame lives, seen through one of its locals.
eng::Routine NoteFrame(const int** where) {
    int local = 0;
    *where = &local;
    co_await eng::NextFrame{};
}

// A routine that has ended gives its frame back, and the next one of the
// same size takes it: starting routines during play does not grow the heap.
TEST(RoutinePool, FramesAreRecycled) {
    auto* c = eng::GameObject::Create("holder")->AddComponent<eng::Component>();
    const int* first = nullptr;
    const int* second = nullptr;
    c->StartRoutine(NoteFrame(&first));
    eng::World::Instance().RunFrame(1.f / 60.f);
    eng::World::Instance().RunFrame(1.f / 60.f);
    ASSERT_EQ(c->runningRoutineCount(), 0);
    c->StartRoutine(NoteFrame(&second));
    EXPECT_EQ(first, second);
}

TEST(RoutinePool, LiveFramesAreDistinct) {
    auto* c = eng::GameObject::Create("holder")->AddComponent<eng::Component>();
    const int* a = nullptr;
    const int* b = nullptr;
    c->StartRoutine(NoteFrame(&a));
    c->StartRoutine(NoteFrame(&b));
    EXPECT_NE(a, b);
}

}  // namespace
