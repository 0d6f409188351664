/*
 * Draws numbers from one replaceable generator that the whole process shares, and seeds it on
 * request from a tick clock that can be replaced too. Each draw advances the shared sequence, so
 * the same seed gives the same results only if the draws come in the same order.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <chrono>

#include "engine/core/StaticReset.h"

namespace eng {
namespace {

// xorshift128, seeded through a Mersenne-style mixing of the 32-bit seed.
class XorShift128 final : public RandomSource {
public:
    XorShift128() { Seed(0); }
    void Seed(uint32_t seed) override {
        x_ = seed;
        // The added 1 keeps the state from being all zeros, which xorshift could never leave: seed
        // 0 gives x_ = 0 but y_ = 1.
        y_ = x_ * 1812433253u + 1u;
        z_ = y_ * 1812433253u + 1u;
        w_ = z_ * 1812433253u + 1u;
    }
    uint32_t Next() override {
        uint32_t t = x_ ^ (x_ << 11);
        x_ = y_;
        y_ = z_;
        z_ = w_;
        w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
        return w_;
    }

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
std::unique_ptr<RandomSource>& Source() {
    static std::unique_ptr<RandomSource> source = std::make_unique<XorShift128>();
    return source;
}
TickClock::Source& ClockSource() {
    static TickClock::Source source;
    return source;
}
int64_t& LastTick() {
    static int64_t last = 0;
    return last;
}
const bool kRegistered = RegisterStaticReset(&Random::ResetStatics);

}  // namespace

int64_t TickClock::Now() {
    // A replacement source is returned as it is, without the strictly rising guarantee given
    // below.
    if (ClockSource()) return ClockSource()();
    using namespace std::chrono;
    const int64_t now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    // Two reads within one tick (100 ns) still give two different seeds.
    LastTick() = std::max(now, LastTick() + 1);
    return LastTick();
}

void TickClock::SetSource(Source source) { ClockSource() = std::move(source); }

void Random::InitState(uint32_t seed) { Source()->Seed(seed); }

void Random::SeedFromClock() { InitState(static_cast<uint32_t>(TickClock::Now())); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before drawing, so an empty range does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits keeps wide ranges from overflowing int. For Range(-2, 3) the span is
    // 5, and a raw draw of 7 gives -2 + 7 % 5 = 0.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Source()->Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 23 bits fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(Source()->Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    Source() = source ? std::move(source) : std::make_unique<XorShift128>();
}

void Random::ResetStatics() {
    Source() = std::make_unique<XorShift128>();
    ClockSource() = nullptr;
    LastTick() = 0;
}

}  // namespace eng
