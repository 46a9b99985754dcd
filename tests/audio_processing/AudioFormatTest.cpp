/*
 * Builds formats from a rate, frame length, channel count and sample size, then checks the derived
 * sizes against worked tables. Equality, hashing and set membership are tested as well, because
 * equal formats must hash alike. The last test passes the constructor numbers that give no usable
 * frame and expects an exception naming the class.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "audio_processing/AudioConstants.h"
#include "audio_processing/AudioFormat.h"

namespace AudioProcessing {
namespace {

// The first four fields go to the constructor; the other five are the results expected from it.
struct Derived {
    int rate, ms, channels, bits;
    int samplesPerFrame, samplesPer10Ms, bytesPerFrame, framesPerSecond, bytesPerSample;
};

TEST(AudioFormat, DerivesFrameSizesInIntegerArithmetic) {
    // Sample counts cover all channels: 44,100 Hz at 20 ms gives 1000 / 20 = 50 frames a second,
    // 44100 / 50 = 882 samples per channel and 1764 for two.
    const Derived cases[] = {
        {16000, 20, 1, 16, 320, 160, 640, 50, 2},
        {48000, 20, 2, 16, 1920, 960, 3840, 50, 2},
        {8000, 20, 1, 8, 160, 80, 320, 50, 1},      // bytes per frame ignore the sample size
        {16000, 30, 1, 16, 484, 160, 968, 33, 2},   // from whole frames a second, not 480
        {44100, 20, 2, 16, 1764, 882, 3528, 50, 2},
        {16000, 1000, 1, 16, 16000, 160, 32000, 1, 2},
    };
    for (const Derived& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.ms << " ms, " << c.channels << " ch, " << c.bits);
        const AudioFormat f(c.rate, c.ms, c.channels, c.bits);
        EXPECT_EQ(f.SamplesPerSecond(), c.rate);
        EXPECT_EQ(f.MillisecondsPerFrame(), c.ms);
        EXPECT_EQ(f.Channels(), c.channels);
        EXPECT_EQ(f.BitsPerSample(), c.bits);
        EXPECT_EQ(f.SamplesPerFrame(), c.samplesPerFrame);
        EXPECT_EQ(f.SamplesPer10Ms(), c.samplesPer10Ms);
        EXPECT_EQ(f.BytesPerFrame(), c.bytesPerFrame);
        EXPECT_EQ(f.FramesPerSecond(), c.framesPerSecond);
        EXPECT_EQ(f.MaxQueuedAudioFrames(), c.framesPerSecond);
        EXPECT_EQ(f.BytesPerSample(), c.bytesPerSample);
    }
}

TEST(AudioFormat, DefaultIsSharedAndEqualsItsConstruction) {
    const AudioFormat& d = AudioFormat::Default();
    EXPECT_EQ(&d, &AudioFormat::Default());
    const AudioFormat built(16000, 20, 1, 16);
    EXPECT_TRUE(d.Equals(built));
    EXPECT_TRUE(d == built);
    EXPECT_EQ(d.GetHashCode(), built.GetHashCode());
    EXPECT_EQ(d.SamplesPer10Ms(), 160);
    // The constant matches the frame's 640 bytes, not its 320 samples.
    EXPECT_EQ(d.BytesPerFrame(), AudioConstants::FrameBufferSizeInShorts);
}

TEST(AudioFormat, EqualityComparesFieldsAndAbsence) {
    const AudioFormat mono16k(16000, 20, 1, 16);
    const AudioFormat stereo8k(8000, 20, 2, 16);
    // Same frame sizes, different rate and channels.
    EXPECT_EQ(mono16k.SamplesPerFrame(), stereo8k.SamplesPerFrame());
    EXPECT_EQ(mono16k.BytesPerFrame(), stereo8k.BytesPerFrame());
    EXPECT_FALSE(mono16k == stereo8k);
    EXPECT_TRUE(mono16k != stereo8k);
    EXPECT_FALSE(mono16k.Equals(stereo8k));

    EXPECT_TRUE(mono16k.Equals(&mono16k));
    // A null pointer compares as unequal instead of being dereferenced.
    EXPECT_FALSE(mono16k.Equals(static_cast<const AudioFormat*>(nullptr)));
    EXPECT_FALSE(AudioFormat(16000, 20, 1, 16) == AudioFormat(16000, 20, 1, 8));

    const std::optional<AudioFormat> none, other, some = mono16k;
    EXPECT_TRUE(none == other);
    EXPECT_FALSE(some == none);
    EXPECT_TRUE(some != none);
    EXPECT_TRUE(some == std::optional<AudioFormat>(AudioFormat::Default()));
}

TEST(AudioFormat, HashFollowsTheFieldOrderWithWrapping) {
    const AudioFormat f(48000, 20, 2, 16);
    uint32_t h = 48000;
    // Multiplication binds before the xor, so the first step is 48000 * 397 = 19056000, then ^ 20
    // = 19056020. The unsigned type makes later overflow wrap in a defined way.
    for (uint32_t field : {20u, 1920u, 3840u, 50u, 50u, 16u, 2u, 2u}) h = h * 397u ^ field;
    EXPECT_EQ(f.GetHashCode(), static_cast<int32_t>(h));

    std::unordered_set<AudioFormat> set{AudioFormat::Default(), AudioFormat(16000, 20, 1, 16), f};
    // Three insertions leave two elements, since the first two formats are equal and share a hash.
    EXPECT_EQ(set.size(), 2u);
}

TEST(AudioFormat, RefusesFormatsThatCannotFrameAudio) {
    // 1001 ms would give 1000 / 1001 = 0 frames a second, 10 Hz at 50 frames a second 0 samples a
    // frame, and 2,000,000,000 Hz times 4 channels exceeds a 32-bit int.
    const int cases[][4] = {
        {16000, 0, 1, 16},    {16000, 1001, 1, 16}, {16000, -20, 1, 16},  {0, 20, 1, 16},
        {-8000, 20, 1, 16},   {16000, 20, 0, 16},   {16000, 20, -1, 16},  {16000, 20, 1, 0},
        {16000, 20, 1, -16},  {10, 20, 1, 16},      {2000000000, 20, 4, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " Hz, " << c[1] << " ms, " << c[2] << " ch, " << c[3] << " bits");
        try {
            AudioFormat(c[0], c[1], c[2], c[3]);
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("AudioFormat"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace AudioProcessing
