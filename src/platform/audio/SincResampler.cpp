/*
 * Computes each output sample as a weighted sum of the input samples around the same moment,
 * counting anything beyond either end as silence.
 */
#include "platform/audio/SincResampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Audio {

std::vector<float> SincResampler::Resample(const std::vector<float>& in, int inRate, int outRate) {
    if (inRate <= 0 || outRate <= 0 || in.empty()) return {};
    if (inRate == outRate) return in;
    const double ratio = static_cast<double>(inRate) / outRate;   // input samples per output sample
    // Going down in rate lowers the cut-off and widens the kernel to match: 48000 to 24000 gives
    // fc = 0.5 and radius 32. Going up keeps 1 and 16.
    const double fc = std::min(1.0, static_cast<double>(outRate) / inRate);
    const int radius = static_cast<int>(std::ceil(16.0 / fc));
    const size_t outCount = static_cast<size_t>(static_cast<double>(in.size()) / ratio);
    const auto n = static_cast<long>(in.size());
    std::vector<float> out(outCount);
    for (size_t j = 0; j < outCount; ++j) {
        const double t = static_cast<double>(j) * ratio;
        const long centre = static_cast<long>(std::floor(t));
        double sum = 0;
        for (long i = std::max(0L, centre - radius + 1); i <= std::min(n - 1, centre + radius); ++i) {
            const double x = t - static_cast<double>(i);
            const double u = x / radius;
            if (u <= -1 || u >= 1) continue;
            const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
            const double arg = std::numbers::pi * fc * x;
            // At x = 0 the quotient would be 0/0; its limit is 1. The first output sample already
            // hits this case.
            const double sinc = x == 0 ? 1.0 : std::sin(arg) / arg;
            sum += in[static_cast<size_t>(i)] * fc * sinc * window;
        }
        // The filter can overshoot at steep edges, even when the input stays within range.
        out[j] = static_cast<float>(std::clamp(sum, -1.0, 1.0));
    }
    return out;
}

}  // namespace Platform::Audio
