/*
 * Feeds small PCM blocks through ResampleFilter and compares samples, buffer positions and
 * counters with fixed numbers. Samples are turned into bytes for Write, which maps them to the
 * output rate and queues them, and Read hands them back in whole output frames. The helpers make
 * that round trip for the mapping tests. The buffer tests mostly write blocks of one repeated byte
 * value, so a byte read back shows which Write it came from.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "audio_processing/ResampleFilter.h"
#include "audio_processing/SampleBytes.h"

namespace AudioProcessing {
namespace {

std::vector<uint8_t> ToBytes(const std::vector<int16_t>& samples) {
    auto b = AsBytes(samples);
    // The range constructor copies, so the returned bytes do not depend on samples staying alive.
    return {b.begin(), b.end()};
}

std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes) {
    std::vector<int16_t> out(bytes.size() / 2);
    // SampleAt takes a byte offset, hence 2 * i. The halved size rounds down, so an odd last byte
    // is left out: 5 bytes give 2 samples.
    for (size_t i = 0; i < out.size(); ++i) out[i] = SampleAt(bytes.data(), 2 * i);
    return out;
}

// Everything the filter can hand out, frame by frame, as one sample list.
std::vector<int16_t> Drain(ResampleFilter& filter) {
    std::vector<int16_t> out;
    std::vector<uint8_t> frame(static_cast<size_t>(filter.OutputBytesPerFrame()));
    bool more = true;
    // Read fails when less than one frame is queued, and more tells whether another whole frame
    // follows. Stopping on a false more avoids one extra Read, which would be counted as coming
    // too soon.
    while (filter.Read(frame, more)) {
        auto s = ToSamples(frame);
        out.insert(out.end(), s.begin(), s.end());
        if (!more) break;
    }
    return out;
}

// Maps one block with 1 ms output frames, so short outputs come out as whole frames. Only the
// rate ratio enters the mapping.
std::vector<int16_t> MapBlock(int inRate, int outRate, int outChannels, const std::vector<int16_t>& in,
                              int inChannels = 1) {
    ResampleFilter filter(AudioFormat(inRate, 20, inChannels, 16), AudioFormat(outRate, 1, outChannels, 16));
    filter.Write(ToBytes(in));
    // Drain returns whole frames only, so a partial frame left in the buffer would just be missing
    // from the result.
    EXPECT_EQ(filter.UnreadBytes() % filter.OutputBytesPerFrame(), 0);
    return Drain(filter);
}

TEST(ResampleFilter, MapsBlocksToTheGoldenSamples) {
    struct Case {
        const char* name;
        int inRate, outRate;
        std::vector<int16_t> in, out;
    };
    // With factor 3, output i is input 3 * i, so nine samples shrink to 0, 300, 600. When
    // upsampling, the last gap has no following sample: with factor 0.5 the final 750 lies halfway
    // between 900 and the 600 before it.
    const Case cases[] = {
        {"factor 3", 3000, 1000, {0, 100, 200, 300, 400, 500, 600, 700, 800}, {0, 300, 600}},
        {"factor 0.5", 500, 1000, {0, 300, 600, 900}, {0, 150, 200, 400, 500, 700, 900, 750}},
        {"factor 2/3", 1000, 1500, {0, 100, 200, 300, 400, 500}, {0, 50, 100, 166, 234, 300, 366, 434, 500}},
        {"factor 1/3", 1000, 3000, {0, 300, 600}, {0, 150, 150, 200, 200, 400, 600, 450, 450}},
        {"truncation toward zero", 500, 1000, {-3, 0}, {-3, -1, 0, -1}},
        {"factor 1", 1000, 1000, {5, -6, 7}, {5, -6, 7}},
        {"full scale neighbours", 500, 1000, {-32768, 0, 32767, 0},
         {-32768, -16384, -10923, 10922, 0, 0, 0, 16383}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapBlock(c.inRate, c.outRate, 1, c.in), c.out);
    }
}

// Each pair sums to zero, so averaging the channels would give zeros instead of 1, 2, 3, 4.
TEST(ResampleFilter, TwoChannelsToOneKeepsTheFirstChannel) {
    // Same rate, factor 2: every other interleaved sample.
    EXPECT_EQ(MapBlock(1000, 1000, 1, {1, -1, 2, -2, 3, -3, 4, -4}, 2), (std::vector<int16_t>{1, 2, 3, 4}));
}

// Lengths are in bytes and the factor covers channels as well as rates. 44100 Hz stereo to 16000
// Hz mono gives 88200 / 16000 = 5.5125, and 3528 / 5.5125 = 640, one whole output frame, so no
// correction is needed.
TEST(ResampleFilter, ScaledLengthsOfTwentyMillisecondBlocks) {
    struct Case {
        AudioFormat in, out;
        double factor;
        int block, scaled;
    };
    const Case cases[] = {
        {AudioFormat(48000, 20, 1, 16), AudioFormat(16000, 20, 1, 16), 3.0, 1920, 640},
        {AudioFormat(44100, 20, 2, 16), AudioFormat(16000, 20, 1, 16), 5.5125, 3528, 640},
        {AudioFormat(8000, 20, 1, 16), AudioFormat(16000, 20, 1, 16), 0.5, 320, 640},
        {AudioFormat(16000, 20, 1, 16), AudioFormat(8000, 20, 1, 16), 2.0, 640, 320},
        {AudioFormat(44100, 20, 1, 16), AudioFormat(16000, 20, 1, 16), 2.75625, 1764, 640},
    };
    for (const Case& c : cases) {
        ResampleFilter filter(c.in, c.out);
        EXPECT_DOUBLE_EQ(filter.ScalingFactor(), c.factor);
        EXPECT_EQ(filter.GetScaledLength(c.block), c.scaled);
        EXPECT_EQ(filter.GetCorrectedLength(c.scaled), c.scaled);
        EXPECT_EQ(filter.CorrectionFactor(), 1.0);
    }
}

TEST(ResampleFilter, ReadsWholeFramesAndCountsReadsThatComeTooSoon) {
    const AudioFormat f = AudioFormat::Default();
    ResampleFilter filter(f, f);
    std::vector<uint8_t> frame(640);
    bool more = true;

    filter.Write(std::vector<uint8_t>(600, 1));
    EXPECT_FALSE(filter.Read(frame, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(filter.Logger().Values().TotalReadsTooFast, 1);
    EXPECT_EQ(filter.Logger().Values().RecentReadsTooFast, 1);
    EXPECT_EQ(filter.UnreadBytes(), 600);

    // These 40 bytes complete the 640-byte frame, so the join between the two writes falls at
    // index 600.
    filter.Write(std::vector<uint8_t>(40, 2));
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(frame[599], 1);
    EXPECT_EQ(frame[600], 2);
    // Reading the last queued byte puts both positions back at the start, which frees the whole
    // buffer for the next Write.
    EXPECT_EQ(filter.ReadPosition(), 0);
    EXPECT_EQ(filter.WritePosition(), 0);

    filter.Write(std::vector<uint8_t>(1280, 3));
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_TRUE(more);
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_FALSE(more);

    // A buffer shorter than a frame is refused without consuming anything.
    filter.Write(std::vector<uint8_t>(640, 4));
    std::vector<uint8_t> small(639);
    EXPECT_FALSE(filter.Read(small, more));
    EXPECT_EQ(filter.UnreadBytes(), 640);
    // Still 1: the refusal of a small buffer is not counted as a read that came too soon.
    EXPECT_EQ(filter.Logger().Values().TotalReadsTooFast, 1);
}

TEST(ResampleFilter, MakesRoomByMovingOrDroppingUnreadBytes) {
    const AudioFormat f = AudioFormat::Default();
    std::vector<uint8_t> frame(640);
    bool more = false;
    auto block = [](int frames, uint8_t value) { return std::vector<uint8_t>(static_cast<size_t>(frames) * 640, value); };

    // The tail is too short, but unread plus new fit: the unread bytes move to the front first.
    ResampleFilter moved(f, f);
    ASSERT_EQ(moved.Capacity(), 64000);
    moved.Write(block(90, 1));
    // Leaves 5 frames unread at offset 54,400, with a tail of 6,400 bytes. The next 20 frames need
    // 12,800.
    for (int i = 0; i < 85; ++i) ASSERT_TRUE(moved.Read(frame, more));
    moved.Write(block(20, 2));
    EXPECT_EQ(moved.ReadPosition(), 0);
    EXPECT_EQ(moved.UnreadBytes(), 25 * 640);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(moved.Read(frame, more));
        EXPECT_EQ(frame[0], 1);
    }
    ASSERT_TRUE(moved.Read(frame, more));
    EXPECT_EQ(frame[0], 2);

    // Unread plus new exceed the capacity: the unread bytes are gone.
    ResampleFilter dropped(f, f);
    dropped.Write(block(90, 1));
    ASSERT_TRUE(dropped.Read(frame, more));
    // 89 unread frames plus 20 new ones make 109, more than the 100 that fit.
    dropped.Write(block(20, 2));
    EXPECT_EQ(dropped.UnreadBytes(), 20 * 640);
    ASSERT_TRUE(dropped.Read(frame, more));
    EXPECT_EQ(frame[0], 2);

    // A block that maps beyond the whole buffer is mapped onto exactly the capacity.
    ResampleFilter huge(f, f);
    huge.Write(block(3, 9));
    std::vector<int16_t> ramp(40000);
    // The wrap at 30000 keeps the values within int16_t.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 30000);
    huge.Write(ToBytes(ramp));  // 80,000 bytes onto 64,000: ratio 1.25
    EXPECT_EQ(huge.UnreadBytes(), 64000);
    const auto out = Drain(huge);
    ASSERT_EQ(out.size(), 32000u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);   // trunc(1.25) = 1
    EXPECT_EQ(out[4], 5);
    // 31999 * 1.25 = 39998.75, truncated to sample 39998, which holds 9998.
    EXPECT_EQ(out[31999], 39998 % 30000);
}

TEST(ResampleFilter, ShortAndOddBlocksStayInsideTheBlock) {
    // One sample, upsampled: no neighbour to read, so the sample fills its own gap.
    EXPECT_EQ(MapBlock(500, 1000, 1, {1234}), (std::vector<int16_t>{1234, 1234}));
    EXPECT_EQ(MapBlock(1000, 3000, 1, {-7}), (std::vector<int16_t>{-7, -7, -7}));

    // An odd trailing byte is not half a sample: it is ignored.
    const AudioFormat f(1000, 1, 1, 16);
    ResampleFilter filter(AudioFormat(500, 20, 1, 16), f);
    auto bytes = ToBytes({0, 300, 600, 900});
    bytes.push_back(0x7F);
    filter.Write(bytes);
    // Same result as the factor 0.5 case above, so the extra byte changes no sample, not even the
    // last one.
    EXPECT_EQ(Drain(filter), (std::vector<int16_t>{0, 150, 200, 400, 500, 700, 900, 750}));
    filter.Write(std::vector<uint8_t>{0x11});
    EXPECT_EQ(filter.UnreadBytes(), 0);
}

TEST(ResampleFilter, NamesItsLoggerAndRefusesOtherSampleWidths) {
    ResampleFilter filter(AudioFormat::Default(), AudioFormat::Default());
    filter.SetInstanceName("played");
    EXPECT_EQ(filter.InstanceName(), "played");
    EXPECT_EQ(filter.Logger().InstanceName(), "played");
    // The width is checked for input and output separately, so each side gets its own wrong
    // format.
    EXPECT_THROW(ResampleFilter(AudioFormat(8000, 20, 1, 8), AudioFormat::Default()), std::invalid_argument);
    EXPECT_THROW(ResampleFilter(AudioFormat::Default(), AudioFormat(16000, 20, 1, 24)), std::invalid_argument);
}

}  // namespace
}  // namespace AudioProcessing
