/*
 * Writes blocks of arbitrary length into the pass-through filter and reads them back as frames of
 * a fixed size. Unread bytes wait in a 10,000-byte buffer between a read and a write position, so
 * the tests check those positions and the byte order across block borders. They also cover what is
 * kept when a block does not fit.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

#include "audio_processing/NullAudioFilter.h"

namespace AudioProcessing {
namespace {

// Builds a counting pattern that wraps from 255 to 0, so misplaced bytes show up in comparisons;
// different start values tell blocks apart.
std::vector<uint8_t> Bytes(size_t n, uint8_t first = 0) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), first);
    return v;
}

TEST(NullAudioFilter, RecutsBlocksIntoFrames) {
    NullAudioFilter filter(640);
    const auto block1 = Bytes(1000, 0), block2 = Bytes(280, 100);
    std::vector<uint8_t> frame(640);
    bool more = true;

    filter.Write(block1);
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(std::vector<uint8_t>(block1.begin(), block1.begin() + 640), frame);
    // 360 bytes remain, too few for a frame, and they must survive this failed read to begin the
    // next one.
    EXPECT_FALSE(filter.Read(frame, more));

    filter.Write(block2);
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_FALSE(more);
    std::vector<uint8_t> expected(block1.begin() + 640, block1.end());
    expected.insert(expected.end(), block2.begin(), block2.end());
    EXPECT_EQ(expected, frame);
    // 360 + 280 bytes made exactly one frame, and with nothing unread both positions return to the
    // start.
    EXPECT_EQ(filter.ReadPosition(), 0);
    EXPECT_EQ(filter.WritePosition(), 0);
}

TEST(NullAudioFilter, ReportsMoreFramesAndRefusesShortBuffers) {
    NullAudioFilter filter(4);
    filter.Write(Bytes(9));
    std::vector<uint8_t> small(3), frame(4);
    bool more = true;
    EXPECT_FALSE(filter.Read(small, more));
    // A buffer that is too short reports no more frames even though two are waiting, which ends a
    // caller's read loop; the nine bytes stay.
    EXPECT_FALSE(more);
    EXPECT_EQ(filter.UnreadBytes(), 9);
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_TRUE(more);
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(frame, (std::vector<uint8_t>{4, 5, 6, 7}));
    EXPECT_FALSE(filter.Read(frame, more));
}

TEST(NullAudioFilter, MakesRoomByCompactingOrDroppingUnreadAudio) {
    std::vector<uint8_t> frame(2000);
    bool more = false;

    // Unread bytes that fit beside the new block are moved to the front and read first.
    NullAudioFilter compact(2000);
    compact.Write(Bytes(9000, 0));
    ASSERT_TRUE(compact.Read(frame, more));  // 7000 unread at 2000..9000
    compact.Write(Bytes(2000, 50));           // 9000 + 2000 > 10000: compaction
    EXPECT_EQ(compact.ReadPosition(), 0);
    EXPECT_EQ(compact.WritePosition(), 9000);
    ASSERT_TRUE(compact.Read(frame, more));
    // The first read took bytes 0 to 1999, so the next frame opens with pattern value 2000 % 256 =
    // 208.
    EXPECT_EQ(frame[0], static_cast<uint8_t>(2000 % 256));

    // 9000 unread and a 2000-byte block: the old audio goes, the new block stays.
    NullAudioFilter drop(2000);
    drop.Write(Bytes(9000, 0));
    drop.Write(Bytes(2000, 7));
    // Even after compaction 9000 + 2000 bytes would exceed 10,000, so no part of the old audio
    // stays.
    EXPECT_EQ(drop.UnreadBytes(), 2000);
    ASSERT_TRUE(drop.Read(frame, more));
    EXPECT_FALSE(more);
    EXPECT_EQ(frame, Bytes(2000, 7));

    // A block larger than the buffer keeps only its first 10,000 bytes.
    NullAudioFilter huge(2000);
    const auto block = Bytes(12000, 3);
    huge.Write(block);
    EXPECT_EQ(huge.UnreadBytes(), NullAudioFilter::BufferSize);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(huge.Read(frame, more));
    // Five reads of 2000 bytes empty the buffer, leaving the last one, bytes 8000 to 9999, in the
    // frame.
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 8000, block.begin() + 10000), frame);
    EXPECT_FALSE(more);
}

TEST(NullAudioFilter, IgnoresTheLoudspeakerSignal) {
    NullAudioFilter filter(4);
    filter.Write(Bytes(4, 10));
    filter.RegisterFramePlayed(Bytes(400, 99));
    std::vector<uint8_t> frame(4);
    bool more = true;
    ASSERT_TRUE(filter.Read(frame, more));
    EXPECT_EQ(frame, Bytes(4, 10));
    // Had the 400 played bytes entered the buffer, this read would have found another frame.
    EXPECT_FALSE(filter.Read(frame, more));
}

TEST(NullAudioFilter, RefusesFramesOfNoBytes) {
    EXPECT_THROW(NullAudioFilter(0), std::invalid_argument);
    EXPECT_THROW(NullAudioFilter(-640), std::invalid_argument);
}

}  // namespace
}  // namespace AudioProcessing
