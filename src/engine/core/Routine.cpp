#include "engine/core/Routine.h"

#include <array>
#include <new>

namespace eng {
namespace {

// Free blocks by size class (multiples of kGrain bytes), each block holding
// the next free one of its class. Larger frames go to the heap directly. The
// pool lives as long as the process: a game (or a test) that starts over
// keeps the blocks it has, so its routines do not reach the heap again.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};
// The small classes, where the game's routines fall, start with some blocks
// each, so a match's busiest moment finds them ready.
constexpr std::size_t kPrefilledClasses = 8;
constexpr int kPrefilledBlocks = 16;

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists = [] {
        std::array<FreeBlock*, kClasses> made{};
        for (std::size_t c = 1; c <= kPrefilledClasses; ++c)
            for (int i = 0; i < kPrefilledBlocks; ++i) made[c] = new (::operator new(c * kGrain)) FreeBlock{made[c]};
        return made;
    }();
    return lists;
}
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = FreeLists()[c];
    if (!head) return ::operator new(c * kGrain);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    FreeBlock*& head = FreeLists()[c];
    head = new (frame) FreeBlock{head};
}

bool Routine::ChildAwaiter::await_ready() { return RunFirstStep(child); }

bool Routine::RunFirstStep(Handle h) {
    h.resume();
    return h.done();
}

bool Routine::Step(Handle h, double scaledDelta, double unscaledDelta) {
    auto& p = h.promise();
    if (p.child) {
        if (!Step(p.child, scaledDelta, unscaledDelta)) return false;
        p.child.destroy();
        p.child = {};
        h.resume();
        return h.done();
    }
    bool ready = false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Scaled:
            p.remaining -= scaledDelta;
            ready = p.remaining <= 1e-9;
            break;
        case WaitKind::Unscaled:
            p.remaining -= unscaledDelta;
            ready = p.remaining <= 1e-9;
            break;
        case WaitKind::Until: ready = p.until(); break;
    }
    if (!ready) return false;
    p.wait = WaitKind::None;
    p.until = nullptr;
    h.resume();
    return h.done();
}

}  // namespace eng
