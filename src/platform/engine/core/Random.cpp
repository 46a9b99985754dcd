/*
 * Draws random numbers from four 64-bit state words that NextU64 advances. The integer and float
 * draws go through it, so a draw in one place shifts the sequence that later callers of the same
 * source see.
 */
#include "platform/engine/core/Random.h"

#include <random>

namespace Platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances seed at each step, so even seed 0 gives four different words and never the
    // all-zero state, which the generator could not leave.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int64_t RandomSource::Range64(int64_t min, int64_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Unsigned subtraction gives the right span even where max - min would overflow int64_t.
    const uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(min);
    // Rejection keeps the draw uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    // With span 10 the limit is 18446744073709551610, a multiple of 10; the six values from there
    // up are drawn again.
    do x = NextU64();
    while (x >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + x % span);
}

int RandomSource::Range(int min, int maxExclusive) { return static_cast<int>(Range64(min, maxExclusive)); }

double RandomSource::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float RandomSource::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

RandomSource& Random::Source() {
    static RandomSource source{std::random_device{}()};
    return source;
}

}  // namespace Platform
