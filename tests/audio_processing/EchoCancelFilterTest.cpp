/*
 * Drives the echo-cancelling filter with constant-valued frames, so that a single output sample
 * tells which played frame a recorded one met. Played audio enters a queue through
 * RegisterFramePlayed; recorded audio goes through Write and comes back from Read, either
 * unchanged while the queue fills or with the oldest played frame subtracted by the probe. The
 * tests follow that queue as it fills, drains, refills and overflows. Others check the sizes
 * worked out at construction and the resamplers chosen for each side.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EchoProbe.h"
#include "audio_processing/NullAudioFilter.h"
#include "audio_processing/ResampleFilter.h"

namespace AudioProcessing {
namespace {

using Testing::Bytes;
using Testing::EchoProbe;
using Testing::TaggedFrame;

// Each test gets a new probe with an empty queue, so tags and pair counts start afresh.
class EchoCancelFilterTest : public testing::Test {
protected:
    // Samples in one default frame: 16,000 Hz mono for 20 ms.
    static constexpr int N = 320;
    void Play(int tag) { probe.RegisterFramePlayed(Bytes(TaggedFrame(N, tag))); }
    // Writes one recorded frame and reads one out; returns its first sample.
    int Record(int tag) {
        probe.Write(Bytes(TaggedFrame(N, tag)));
        std::vector<int16_t> out(N);
        bool more = true;
        EXPECT_TRUE(probe.Read(AsWritableBytes(out), more));
        // One frame went in and one came out; a leftover would make the next call return older
        // audio.
        EXPECT_FALSE(more);
        return out[0];
    }
    // 100 ms of latency over 20 ms frames gives a queue of 5 and a limit of 6, the numbers the
    // tests below rely on.
    EchoProbe probe{100, AudioFormat::Default(), AudioFormat::Default()};
};

TEST(EchoCancelFilter, DerivesQueueAndFilterLengths) {
    struct Case {
        int latency, ms, rate, filterMs;
        int queueSize, filterLength;
    };
    // The queue size is latency / frame length, truncated and at least 1: 250 / 20 gives 12, while
    // 19 / 20 and -40 / 20 both end at 1. The filter length uses whole samples per millisecond, so
    // 44,100 Hz gives 44 * 100 = 4400, not 4410.
    const Case cases[] = {
        {100, 20, 16000, 100, 5, 1600}, {0, 20, 16000, 100, 1, 1600},  {19, 20, 16000, 100, 1, 1600},
        {-40, 20, 16000, 100, 1, 1600}, {40, 10, 16000, 100, 4, 1600}, {100, 20, 8000, 100, 5, 800},
        {100, 20, 44100, 100, 5, 4400}, {250, 20, 48000, 4, 12, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latency << " ms latency, " << c.ms << " ms frames at " << c.rate);
        const AudioFormat f(c.rate, c.ms, 1, 16);
        EchoProbe probe(c.latency, f, f, c.filterMs);
        EXPECT_EQ(probe.QueueSize(), c.queueSize);
        EXPECT_EQ(probe.MaxQueueSize(), c.queueSize + 1);
        EXPECT_EQ(probe.FilterLength(), c.filterLength);
        EXPECT_EQ(probe.SystemLatency(), c.latency);
        EXPECT_EQ(probe.SamplesPerFrame(), f.SamplesPerFrame());
        EXPECT_EQ(probe.SamplesPerSecond(), c.rate);
        EXPECT_EQ(probe.QueuedFrames(), 0);
        EXPECT_FALSE(probe.IsCancelling());
    }
    // One millisecond beyond the limit is refused at construction.
    EXPECT_THROW(EchoProbe(EchoCancelFilter::MaxSystemLatencyMs + 1, AudioFormat::Default(), AudioFormat::Default()),
                 std::invalid_argument);
}

TEST_F(EchoCancelFilterTest, PassesFramesThroughUntilTheQueueFillsThenPairs) {
    for (int k = 1; k <= 4; ++k) {
        Play(k);
        // Passing a frame through takes nothing from the queue, so it grows by one on each turn.
        EXPECT_EQ(Record(1000 + k), 1000 + k);  // filling: unchanged
    }
    EXPECT_TRUE(probe.pairs.empty());
    EXPECT_FALSE(probe.IsCancelling());
    Play(5);
    // The fifth registration itself switches cancelling on, before the next read.
    EXPECT_TRUE(probe.IsCancelling());
    EXPECT_EQ(Record(1005), 1005 - 1);  // the oldest played frame
    // In the steady state each recorded frame meets the frame played QueueSize - 1 registrations earlier.
    for (int k = 6; k <= 30; ++k) {
        Play(k);
        // Both tags rise together, so the output stays at 1004: for k = 6, frame 2 is the oldest
        // and 1006 - 2 = 1004.
        EXPECT_EQ(Record(1000 + k), 1000 + k - (k - 4));
    }
    // Turns 5 to 30 make 26 pairs, and the played tags run 1 to 26 with none skipped or repeated.
    ASSERT_EQ(probe.pairs.size(), 26u);
    for (size_t i = 0; i < probe.pairs.size(); ++i) EXPECT_EQ(probe.pairs[i].played, static_cast<int>(i) + 1);
}

TEST_F(EchoCancelFilterTest, ReadsThatOutrunTheSpeakerRefillBeforeCancellingAgain) {
    for (int k = 1; k <= 5; ++k) Play(k);
    // Reaching the queue size matters only for starting: once cancelling, the filter goes on
    // pairing as the queue drains from five frames to none.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Record(100), 100 - k);
    // The queue is empty: this frame passes through and the filter fills again.
    EXPECT_EQ(Record(100), 100);
    EXPECT_FALSE(probe.IsCancelling());
    for (int k = 6; k <= 9; ++k) {
        Play(k);
        EXPECT_EQ(Record(100), 100) << "still filling with " << probe.QueuedFrames() << " frames";
    }
    Play(10);
    EXPECT_EQ(Record(100), 100 - 6);
    // Five pairs before the queue ran dry and one after the refill; frames passed through add
    // none.
    EXPECT_EQ(probe.pairs.size(), 6u);
}

TEST_F(EchoCancelFilterTest, TrimsOldPlayedFramesBeforeAppending) {
    for (int k = 1; k <= 10; ++k) {
        Play(k);
        // Trimming to the limit of 6 comes before the append, so the count settles at 7, one above
        // MaxQueueSize.
        EXPECT_EQ(probe.QueuedFrames(), std::min(k, probe.MaxQueueSize() + 1));
    }
    // Frames 4..10 remain: trimmed to six, then one appended.
    EXPECT_EQ(Record(50), 50 - 4);
    // A block of three frames lands after the trim: the queue may hold the limit plus all three.
    std::vector<int16_t> three;
    for (int tag : {11, 12, 13}) {
        auto f = TaggedFrame(N, tag);
        three.insert(three.end(), f.begin(), f.end());
    }
    probe.RegisterFramePlayed(Bytes(three));
    // The read left six frames, 5 to 10, which is within the limit, so nothing is trimmed and the
    // count becomes nine.
    EXPECT_EQ(probe.QueuedFrames(), probe.MaxQueueSize() + 3);
    for (int expected : {5, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(Record(50), 50 - expected);
}

TEST_F(EchoCancelFilterTest, ABlockOfTwoFramesQueuesTwoDistinctFrames) {
    std::vector<int16_t> block(2 * N);
    // A ramp gives every sample its own value, so two queue entries sharing one buffer, or a wrong
    // cut, would show in the comparison below.
    for (int i = 0; i < 2 * N; ++i) block[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    EchoProbe one(20, AudioFormat::Default(), AudioFormat::Default());  // QueueSize 1
    one.RegisterFramePlayed(Bytes(block));
    EXPECT_EQ(one.QueuedFrames(), 2);
    std::vector<int16_t> out(N);
    bool more = false;
    for (int k = 0; k < 2; ++k) {
        one.Write(Bytes(TaggedFrame(N, 0)));
        ASSERT_TRUE(one.Read(AsWritableBytes(out), more));
    }
    ASSERT_EQ(one.playedFrames.size(), 2u);
    EXPECT_EQ(one.playedFrames[0], std::vector<int16_t>(block.begin(), block.begin() + N));
    EXPECT_EQ(one.playedFrames[1], std::vector<int16_t>(block.begin() + N, block.end()));
}

TEST_F(EchoCancelFilterTest, AReadWithoutAWholeFrameLeavesTheQueueAlone) {
    for (int k = 1; k <= 5; ++k) Play(k);
    // These 319 samples are one short of a frame. Taking a played frame for this failed read would
    // shift every later pairing by one.
    probe.Write(Bytes(TaggedFrame(N - 1, 7)));
    std::vector<int16_t> out(N);
    bool more = true;
    EXPECT_FALSE(probe.Read(AsWritableBytes(out), more));
    EXPECT_FALSE(more);
    EXPECT_EQ(probe.QueuedFrames(), 5);
    EXPECT_TRUE(probe.IsCancelling());
    // A buffer shorter than a frame is refused without consuming the recorded frame.
    probe.Write(Bytes(TaggedFrame(1, 7)));
    std::vector<int16_t> small(N - 1);
    EXPECT_FALSE(probe.Read(AsWritableBytes(small), more));
    EXPECT_EQ(probe.QueuedFrames(), 5);
    // The refused read kept all 320 samples, and played frame 1 is still the oldest, hence 7 - 1.
    ASSERT_TRUE(probe.Read(AsWritableBytes(out), more));
    EXPECT_FALSE(more);
    EXPECT_EQ(out[0], 7 - 1);
}

TEST(EchoCancelFilter, DefaultResamplersCutRecordedFramesAndConvertPlayedAudio) {
    const AudioFormat recorded = AudioFormat::Default(), played(48000, 20, 1, 16);
    EchoProbe probe(20, recorded, played);
    EXPECT_EQ(probe.RecordedResampler().InstanceName(), "EchoCanceller_recorded");
    // Recorded audio already has the output format, so it only needs cutting into 640-byte frames;
    // played audio at 48,000 Hz needs a real rate conversion.
    const auto* cutter = dynamic_cast<const NullAudioFilter*>(&probe.RecordedResampler());
    ASSERT_NE(cutter, nullptr);
    EXPECT_EQ(cutter->OutputBytesPerFrame(), 640);
    const auto* resampler = dynamic_cast<const ResampleFilter*>(&probe.PlayedResampler());
    ASSERT_NE(resampler, nullptr);
    EXPECT_EQ(resampler->OutputSamplesPerSecond(), 16000);

    std::vector<int16_t> block(960);
    for (int i = 0; i < 960; ++i) block[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    probe.RegisterFramePlayed(Bytes(block));
    EXPECT_EQ(probe.QueuedFrames(), 1);
    probe.Write(Bytes(TaggedFrame(320, 0)));
    std::vector<int16_t> out(320);
    bool more = false;
    ASSERT_TRUE(probe.Read(AsWritableBytes(out), more));
    ASSERT_EQ(probe.playedFrames.size(), 1u);
    // Going from 48,000 to 16,000 Hz, output sample i lies at input position 3 * i, where the ramp
    // holds that same number: sample 319 is 957.
    for (int i = 0; i < 320; ++i) ASSERT_EQ(probe.playedFrames[0][static_cast<size_t>(i)], 3 * i);
}

// Yields `frames` tagged frames for every block written, more than any queue keeps.
class Flood : public IAudioFilter {
public:
    explicit Flood(int frames) : frames_(frames) {}
    // The bytes are ignored, so even an empty block releases a full batch of frames.
    void Write(std::span<const uint8_t>) override { pending_ += frames_; }
    bool Read(std::span<uint8_t> frame, bool& more) override {
        // The assignment clears the flag and also supplies the false return value.
        if (pending_ == 0) return more = false;
        // Tags count up from 1, so a tag tells a frame's place in the flood.
        std::vector<int16_t> f = TaggedFrame(320, ++next_);
        std::copy(AsBytes(f).begin(), AsBytes(f).end(), frame.begin());
        // The count drops before the comparison, so the last frame reports that no more follow.
        more = --pending_ > 0;
        return true;
    }
    const std::string& InstanceName() const override { return name_; }
    void SetInstanceName(std::string n) override { name_ = std::move(n); }

private:
    int frames_, pending_ = 0, next_ = 0;
    std::string name_;
};

TEST(EchoCancelFilter, APlayedFloodKeepsTheNewestFramesItHasRoomFor) {
    EchoProbe probe(100, AudioFormat::Default(), AudioFormat::Default(), 100, std::make_unique<Flood>(250));
    probe.RegisterFramePlayed({});
    const int capacity = probe.MaxQueueSize() + EchoCancelFilter::MaxFramesPerRegistration;
    EXPECT_EQ(probe.QueuedFrames(), capacity);
    probe.Write(Bytes(TaggedFrame(320, 0)));
    std::vector<int16_t> out(320);
    bool more = false;
    ASSERT_TRUE(probe.Read(AsWritableBytes(out), more));
    // The recorded frame is zero and tags end at 250, so the oldest survivor is 250 - capacity +
    // 1; a capacity of 100 would keep tags 151 to 250.
    EXPECT_EQ(probe.pairs.at(0).played, 250 - capacity + 1);
}

}  // namespace
}  // namespace AudioProcessing
