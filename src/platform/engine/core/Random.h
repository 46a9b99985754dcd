#pragma once
// The engine's random source. Everything that involves chance draws from Random, so a test seeds it
// and gets the same run every time. The generator is our own fixed algorithm (xoshiro256**), so a
// seed means the same numbers with every compiler and library.

#include <cstdint>

namespace Platform {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    int64_t Range64(int64_t min, int64_t maxExclusive);
    // [min, max] inclusive, as the engine's float range was.
    float Range(float min, float max);
    // [0, 1]
    float Value();
    double NextDouble();  // [0, 1)

private:
    uint64_t s_[4];
};

class Random {
public:
    // The shared source; seeded from the system at start, re-seeded by tests.
    static RandomSource& Source();
    static void Seed(uint64_t seed) { Source().Seed(seed); }
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
};

}  // namespace Platform
