#include <gtest/gtest.h>

#include <soxr.h>

#include <limits>

#include "SignalTools.h"
#include "audio_processing/ResampleFilter.h"
#include "audio_processing/SampleBytes.h"

namespace AudioProcessing {
namespace {

using namespace Testing;

// The resampler's block mapping is unfiltered, so it is held against a filtering reference by the
// properties a listener hears: the tone's pitch, its level, and how far the waveform strays.
struct Direction {
    int inRate, outRate;
    double hz;
    double snrFloorDb;  // measured against soxr after alignment, with a few dB of margin
};

std::vector<int16_t> Ours(const Direction& d, const std::vector<int16_t>& in) {
    ResampleFilter filter(AudioFormat(d.inRate, 20, 1, 16), AudioFormat(d.outRate, 20, 1, 16));
    const size_t block = static_cast<size_t>(d.inRate / 50);
    std::vector<int16_t> out, frame(static_cast<size_t>(d.outRate / 50));
    for (size_t at = 0; at + block <= in.size(); at += block) {
        filter.Write(AsBytes(std::span<const int16_t>(in).subspan(at, block)));
        bool more = true;
        while (more && filter.Read(AsWritableBytes(frame), more)) out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

std::vector<int16_t> Reference(const Direction& d, const std::vector<int16_t>& in) {
    std::vector<int16_t> out(in.size() * static_cast<size_t>(d.outRate) / static_cast<size_t>(d.inRate) + 16);
    size_t done = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_error_t error = soxr_oneshot(d.inRate, d.outRate, 1, in.data(), in.size(), nullptr, out.data(),
                                            out.size(), &done, &io, &quality, nullptr);
    EXPECT_EQ(error, nullptr) << error;
    out.resize(done);
    return out;
}

// The SNR of `ours` against `ref` at the best whole-sample lag, over the middle of the signal.
double AlignedSnrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& ours, int rate) {
    const long margin = rate / 10, n = static_cast<long>(std::min(ref.size(), ours.size())) - 2 * margin;
    double best = -std::numeric_limits<double>::infinity();
    for (long lag = -20; lag <= 20; ++lag) {
        double signal = 0, error = 0;
        for (long i = margin; i < margin + n; ++i) {
            const double r = ref[static_cast<size_t>(i)], o = ours[static_cast<size_t>(i + lag)];
            signal += r * r;
            error += (r - o) * (r - o);
        }
        best = std::max(best, 10 * std::log10(signal / error));
    }
    return best;
}

TEST(ResampleFilterReference, ToneKeepsPitchLevelAndShapeAgainstSoxr) {
    const Direction directions[] = {
        {8000, 16000, 440, 16},   // upsampling interpolates a third of the way off: measured 19.6 dB
        {16000, 8000, 440, 60},   // whole-number decimation picks exact samples: measured 82 dB
        {48000, 16000, 440, 60},  // measured 82 dB
        {44100, 16000, 440, 25},  // picks the sample before each position: measured 28.9 dB
    };
    for (const Direction& d : directions) {
        SCOPED_TRACE(testing::Message() << d.inRate << " -> " << d.outRate);
        const auto in = Tone(d.hz, d.inRate, static_cast<size_t>(d.inRate) * 2, 10000);
        const auto ours = Ours(d, in), ref = Reference(d, in);
        ASSERT_GE(ours.size(), static_cast<size_t>(d.outRate) * 2 - static_cast<size_t>(d.outRate / 50));
        const auto mid = [&](const std::vector<int16_t>& s) {
            return std::span<const int16_t>(s).subspan(static_cast<size_t>(d.outRate / 10), static_cast<size_t>(d.outRate));
        };
        const double pitch = PeakFrequency(mid(ours), d.outRate, 100, d.outRate / 2.0 - 100);
        const double level = Db(Rms(mid(ours)) / Rms(mid(ref)));
        const double snr = AlignedSnrDb(ref, ours, d.outRate);
        RecordProperty("snr_db_" + std::to_string(d.inRate) + "_" + std::to_string(d.outRate), std::to_string(snr));
        EXPECT_NEAR(PeakFrequency(mid(ref), d.outRate, 100, d.outRate / 2.0 - 100), d.hz, 1.0);
        EXPECT_NEAR(pitch, d.hz, 1.0);
        EXPECT_LT(std::abs(level), 1.0);
        EXPECT_GE(snr, d.snrFloorDb);
    }
}

}  // namespace
}  // namespace AudioProcessing
