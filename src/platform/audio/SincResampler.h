#pragma once
// Converts a whole mono recording from one sample rate to another with a windowed-sinc filter
// (Blackman window, 16 zero crossings each side, cut-off at the lower rate's Nyquist). For
// sound loaded once, such as a file that stands in for a microphone; not a streaming resampler.

#include <vector>

namespace Platform::Audio {

class SincResampler {
public:
    static std::vector<float> Resample(const std::vector<float>& in, int inRate, int outRate);
};

}  // namespace Platform::Audio
