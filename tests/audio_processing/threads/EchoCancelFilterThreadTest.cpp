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
// Given `micGone`, the speaker is paced: it registers the next block only once the queue is below
// its limit (or the microphone side has stopped), as a loudspeaker that plays in step with the
// microphone does, so that the microphone side pairs every frame and none is dropped, however the
// two threads are scheduled.
template <class Filter>
std::thread Speaker(Filter& filter, int frames, int samplesPerBlock, std::atomic<bool>& done,
                    const std::atomic<bool>* micGone = nullptr) {
    return std::thread([&filter, frames, samplesPerBlock, &done, micGone] {
        std::vector<int16_t> block(static_cast<size_t>(samplesPerBlock));
        for (int k = 1; k <= frames; ++k) {
            while (micGone && !*micGone && filter.QueuedFrames() >= filter.MaxQueueSize()) std::this_thread::yield();
            std::fill(block.begin(), block.end(), static_cast<int16_t>(k));
            filter.RegisterFramePlayed(AsBytes(block));
        }
        done = true;
    });
}

TEST(EchoCancelFilterThreads, SpeakerAndMicrophoneSidesShareTheQueueSafely) {
    // Played audio at 48 kHz, so every registration runs the resampler under the lock. The speaker
    // is paced: unpaced, it may register all its blocks between two reads of a busy machine's
    // microphone thread, and then the queue's limit drops nearly all of them.
    TagProbe probe(AudioFormat::Default(), AudioFormat(48000, 20, 1, 16));
    constexpr int frames = 3000;
    std::atomic<bool> done = false, micGone = false;
    std::thread speaker = Speaker(probe, frames, 960, done, &micGone);
    std::vector<int16_t> frame(320, 0), out(320);
    int reads = 0;
    bool readable = true;
    while (readable && (!done || reads < frames)) {
        probe.Write(AsBytes(frame));
        bool more = true;
        readable = probe.Read(AsWritableBytes(out), more);
        ++reads;
        (void)probe.QueuedFrames();
    }
    micGone = true;
    speaker.join();
    ASSERT_TRUE(readable) << "read " << reads << ": a whole recorded frame was written and none could be read";
    // Every played frame was taken once and in order; only those still queued at the end are left.
    ASSERT_GE(probe.playedTags.size(), static_cast<size_t>(frames - probe.MaxQueueSize()));
    for (size_t i = 0; i < probe.playedTags.size(); ++i)
        ASSERT_EQ(probe.playedTags[i], static_cast<int>(i) + 1) << "played frames taken out of order, twice or lost";
}

TEST(EchoCancelFilterThreads, TheLibraryFilterRunsWithTheSpeakerOnAnotherThread) {
    WebRtcFilter filter(40, 48, AudioFormat::Default(), AudioFormat::Default(), true, true, true);
    std::atomic<bool> done = false;
    std::thread speaker = Speaker(filter, 400, 320, done);
    std::vector<int16_t> frame(320, 100), out(320);
    for (int k = 0; k < 400; ++k) {
        filter.Write(AsBytes(frame));
        bool more = true;
        if (!filter.Read(AsWritableBytes(out), more)) {
            ADD_FAILURE() << "read " << k << ": a whole recorded frame was written and none could be read";
            break;
        }
    }
    speaker.join();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace AudioProcessing
