#include "audio_processing/DspHelper.h"

#include <cmath>
#include <limits>

namespace AudioProcessing {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// The variance as (n*q - s^2) / n^2: the numerator is exact and never negative, where q/n - (s/n)^2
// in floating point can come out just below zero. 128 bits hold it for any block that fits in memory.
template <class T>
double StandardDeviation(std::span<const T> values) {
    if (values.empty()) return NotANumber;
    __int128 s = 0, q = 0;
    for (T v : values) {
        s += v;
        q += static_cast<__int128>(int64_t{v} * int64_t{v});
    }
    const auto n = static_cast<__int128>(values.size());
    const __int128 numerator = n * q - s * s;
    const double nd = static_cast<double>(values.size());
    return std::sqrt(static_cast<double>(numerator) / (nd * nd));
}

}  // namespace

double DspHelper::GetAverage(std::span<const int16_t> samples) {
    if (samples.empty()) return NotANumber;
    int64_t sum = 0;
    for (int16_t v : samples) sum += v < 0 ? -int64_t{v} : int64_t{v};
    return static_cast<double>(sum) / static_cast<double>(samples.size());
}

double DspHelper::GetStandardDeviation(std::span<const int16_t> samples) { return StandardDeviation(samples); }

double DspHelper::GetStandardDeviation(std::span<const int32_t> values) { return StandardDeviation(values); }

double DspHelper::GetRootMeanSquare(std::span<const int16_t> samples) {
    if (samples.empty()) return NotANumber;
    int64_t q = 0;
    for (int16_t v : samples) q += int64_t{v} * v;
    return std::sqrt(static_cast<double>(q) / static_cast<double>(samples.size()));
}

}  // namespace AudioProcessing
