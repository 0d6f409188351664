#pragma once
// Counts the heap allocations made through operator new while counting is on.
// Include it in one file of a test binary only: it replaces that binary's
// operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
inline std::atomic<bool> gCountingAllocations{false};
inline std::atomic<int> gAllocations{0};

inline void StartCountingAllocations() {
    gAllocations = 0;
    gCountingAllocations = true;
}

inline int StopCountingAllocations() {  // the allocations since the start
    gCountingAllocations = false;
    return gAllocations;
}
}  // namespace test

// Every plain form of new and delete goes through malloc and free, counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (test::gCountingAllocations) ++test::gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
    if (void* p = operator new(size, std::nothrow)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
// GCC cannot see that these pair with the operator new above once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
