// The resampler's throughput against libsoxr on the same input: one second of audio a run, fed in
// 20 ms blocks and read out in frames. Items are input samples, so items/s compare directly.
#include <benchmark/benchmark.h>
#include <soxr.h>

#include <cmath>
#include <vector>

#include "audio_processing/ResampleFilter.h"
#include "audio_processing/SampleBytes.h"

namespace {

using AudioProcessing::AudioFormat;

std::vector<int16_t> Signal(int rate) {
    std::vector<int16_t> s(static_cast<size_t>(rate));
    uint32_t x = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        s[i] = static_cast<int16_t>(6000 * std::sin(0.05 * static_cast<double>(i)) + static_cast<int>(x >> 22) - 512);
    }
    return s;
}

void Ours(benchmark::State& state) {
    const int in = static_cast<int>(state.range(0)), out = static_cast<int>(state.range(1));
    const auto signal = Signal(in);
    AudioProcessing::ResampleFilter filter(AudioFormat(in, 20, 1, 16), AudioFormat(out, 20, 1, 16));
    const size_t block = static_cast<size_t>(in / 50);
    std::vector<int16_t> frame(static_cast<size_t>(out / 50));
    for (auto _ : state) {
        for (size_t at = 0; at + block <= signal.size(); at += block) {
            filter.Write(AudioProcessing::AsBytes(std::span<const int16_t>(signal).subspan(at, block)));
            bool more = true;
            while (more && filter.Read(AudioProcessing::AsWritableBytes(frame), more)) benchmark::DoNotOptimize(frame.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(signal.size()));
}

void Soxr(benchmark::State& state, unsigned long recipe) {
    const int in = static_cast<int>(state.range(0)), out = static_cast<int>(state.range(1));
    const auto signal = Signal(in);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(recipe, 0);
    soxr_error_t error = nullptr;
    soxr_t soxr = soxr_create(in, out, 1, &error, &io, &quality, nullptr);
    if (error) {
        state.SkipWithError(error);
        return;
    }
    const size_t block = static_cast<size_t>(in / 50);
    std::vector<int16_t> frame(static_cast<size_t>(out / 50) + 64);
    for (auto _ : state) {
        for (size_t at = 0; at + block <= signal.size(); at += block) {
            size_t used = 0, made = 0;
            soxr_process(soxr, signal.data() + at, block, &used, frame.data(), frame.size(), &made);
            benchmark::DoNotOptimize(frame.data());
        }
    }
    soxr_delete(soxr);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(signal.size()));
}

void SoxrHighQuality(benchmark::State& state) { Soxr(state, SOXR_HQ); }
void SoxrQuick(benchmark::State& state) { Soxr(state, SOXR_QQ); }

#define DIRECTIONS ->Args({48000, 16000})->Args({44100, 16000})->Args({16000, 8000})->Args({8000, 16000})
BENCHMARK(Ours) DIRECTIONS;
BENCHMARK(SoxrHighQuality) DIRECTIONS;
BENCHMARK(SoxrQuick) DIRECTIONS;

}  // namespace

BENCHMARK_MAIN();
