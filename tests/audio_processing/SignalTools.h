#pragma once
// Synthetic signals and measures for the audio tests: tones, seeded noise, levels and a
// frequency estimate.

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace AudioProcessing::Testing {

inline int16_t Clip(double v) { return static_cast<int16_t>(std::lround(std::fmax(-32768.0, std::fmin(32767.0, v)))); }

inline std::vector<int16_t> Tone(double hz, int rate, size_t samples, double amplitude, double phase = 0) {
    std::vector<int16_t> out(samples);
    for (size_t i = 0; i < samples; ++i)
        out[i] = Clip(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate + phase));
    return out;
}

// White noise from a fixed linear congruential generator, uniform in [-amplitude, amplitude].
inline std::vector<int16_t> Noise(uint32_t seed, size_t samples, double amplitude) {
    std::vector<int16_t> out(samples);
    uint32_t x = seed;
    for (auto& s : out) {
        x = x * 1664525u + 1013904223u;
        s = Clip(amplitude * (static_cast<double>(x >> 8) / static_cast<double>(1u << 23) - 1.0));
    }
    return out;
}

inline double Energy(std::span<const int16_t> s) {
    double e = 0;
    for (int16_t v : s) e += static_cast<double>(v) * v;
    return e;
}

inline double Rms(std::span<const int16_t> s) { return std::sqrt(Energy(s) / static_cast<double>(s.size())); }

inline double Db(double ratio) { return 20 * std::log10(ratio); }

// Amplitude of the component at `hz` (Goertzel's single-bin DFT over the whole span).
inline double Level(std::span<const int16_t> s, double hz, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int16_t v : s) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::fmax(power, 0.0)) / static_cast<double>(s.size());
}

// The frequency of the strongest component between `lo` and `hi`: a coarse scan in `step`s over the
// first tenth of a second, then a fine one in tenths of a step over the whole span.
inline double PeakFrequency(std::span<const int16_t> s, int rate, double lo, double hi, double step = 10) {
    const auto coarse = s.first(std::min(s.size(), static_cast<size_t>(rate / 10)));
    double best = lo, bestLevel = -1;
    for (double f = lo; f <= hi; f += step) {
        const double l = Level(coarse, f, rate);
        if (l > bestLevel) bestLevel = l, best = f;
    }
    const double centre = best;
    bestLevel = -1;
    for (double f = centre - step; f <= centre + step; f += step / 10) {
        const double l = Level(s, f, rate);
        if (l > bestLevel) bestLevel = l, best = f;
    }
    return best;
}

}  // namespace AudioProcessing::Testing
