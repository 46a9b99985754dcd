// The jitter buffer: initial buffering, the sequence rules, concealment, overflow and the end
// of a transmission, with real Opus frames.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/engine/core/Log.h"
#include "voice/AudioDecodingBuffer.h"
#include "voice/OpusEncoder.h"

namespace Voice {
namespace {

using Platform::LogCapture;

// 20 ms Opus frames of a 440 Hz tone at 16 kHz, as the microphone sends them.
std::vector<std::vector<uint8_t>> Frames(int n) {
    OpusEncoder encoder(16000, 1);
    std::vector<std::vector<uint8_t>> out;
    std::vector<float> block(320);
    for (int f = 0; f < n; ++f) {
        for (int i = 0; i < 320; ++i)
            block[static_cast<size_t>(i)] = 0.4f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * (f * 320 + i) / 16000.0));
        auto frame = encoder.Encode(block);
        out.emplace_back(frame.begin(), frame.end());
    }
    return out;
}

// Pulls until the buffer has nothing more to decode; the floats that came from audio.
int Drain(AudioDecodingBuffer& b) {
    std::vector<float> out(20000);
    return b.Read(out.data(), 0, static_cast<int>(out.size()));
}

TEST(AudioDecodingBufferTest, SequenceRulesCountLossesConcealAndDropStaleFrames) {
    auto frames = Frames(12);
    struct Case {
        const char* label;
        std::vector<std::pair<int64_t, bool>> packets;  // sequence, last
        int decodedFloats;
        int64_t lost;
        int64_t expectedNext;
        const char* logged;
    } cases[] = {
        {"in order", {{0, false}, {2, false}, {4, false}}, 3 * 960, 0, 6, nullptr},
        // At 10 the expected sequence is 6: 4 lost, one 10 ms frame (480 floats) concealed.
        {"gap", {{0, false}, {2, false}, {4, false}, {10, false}}, 4 * 960 + 480, 4, 12, nullptr},
        {"stale frame dropped", {{0, false}, {2, false}, {4, false}, {6, false}, {2, false}}, 4 * 960, 0, 8,
         "Received old packet 2 expecting 8"},
        {"stale last frame decoded", {{0, false}, {2, false}, {4, false}, {6, false}, {2, true}}, 5 * 960, 0, 0, nullptr},
        {"far ahead", {{0, false}, {2, false}, {4, false}, {100, false}}, 4 * 960, 0, 102, "changed abruptly pkt: 100 last: 4"},
        {"far behind: a reset sequence", {{0, false}, {2, false}, {60, false}, {4, false}}, 4 * 960, 0, 6, "possibly reset"},
    };
    for (const auto& c : cases) {
        AudioDecodingBuffer buffer(48000, 1);
        LogCapture log;
        size_t f = 0;
        for (auto [seq, last] : c.packets) buffer.AddEncodedPacket(seq, frames[f++], last);
        EXPECT_EQ(Drain(buffer), c.decodedFloats) << c.label;
        EXPECT_EQ(buffer.NumPacketsLost(), c.lost) << c.label;
        EXPECT_EQ(buffer.NextSequenceToDecode(), c.expectedNext) << c.label;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.label << "\n" << log.Joined();
        }
    }
}

