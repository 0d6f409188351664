#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

// The source of raw random bits behind the shared generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(uint32_t seed) = 0;
    virtual uint32_t Next() = 0;
};

// A tick clock in 100 ns units, used to seed the generator. Tests and seeded
// runs replace it so that every draw is reproducible.
class TickClock {
public:
    using Source = std::function<int64_t()>;
    static int64_t Now();
    static void SetSource(Source source);  // empty restores the system clock
};

// The one shared random generator.
class Random {
public:
    static void InitState(uint32_t seed);
    static void SeedFromClock();  // InitState from the low bits of TickClock::Now()
    static int Range(int minInclusive, int maxExclusive);  // empty range yields its lower bound
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static void SetSource(std::unique_ptr<RandomSource> source);
    static void ResetStatics();
};

}  // namespace eng
