#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "audio_processing/EchoCancelFilter.h"
#include "audio_processing/SampleBytes.h"
#include "audio_processing/WebRtcFilter.h"

namespace AudioProcessing {
namespace {

// Records, on the microphone thread, the tag of every played frame a recorded frame was paired with.
class TagProbe : public EchoCancelFilter {
public:
    TagProbe(const AudioFormat& recorded, const AudioFormat& played) : EchoCancelFilter(60, 100, recorded, played) {}
    std::vector<int> playedTags;

protected:
    void PerformEchoCancellation(std::span<int16_t> recorded, std::span<const int16_t> played,
                                 std::span<int16_t> outFrame) override {
        playedTags.push_back(played[0]);
        for (int16_t v : played) ASSERT_EQ(v, played[0]) << "a played frame was torn";
        std::copy(recorded.begin(), recorded.end(), outFrame.begin());
    }
};

// The loudspeaker side on a thread of its own, registering `frames` tagged blocks as fast as it can.
template <class Filter>
std::thread Speaker(Filter& filter, int frames, int samplesPerBlock, std::atomic<bool>& done) {
    return std::thread([&filter, frames, samplesPerBlock, &done] {
        std::vector<int16_t> block(static_cast<size_t>(samplesPerBlock));
        for (int k = 1; k <= frames; ++k) {
            std::fill(block.begin(), block.end(), static_cast<int16_t>(k));
            filter.RegisterFramePlayed(AsBytes(block));
        }
        done = true;
    });
}

TEST(EchoCancelFilterThreads, SpeakerAndMicrophoneSidesShareTheQueueSafely) {
    // Played audio at 48 kHz, so every registration runs the resampler under the lock.
    TagProbe probe(AudioFormat::Default(), AudioFormat(48000, 20, 1, 16));
    std::atomic<bool> done = false;
    std::thread speaker = Speaker(probe, 3000, 960, done);
    std::vector<int16_t> frame(320, 0), out(320);
    int reads = 0;
    while (!done || reads < 3000) {
        probe.Write(AsBytes(frame));
        bool more = true;
        ASSERT_TRUE(probe.Read(AsWritableBytes(out), more));
        ++reads;
        (void)probe.QueuedFrames();
    }
    speaker.join();
    ASSERT_FALSE(probe.playedTags.empty());
    for (size_t i = 1; i < probe.playedTags.size(); ++i)
        ASSERT_LT(probe.playedTags[i - 1], probe.playedTags[i]) << "played frames taken out of order or twice";
}

TEST(EchoCancelFilterThreads, TheLibraryFilterRunsWithTheSpeakerOnAnotherThread) {
    WebRtcFilter filter(40, 48, AudioFormat::Default(), AudioFormat::Default(), true, true, true);
    std::atomic<bool> done = false;
    std::thread speaker = Speaker(filter, 400, 320, done);
    std::vector<int16_t> frame(320, 100), out(320);
    for (int k = 0; k < 400; ++k) {
        filter.Write(AsBytes(frame));
        bool more = true;
        ASSERT_TRUE(filter.Read(AsWritableBytes(out), more));
    }
    speaker.join();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace AudioProcessing