TEST(AudioDecodingBufferTest, BuffersThreeFramesAndStartsAfreshAfterTheLast) {
    auto frames = Frames(8);
    AudioDecodingBuffer buffer(48000, 1);
    std::vector<float> out(1920, 7.f);
    buffer.AddEncodedPacket(0, frames[0], false);
    buffer.AddEncodedPacket(2, frames[1], false);
    EXPECT_FALSE(buffer.HasFilledInitialBuffer());
    EXPECT_EQ(buffer.Read(out.data(), 0, 960), 0);
    EXPECT_EQ(out[500], 0.f);  // silence while buffering
    buffer.AddEncodedPacket(4, frames[2], true);
    EXPECT_TRUE(buffer.HasFilledInitialBuffer());
    // One pull of 960: the first frame. The last frame ends playback once decoded.
    EXPECT_EQ(buffer.Read(out.data(), 0, 960), 960);
    EXPECT_GT(std::fabs(out[700]), 0.f);
    EXPECT_EQ(buffer.Read(out.data(), 0, 1920), 1920);
    EXPECT_FALSE(buffer.HasFilledInitialBuffer());
    EXPECT_EQ(buffer.NextSequenceToDecode(), 0);
    // A new transmission from sequence 0 is taken without complaint.
    LogCapture log;
    for (int i = 0; i < 3; ++i) buffer.AddEncodedPacket(2 * i, frames[static_cast<size_t>(3 + i)], false);
    EXPECT_GE(Drain(buffer), 3 * 960);
    EXPECT_EQ(buffer.NumPacketsLost(), 0);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u) << log.Joined();
}

TEST(AudioDecodingBufferTest, DropsFramesBeyondElevenAndServesOnlyItsOwner) {
    auto frames = Frames(12);
    AudioDecodingBuffer buffer(48000, 2);
    for (int i = 0; i < 12; ++i) buffer.AddEncodedPacket(2 * i, frames[static_cast<size_t>(i)], false);
    EXPECT_EQ(buffer.QueuedPackets(), 11u);
    buffer.SetOwner(5);
    std::vector<float> out(1920, 3.f);
    EXPECT_EQ(buffer.ReadFor(6, out.data(), 0, 1920), 0);
    EXPECT_EQ(out[0], 0.f);
    EXPECT_EQ(buffer.ReadFor(5, out.data(), 0, 1920), 1920);  // stereo: 960 frames of 2 floats

    // Back in the pool: reset, owner cleared, reused for the next speaker.
    DecodingBufferPool pool(48000, 2);
    auto lent = pool.GetDecodingBuffer();
    lent->SetOwner(5);
    for (int i = 0; i < 3; ++i) lent->AddEncodedPacket(2 * i, frames[static_cast<size_t>(i)], false);
    AudioDecodingBuffer* raw = lent.get();
    pool.ReturnDecodingBuffer(std::move(lent));
    EXPECT_EQ(pool.IdleCount(), 1u);
    auto again = pool.GetDecodingBuffer();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->Owner(), 0u);
    EXPECT_EQ(again->QueuedPackets(), 0u);
    EXPECT_FALSE(again->HasFilledInitialBuffer());
}

TEST(OpusCodecTest, EncoderAndDecoderCheckTheirFormat) {
    EXPECT_THROW(OpusEncoder(44100, 1), std::out_of_range);
    EXPECT_THROW(OpusEncoder(16000, 3), std::out_of_range);
    EXPECT_THROW(OpusDecoder(22050, 1), std::out_of_range);
    EXPECT_THROW(OpusDecoder(48000, 0), std::out_of_range);
    OpusEncoder encoder(16000, 1);
    EXPECT_EQ(encoder.PermittedFrameSizes(), (std::vector<int>{40, 80, 160, 320, 640, 960}));
    // Loud noise still fits the 1020-byte frame.
    std::vector<float> noise(320);
    uint32_t x = 1;
    for (auto& v : noise) v = static_cast<float>((x = x * 1664525u + 1013904223u) >> 8) / 16777216.f * 2 - 1;
    auto frame = encoder.Encode(noise);
    EXPECT_GT(frame.size(), 1u);
    EXPECT_LE(frame.size(), 1020u);
    EXPECT_EQ(OpusDecoder::GetChannels(frame), 1);
    LogCapture log;
    OpusDecoder decoder(48000, 1);
    std::vector<float> out(5760);
    std::vector<uint8_t> junk{0xFF, 0xFF, 0xFF};
    EXPECT_LT(decoder.Decode(junk, out), 0);
    EXPECT_TRUE(log.Contains("Decoding error"));
}

}  // namespace
}  // namespace Voice
