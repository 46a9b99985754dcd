// The resampler against libsoxr (quick and high quality) and speexdsp (its default quality) on the
// same rate pairs: speed beside quality, so a converter that filters is never compared with one
// that only maps sample positions on speed alone.
//
// Goal it is held to: for each rate pair the benchmark prints quality beside speed — the SINAD of
// a 1 kHz tone and the level of an alias — for ours, libsoxr quick and high quality, and speexdsp;
// the resampler's behaviour stays as specified (a plain index mapping without filtering).
//
// Speed: one second of audio (a tone with noise) a run, fed in 20 ms blocks and read out as it
// comes; items are input samples, so items/s compare directly.
// Quality, on half-scale tones, skipping the first 100 ms of output (start-up of the filters):
// - sinad_db: a 1 kHz tone; the fitted 1 kHz sine against everything else in the output.
// - alias_db: going down, a tone at 0.7 of the target rate (above its Nyquist, below the
//   source's): all that comes out, relative to the tone (an ideal converter gives silence).
//   Going up, a tone at 0.35 of the source rate: its image mirrored about the source's Nyquist,
//   relative to the tone.
#include <benchmark/benchmark.h>
#include <soxr.h>
#include <speex/speex_resampler.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <stdexcept>
#include <vector>

#include "audio_processing/ResampleFilter.h"
#include "audio_processing/SampleBytes.h"

