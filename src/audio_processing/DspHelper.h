#pragma once
// DspHelper: stateless measures over a block of samples. Sums and squares are exact integers;
// only the last steps are floating point, so a standard deviation is never NaN for a non-empty
// block. An empty block gives NaN from every measure (nothing over nothing).

#include <cstdint>
#include <span>

namespace AudioProcessing {

class DspHelper {
public:
    // Mean of the absolute sample values (|-32768| counts as 32768).
    static double GetAverage(std::span<const int16_t> samples);
    // Population standard deviation: sqrt(q/n - (s/n)^2) with s the sum and q the sum of squares.
    static double GetStandardDeviation(std::span<const int16_t> samples);
    static double GetStandardDeviation(std::span<const int32_t> values);
    // sqrt(q/n).
    static double GetRootMeanSquare(std::span<const int16_t> samples);
};

}  // namespace AudioProcessing
