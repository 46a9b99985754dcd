/*
 * Runs WebRtcFilter on synthetic signals and measures what it removes, keeps or amplifies. Most
 * signal tests go through Feed, which registers a loudspeaker frame, writes the microphone frame
 * and drains the output, so both streams advance in step. Echo derives the microphone signal from
 * the loudspeaker signal, which gives the canceller a known path to learn. Levels are taken over
 * the last seconds of a run, after the filter has had time to adapt. The remaining tests check
 * accepted formats, settings and how the queue of played frames fills.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include <speex/speex_echo.h>

#include "EchoProbe.h"
#include "SignalTools.h"
#include "audio_processing/ResampleFilter.h"
#include "audio_processing/WebRtcFilter.h"

namespace AudioProcessing {
namespace {

using namespace Testing;

constexpr int Rate = 16000;
constexpr int N = 320;  // one 20 ms frame
constexpr size_t EchoDelay = 400;  // 25 ms: one queued frame (20 ms) plus 5 ms within the filter

// Copies n samples from at on. The range is not checked, so at + n must not exceed the size of s.
std::vector<int16_t> Slice(const std::vector<int16_t>& s, size_t at, size_t n) {
    return {s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + n)};
}

// Feeds the filter frame by frame as a call would: the frame for the loudspeaker, then the
// microphone frame, then whatever comes out.
std::vector<int16_t> Feed(EchoCancelFilter& filter, const std::vector<int16_t>& far, const std::vector<int16_t>& mic) {
    std::vector<int16_t> out, frame(N);
    // A last part shorter than a frame is skipped, and far must be at least as long as the whole
    // frames of mic.
    for (size_t at = 0; at + N <= mic.size(); at += N) {
        filter.RegisterFramePlayed(Bytes(Slice(far, at, N)));
        filter.Write(Bytes(Slice(mic, at, N)));
        // Starting with true makes sure Read is tried once per written frame. A failed Read ends
        // the loop without adding samples.
        bool more = true;
        while (more && filter.Read(AsWritableBytes(frame), more)) out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// The loudspeaker's echo at the microphone: delayed, smoothed, at -6 dB.
std::vector<int16_t> Echo(const std::vector<int16_t>& far) {
    std::vector<int16_t> echo(far.size());
    // Starting at 402 keeps the unsigned index i - EchoDelay - 2 from wrapping below zero: the
    // first echo sample uses far[2], far[1] and far[0]. Everything before it stays silent. The
    // weights add up to 1, so the factor 0.5 alone sets the level.
    for (size_t i = EchoDelay + 2; i < far.size(); ++i)
        echo[i] = Clip(0.5 * (0.6 * far[i - EchoDelay] + 0.3 * far[i - EchoDelay - 1] + 0.1 * far[i - EchoDelay - 2]));
    return echo;
}

std::vector<int16_t> Mix(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    std::vector<int16_t> out(a.size());
    // The sum is formed in double and then clipped, so 30000 + 10000 becomes 32767 instead of
    // wrapping. b must be at least as long as a.
    for (size_t i = 0; i < a.size(); ++i) out[i] = Clip(static_cast<double>(a[i]) + b[i]);
    return out;
}

// Returns a view into s, so the vector must outlive it and hold at least that many seconds.
std::span<const int16_t> LastSeconds(const std::vector<int16_t>& s, size_t seconds) {
    return std::span<const int16_t>(s).last(seconds * Rate);
}

// Energy is already a squared quantity, hence 10 * log10 here where Db uses 20 for amplitudes. A
// result of 10 means a tenth of the energy is left.
double ErleDb(const std::vector<int16_t>& mic, const std::vector<int16_t>& out) {
    return 10 * std::log10(Energy(LastSeconds(mic, 3)) / Energy(LastSeconds(out, 3)));
}

int Peak(std::span<const int16_t> s) {
    int peak = 0;
    // Widening to int first lets -32768 count as 32768, which int16_t cannot hold.
    for (int16_t v : s) peak = std::max(peak, std::abs(int{v}));
    return peak;
}

// 40 ms latency: two queued frames, so each recorded frame meets the frame played 20 ms before it.
WebRtcFilter Filter(bool aec, bool ns, bool agc) {
    return WebRtcFilter(40, 48, AudioFormat::Default(), AudioFormat::Default(), aec, ns, agc);
}

TEST(WebRtcFilter, AcceptsTheFrontEndsFormatsOnly) {
    struct Case {
        AudioFormat format;
        bool accepted;
    };
    // 44100 Hz is refused although 10 ms of it are a whole 441 samples, so the rate itself has to
    // be one of the accepted ones.
    const Case cases[] = {
        {AudioFormat(8000, 20, 1, 16), true},   {AudioFormat(16000, 20, 1, 16), true},
        {AudioFormat(32000, 20, 1, 16), true},  {AudioFormat(48000, 20, 1, 16), true},
        {AudioFormat(16000, 10, 1, 16), true},  {AudioFormat(16000, 20, 2, 16), true},
        {AudioFormat(44100, 20, 1, 16), false}, {AudioFormat(11025, 20, 1, 16), false},
        {AudioFormat(16000, 30, 1, 16), false},  // 484 samples: not whole 10 ms blocks
        {AudioFormat(16000, 20, 3, 16), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.SamplesPerSecond() << " Hz, " << c.format.MillisecondsPerFrame()
                                        << " ms, " << c.format.Channels() << " ch");
        if (c.accepted) {
            EXPECT_NO_THROW(WebRtcFilter(100, 48, c.format, c.format, true, true, true));
        } else {
            EXPECT_THROW(WebRtcFilter(100, 48, c.format, c.format, true, true, true), std::invalid_argument);
        }
    }
}

TEST(WebRtcFilter, MapsTheFilterLengthOntoTheCancellersFilters) {
    // 48 and 49 ms sit on either side of the switch to the extended filter. FilterLength is in
    // samples: 48 ms at 16 samples per millisecond are 768.
    const struct {
        int ms, rate;
        bool extended;
    } cases[] = {{48, 16000, false}, {4, 16000, false}, {49, 16000, true}, {100, 8000, true}, {48, 32000, false}};
    for (const auto& c : cases) {
        const AudioFormat f(c.rate, 20, 1, 16);
        const WebRtcFilter filter(100, c.ms, f, f, true, false, false);
        EXPECT_EQ(filter.UsesExtendedFilter(), c.extended) << c.ms << " ms at " << c.rate;
        EXPECT_EQ(filter.FilterLength(), c.ms * (c.rate / 1000));
    }
    const WebRtcFilter f = Filter(true, false, true);
    EXPECT_TRUE(f.AecEnabled());
    EXPECT_FALSE(f.DenoiseEnabled());
    EXPECT_TRUE(f.AgcEnabled());
    EXPECT_EQ(f.CaptureLevel(), WebRtcFilter::VirtualMicLevel);
}

// 100 ms of latency are five 20 ms frames. The first four recorded frames find the queue still
// filling and pass through unchanged, and from the fifth on the filter reports cancelling even
// with all three features off.
TEST(WebRtcFilter, WithEverythingOffOnlyCancellingFramesAreHighPassFiltered) {
    WebRtcFilter filter(100, 48, AudioFormat::Default(), AudioFormat::Default(), false, false, false);
    const auto offset = TaggedFrame(N, 4000);  // a DC offset, which the high-pass filter removes
    std::vector<int16_t> out(N);
    bool more = false;
    for (int k = 0; k < 4; ++k) {
        filter.RegisterFramePlayed(Bytes(TaggedFrame(N, 0)));
        filter.Write(Bytes(offset));
        ASSERT_TRUE(filter.Read(AsWritableBytes(out), more));
        EXPECT_EQ(out, offset) << "filling frame " << k;
    }
    double lastMean = 4000;
    for (int k = 0; k < 20; ++k) {
        filter.RegisterFramePlayed(Bytes(TaggedFrame(N, 0)));
        filter.Write(Bytes(offset));
        ASSERT_TRUE(filter.Read(AsWritableBytes(out), more));
        ASSERT_TRUE(filter.IsCancelling());
        double sum = 0;
        for (int16_t v : out) sum += v;
        // Overwritten on each pass, because the high-pass filter needs some frames to settle and
        // only the final mean is checked.
        lastMean = sum / N;
    }
    EXPECT_LT(std::abs(lastMean), 100.0);
}

TEST(WebRtcFilter, ConvertsPlayedAudioOfAnotherRateBeforeQueueing) {
    WebRtcFilter filter(40, 48, AudioFormat::Default(), AudioFormat(48000, 20, 1, 16), true, false, false);
    // PlayedResampler exposes a more general type. The cast gives null if another kind of filter
    // was installed, and the assertion then stops the test before it is used.
    const auto* resampler = dynamic_cast<const ResampleFilter*>(&filter.PlayedResampler());
    ASSERT_NE(resampler, nullptr);
    EXPECT_EQ(resampler->InputSamplesPerSecond(), 48000);
    EXPECT_EQ(resampler->OutputSamplesPerSecond(), 16000);
    const auto far48 = Noise(3, 48000, 8000);
    // The echo of the 48 kHz signal as the recorded side hears it: every third sample.
    std::vector<int16_t> far16(16000);
    // Matches whole-number decimation in ResampleFilter, where factor 3 picks input 3 * i, so the
    // echo is built from the samples the canceller gets as its reference.
    for (size_t i = 0; i < far16.size(); ++i) far16[i] = far48[3 * i];
    const auto mic = Echo(far16);
    std::vector<int16_t> out, frame(N);
    for (size_t k = 0; k < 50; ++k) {
        // A 20 ms frame at 48000 Hz has 3 * N = 960 samples, against 320 on the recorded side.
        filter.RegisterFramePlayed(Bytes(Slice(far48, 3 * N * k, 3 * N)));
        EXPECT_GE(filter.QueuedFrames(), 1);
        filter.Write(Bytes(Slice(mic, N * k, N)));
        bool more = false;
        ASSERT_TRUE(filter.Read(AsWritableBytes(frame), more));
        out.insert(out.end(), frame.begin(), frame.end());
    }
    EXPECT_TRUE(filter.IsCancelling());
    // Looks at the last 4000 samples only. A quarter of the energy is a drop of about 6 dB.
    EXPECT_LT(Energy(std::span<const int16_t>(out).last(Rate / 4)), Energy(std::span<const int16_t>(mic).last(Rate / 4)) / 4);
}

TEST(WebRtcFilter, CancelsTheEchoOfNoise) {
    const auto far = Noise(7, 8 * Rate, 8000);
    const auto echo = Echo(far);
    WebRtcFilter filter = Filter(true, false, false);
    // The microphone carries nothing but echo, so any energy left in the output is echo that was
    // missed.
    const double erle = ErleDb(echo, Feed(filter, far, echo));
    RecordProperty("erle_db", std::to_string(erle));
    EXPECT_GE(erle, 10.0);

    // The same signals through speexdsp's canceller: a baseline that says the echo is cancellable.
    SpeexEchoState* speex = speex_echo_state_init(N, 2048);
    // The rate has to be set because speexdsp starts out at 8000 Hz. Its filter of 2048 samples
    // spans 128 ms, well beyond the 25 ms echo delay.
    int rate = Rate;
    speex_echo_ctl(speex, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    std::vector<int16_t> out(echo.size());
    for (size_t at = 0; at + N <= echo.size(); at += N)
        speex_echo_cancellation(speex, echo.data() + at, far.data() + at, out.data() + at);
    speex_echo_state_destroy(speex);
    const double baseline = ErleDb(echo, out);
    RecordProperty("speex_erle_db", std::to_string(baseline));
    EXPECT_GE(baseline, 10.0);
}

TEST(WebRtcFilter, KeepsANearEndToneOnceTheEchoIsGone) {
    // Five seconds of far-end noise to converge on, then the far end falls silent and the near end speaks.
    const size_t total = 8 * Rate, quiet = 5 * Rate;
    auto far = Noise(7, total, 8000);
    std::fill(far.begin() + static_cast<long>(quiet), far.end(), 0);
    const auto tone = Tone(1000, Rate, total, 3000);
    std::vector<int16_t> near(total);
    std::copy(tone.begin() + static_cast<long>(quiet), tone.end(), near.begin() + static_cast<long>(quiet));
    WebRtcFilter filter = Filter(true, false, false);
    const auto out = Feed(filter, far, Mix(Echo(far), near));
    // Level looks at 1000 Hz alone, so leftover noise hardly counts. Using two of the three
    // near-end seconds skips the change-over.
    const double change = Db(Level(LastSeconds(out, 2), 1000, Rate) / Level(LastSeconds(near, 2), 1000, Rate));
    RecordProperty("near_end_change_db", std::to_string(change));
    EXPECT_LT(std::abs(change), 3.0);
}

TEST(WebRtcFilter, SuppressesStationaryNoise) {
    const auto noise = Noise(11, 6 * Rate, 600);
    WebRtcFilter filter = Filter(false, true, false);
    // The far end is silence, so the drop comes from noise suppression and not from echo
    // cancelling, which is off.
    const auto out = Feed(filter, std::vector<int16_t>(noise.size()), noise);
    const double change = Db(Rms(LastSeconds(out, 3)) / Rms(LastSeconds(noise, 3)));
    RecordProperty("noise_change_db", std::to_string(change));
    EXPECT_LE(change, -3.0);
}

TEST(WebRtcFilter, GainControlRaisesAQuietToneWithoutClipping) {
    const size_t total = 6 * Rate;
    const std::vector<int16_t> silence(total);
    const auto quiet = Tone(500, Rate, total, 300);
    WebRtcFilter filter = Filter(false, false, true);
    const auto out = Feed(filter, silence, quiet);
    const double gain = Db(Rms(LastSeconds(out, 3)) / Rms(LastSeconds(quiet, 3)));
    RecordProperty("quiet_gain_db", std::to_string(gain));
    EXPECT_GE(gain, 2.0);
    // Checks the whole output, including the start while the gain is still adapting.
    EXPECT_LT(Peak(out), 32767);

    // A tone near full scale is held below it by the limiter.
    const auto loud = Tone(500, Rate, total, 30000);
    WebRtcFilter limited = Filter(false, false, true);
    // The vector from Feed lives until the full expression ends, so the span stays valid while
    // Peak runs.
    EXPECT_LT(Peak(LastSeconds(Feed(limited, silence, loud), 3)), 30000);
}

}  // namespace
}  // namespace AudioProcessing