namespace {

using AudioProcessing::AudioFormat;

enum class Kind { Ours, SoxrQuick, SoxrHighQuality, Speex };

// One mono 16-bit stream through one converter, 20 ms input blocks at a time.
class Converter {
public:
    Converter(Kind kind, int in, int out) : kind_(kind), in_(in), out_(out) {
        switch (kind) {
        case Kind::Ours:
            ours_ = std::make_unique<AudioProcessing::ResampleFilter>(AudioFormat(in, 20, 1, 16), AudioFormat(out, 20, 1, 16));
            break;
        case Kind::SoxrQuick:
        case Kind::SoxrHighQuality: {
            const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
            const soxr_quality_spec_t quality = soxr_quality_spec(kind == Kind::SoxrQuick ? SOXR_QQ : SOXR_HQ, 0);
            soxr_error_t error = nullptr;
            soxr_ = soxr_create(in, out, 1, &error, &io, &quality, nullptr);
            if (error) throw std::runtime_error(error);
            break;
        }
        case Kind::Speex: {
            int error = 0;
            speex_ = speex_resampler_init(1, static_cast<spx_uint32_t>(in), static_cast<spx_uint32_t>(out),
                                          SPEEX_RESAMPLER_QUALITY_DEFAULT, &error);
            if (!speex_) throw std::runtime_error(speex_resampler_strerror(error));
            speex_resampler_skip_zeros(speex_);
            break;
        }
        }
        frame_.resize(static_cast<size_t>(out / 50) + 64);
    }
    ~Converter() {
        if (soxr_) soxr_delete(soxr_);
        if (speex_) speex_resampler_destroy(speex_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    size_t BlockSamples() const { return static_cast<size_t>(in_ / 50); }

    // Converts one block and hands each piece of output to `sink`.
    template <class Sink>
    void Push(std::span<const int16_t> block, Sink&& sink) {
        switch (kind_) {
        case Kind::Ours: {
            ours_->Write(AudioProcessing::AsBytes(block));
            const auto frame = std::span<int16_t>(frame_).first(static_cast<size_t>(out_ / 50));
            bool more = true;
            while (more && ours_->Read(AudioProcessing::AsWritableBytes(frame), more)) sink(std::span<const int16_t>(frame));
            break;
        }
        case Kind::SoxrQuick:
        case Kind::SoxrHighQuality: {
            size_t used = 0, made = 0;
            soxr_process(soxr_, block.data(), block.size(), &used, frame_.data(), frame_.size(), &made);
            sink(std::span<const int16_t>(frame_).first(made));
            break;
        }
        case Kind::Speex: {
            spx_uint32_t used = static_cast<spx_uint32_t>(block.size()), made = static_cast<spx_uint32_t>(frame_.size());
            speex_resampler_process_int(speex_, 0, block.data(), &used, frame_.data(), &made);
            sink(std::span<const int16_t>(frame_).first(made));
            break;
        }
        }
    }

private:
    Kind kind_;
    int in_, out_;
    std::unique_ptr<AudioProcessing::ResampleFilter> ours_;
    soxr_t soxr_ = nullptr;
    SpeexResamplerState* speex_ = nullptr;
    std::vector<int16_t> frame_;
};

std::vector<int16_t> Noisy(int rate) {
    std::vector<int16_t> s(static_cast<size_t>(rate));
    uint32_t x = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        s[i] = static_cast<int16_t>(6000 * std::sin(0.05 * static_cast<double>(i)) + static_cast<int>(x >> 22) - 512);
    }
    return s;
}

constexpr double ToneAmplitude = 16384;

std::vector<int16_t> Tone(int rate, double hz, double seconds) {
    std::vector<int16_t> s(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(std::lround(ToneAmplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    return s;
}

// The whole of `signal` through a new converter, the first 100 ms of output left out.
std::vector<double> Convert(Kind kind, int in, int out, const std::vector<int16_t>& signal) {
    Converter c(kind, in, out);
    std::vector<double> result;
    for (size_t at = 0; at + c.BlockSamples() <= signal.size(); at += c.BlockSamples())
        c.Push(std::span<const int16_t>(signal).subspan(at, c.BlockSamples()),
               [&](std::span<const int16_t> piece) { result.insert(result.end(), piece.begin(), piece.end()); });
    result.erase(result.begin(), result.begin() + std::min(result.size(), static_cast<size_t>(out / 10)));
    return result;
}

double Power(const std::vector<double>& x) {
    double p = 0;
    for (double v : x) p += v * v;
    return x.empty() ? 0 : p / static_cast<double>(x.size());
}

// The least-squares sine of frequency `hz` in `x` (sampled at `rate`), as samples.
std::vector<double> FitSine(const std::vector<double>& x, int rate, double hz) {
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double w = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        const double s = std::sin(w), c = std::cos(w);
        ss += s * s, cc += c * c, sc += s * c, xs += x[i] * s, xc += x[i] * c;
    }
    const double det = ss * cc - sc * sc;
    const double a = (xs * cc - xc * sc) / det, b = (xc * ss - xs * sc) / det;
    std::vector<double> fit(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double w = 2 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        fit[i] = a * std::sin(w) + b * std::cos(w);
    }
    return fit;
}

// Floored at -120 dB: an output that rounds to silence shows as -120.
double Decibels(double powerRatio) { return 10 * std::log10(std::max(powerRatio, 1e-12)); }

double Sinad(Kind kind, int in, int out) {
    const auto y = Convert(kind, in, out, Tone(in, 1000, 1.2));
    const auto fit = FitSine(y, out, 1000);
    std::vector<double> rest(y.size());
    for (size_t i = 0; i < y.size(); ++i) rest[i] = y[i] - fit[i];
    return Decibels(Power(fit) / Power(rest));
}

double AliasLevel(Kind kind, int in, int out) {
    const double tonePower = ToneAmplitude * ToneAmplitude / 2;
    if (out < in) return Decibels(Power(Convert(kind, in, out, Tone(in, 0.7 * out, 1.2))) / tonePower);
    const auto y = Convert(kind, in, out, Tone(in, 0.35 * in, 1.2));
    return Decibels(Power(FitSine(y, out, 0.65 * in)) / tonePower);
}

void Run(benchmark::State& state, Kind kind) {
    const int in = static_cast<int>(state.range(0)), out = static_cast<int>(state.range(1));
    const auto signal = Noisy(in);
    Converter c(kind, in, out);
    const size_t block = c.BlockSamples();
    for (auto _ : state) {
        for (size_t at = 0; at + block <= signal.size(); at += block)
            c.Push(std::span<const int16_t>(signal).subspan(at, block), [](std::span<const int16_t> piece) { benchmark::DoNotOptimize(piece.data()); });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(signal.size()));
    // To 0.1 dB: the console would print an alias at full level (-0.0001 dB) as "-112u".
    auto tenths = [](double db) { return std::round(db * 10) / 10 + 0.0; };
    state.counters["sinad_db"] = tenths(Sinad(kind, in, out));
    state.counters["alias_db"] = tenths(AliasLevel(kind, in, out));
}

void Ours(benchmark::State& state) { Run(state, Kind::Ours); }
void SoxrQuick(benchmark::State& state) { Run(state, Kind::SoxrQuick); }
void SoxrHighQuality(benchmark::State& state) { Run(state, Kind::SoxrHighQuality); }
void SpeexDefault(benchmark::State& state) { Run(state, Kind::Speex); }

#define DIRECTIONS ->Args({48000, 16000})->Args({44100, 16000})->Args({16000, 8000})->Args({8000, 16000})
BENCHMARK(Ours) DIRECTIONS;
BENCHMARK(SoxrQuick) DIRECTIONS;
BENCHMARK(SoxrHighQuality) DIRECTIONS;
BENCHMARK(SpeexDefault) DIRECTIONS;

}  // namespace

BENCHMARK_MAIN();
