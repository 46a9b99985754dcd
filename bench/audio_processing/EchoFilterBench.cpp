// The echo-cancelling filter's cost per 20 ms frame against calling the library's front end
// directly on the same frames with the same settings: the difference is what the filter's framing,
// queue and lock add (goal: at most 10 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <webrtc/modules/interface/module_common_types.h>

#include "audio_processing/SampleBytes.h"
#include "audio_processing/WebRtcFilter.h"

namespace {

constexpr int Rate = 16000, Frame = 320, Block = 160, Seconds = 10;

struct Signals {
    std::vector<int16_t> far, mic;
};

// Far-end noise and its delayed, quieter echo at the microphone with a little noise of its own.
const Signals& Audio() {
    static const Signals s = [] {
        Signals out{std::vector<int16_t>(Rate * Seconds), std::vector<int16_t>(Rate * Seconds)};
        uint32_t x = 7;
        for (auto& v : out.far) {
            x = x * 1664525u + 1013904223u;
            v = static_cast<int16_t>(static_cast<int>(x >> 19) - 4096);
        }
        for (size_t i = 400; i < out.mic.size(); ++i) {
            x = x * 1664525u + 1013904223u;
            out.mic[i] = static_cast<int16_t>(out.far[i - 400] / 2 + static_cast<int>(x >> 26) - 32);
        }
        return out;
    }();
    return s;
}

void Filter(benchmark::State& state) {
    const Signals& a = Audio();
    AudioProcessing::WebRtcFilter filter(40, 48, AudioProcessing::AudioFormat::Default(),
                                         AudioProcessing::AudioFormat::Default(), true, true, true);
    std::vector<int16_t> out(Frame);
    size_t at = 0;
    for (auto _ : state) {
        filter.RegisterFramePlayed(AudioProcessing::AsBytes(std::span<const int16_t>(a.far).subspan(at, Frame)));
        filter.Write(AudioProcessing::AsBytes(std::span<const int16_t>(a.mic).subspan(at, Frame)));
        bool more = false;
        filter.Read(AudioProcessing::AsWritableBytes(out), more);
        benchmark::DoNotOptimize(out.data());
        at = (at + Frame) % a.mic.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cancelling"] = filter.IsCancelling();
}

// The front end configured as the filter configures it, called directly on 10 ms blocks.
class FrontEnd {
public:
    FrontEnd() {
        webrtc::Config config;
        config.Set<webrtc::ExtendedFilter>(new webrtc::ExtendedFilter(false));
        config.Set<webrtc::DelayAgnostic>(new webrtc::DelayAgnostic(false));
        config.Set<webrtc::ExperimentalAgc>(new webrtc::ExperimentalAgc(false));
        config.Set<webrtc::ExperimentalNs>(new webrtc::ExperimentalNs(false));
        apm_.reset(webrtc::AudioProcessing::Create(config));
        apm_->Initialize(Rate, Rate, Rate, webrtc::AudioProcessing::kMono, webrtc::AudioProcessing::kMono,
                         webrtc::AudioProcessing::kMono);
        apm_->high_pass_filter()->Enable(true);
        apm_->echo_cancellation()->set_suppression_level(webrtc::EchoCancellation::kModerateSuppression);
        apm_->echo_cancellation()->enable_drift_compensation(false);
        apm_->echo_cancellation()->enable_metrics(false);
        apm_->echo_cancellation()->Enable(true);
        apm_->noise_suppression()->set_level(webrtc::NoiseSuppression::kLow);
        apm_->noise_suppression()->Enable(true);
        apm_->gain_control()->set_analog_level_limits(0, 255);
        apm_->gain_control()->set_mode(webrtc::GainControl::kAdaptiveDigital);
        apm_->gain_control()->set_target_level_dbfs(3);
        apm_->gain_control()->set_compression_gain_db(9);
        apm_->gain_control()->enable_limiter(true);
        apm_->gain_control()->Enable(true);
        for (webrtc::AudioFrame* f : {&capture_, &reverse_}) {
            f->sample_rate_hz_ = Rate;
            f->num_channels_ = 1;
            f->samples_per_channel_ = Block;
        }
    }
    // One 20 ms frame: recorded `mic` against `played`, into `out`.
    void Process(const int16_t* played, const int16_t* mic, int16_t* out) {
        for (size_t half = 0; half < Frame; half += Block) {
            std::memcpy(reverse_.data_, played + half, Block * sizeof(int16_t));
            apm_->ProcessReverseStream(&reverse_);
            std::memcpy(capture_.data_, mic + half, Block * sizeof(int16_t));
            apm_->set_stream_delay_ms(0);
            apm_->gain_control()->set_stream_analog_level(127);
            apm_->ProcessStream(&capture_);
            std::memcpy(out + half, capture_.data_, Block * sizeof(int16_t));
        }
    }

private:
    std::unique_ptr<webrtc::AudioProcessing> apm_;
    webrtc::AudioFrame capture_, reverse_;
};

void FrontEndDirect(benchmark::State& state) {
    const Signals& a = Audio();
    FrontEnd direct;
    std::vector<int16_t> out(Frame);
    // The same pairing as the filter's queue of two frames: each recorded frame meets the one before.
    size_t at = Frame;
    for (auto _ : state) {
        direct.Process(a.far.data() + at - Frame, a.mic.data() + at, out.data());
        benchmark::DoNotOptimize(out.data());
        at = at + Frame >= a.mic.size() ? Frame : at + Frame;
    }
    state.SetItemsProcessed(state.iterations());
}

// Both paths on the same frame in every iteration, each timed on its own, so that load from the
// rest of the machine falls on both alike. Reports the filter's extra cost in percent.
void Paired(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Signals& a = Audio();
    FrontEnd direct;
    AudioProcessing::WebRtcFilter filter(40, 48, AudioProcessing::AudioFormat::Default(),
                                         AudioProcessing::AudioFormat::Default(), true, true, true);
    std::vector<int16_t> out(Frame), outDirect(Frame);
    std::chrono::nanoseconds filterTime{0}, directTime{0};
    size_t at = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        filter.RegisterFramePlayed(AudioProcessing::AsBytes(std::span<const int16_t>(a.far).subspan(at, Frame)));
        filter.Write(AudioProcessing::AsBytes(std::span<const int16_t>(a.mic).subspan(at, Frame)));
        bool more = false;
        filter.Read(AudioProcessing::AsWritableBytes(out), more);
        const auto t1 = Clock::now();
        if (at >= Frame) direct.Process(a.far.data() + at - Frame, a.mic.data() + at, outDirect.data());
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(outDirect.data());
        if (at >= Frame) {
            filterTime += t1 - t0;
            directTime += t2 - t1;
        }
        at = (at + Frame) % a.mic.size();
    }
    const double f = static_cast<double>(filterTime.count()), d = static_cast<double>(directTime.count());
    state.counters["filter_us_per_frame"] = benchmark::Counter(f / 1000, benchmark::Counter::kAvgIterations);
    state.counters["direct_us_per_frame"] = benchmark::Counter(d / 1000, benchmark::Counter::kAvgIterations);
    state.counters["overhead_percent"] = d > 0 ? 100 * (f - d) / d : 0;
}

BENCHMARK(Filter)->MinTime(2);
BENCHMARK(FrontEndDirect)->MinTime(2);
BENCHMARK(Paired)->MinTime(4);

}  // namespace

BENCHMARK_MAIN();
