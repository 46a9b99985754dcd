// Blocks of any length, odd ones and empty ones included, through every filter that cuts or maps
// them: run under the address sanitizer, nothing reads or writes outside its buffers, the
// positions stay ordered and every read hands out exactly one frame.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "EchoProbe.h"
#include "audio_processing/NullAudioFilter.h"
#include "audio_processing/ResampleFilter.h"

namespace AudioProcessing {
namespace {

TEST(FilterRobustness, RandomBlocksKeepEveryFilterInsideItsBuffers) {
    std::mt19937 random(20240611);
    const int rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
    std::uniform_int_distribution<size_t> length(0, 7000);
    std::vector<uint8_t> block(80000), frame(80000);
    for (uint8_t& b : block) b = static_cast<uint8_t>(random());

    for (int round = 0; round < 40; ++round) {
        const AudioFormat in(rates[random() % 7], 20, 1 + static_cast<int>(random() % 2), 16);
        const AudioFormat out(rates[random() % 7], 10 + 10 * static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 2), 16);
        SCOPED_TRACE(testing::Message() << in.SamplesPerSecond() << "x" << in.Channels() << " -> " << out.SamplesPerSecond()
                                        << "x" << out.Channels() << " " << out.MillisecondsPerFrame() << " ms");
        ResampleFilter resampler(in, out);
        NullAudioFilter cutter(out.BytesPerFrame());
        Testing::EchoProbe echo(40, out, in);
        for (int step = 0; step < 60; ++step) {
            // Mostly short blocks, now and then one beyond any buffer.
            const size_t n = step % 17 == 16 ? 65000 + length(random) : length(random);
            const auto data = std::span<const uint8_t>(block).first(n);
            resampler.Write(data);
            cutter.Write(data);
            echo.RegisterFramePlayed(data);
            echo.Write(data);
            ASSERT_LE(0, resampler.ReadPosition());
            ASSERT_LE(resampler.ReadPosition(), resampler.WritePosition());
            ASSERT_LE(resampler.WritePosition(), resampler.Capacity());
            ASSERT_LE(cutter.UnreadBytes(), NullAudioFilter::BufferSize);
            for (IAudioFilter* f : std::initializer_list<IAudioFilter*>{&resampler, &cutter, &echo}) {
                bool more = true;
                int frames = 0;
                while (more && f->Read(std::span<uint8_t>(frame).first(static_cast<size_t>(out.BytesPerFrame())), more)) ++frames;
                ASSERT_LE(frames, 200);
            }
            ASSERT_LE(echo.QueuedFrames(), echo.MaxQueueSize() + EchoCancelFilter::MaxFramesPerRegistration);
        }
    }
}

}  // namespace
}  // namespace AudioProcessing
