/*
 * Builds WAVE files byte by byte in memory and checks what the parser makes of them, then writes a
 * real file and reads it back. Wave lays out the chunks at fixed offsets, and several tests damage
 * its result at those offsets, so a change to its layout also moves the bytes they patch or cut.
 * Parsing yields interleaved float samples, or no value and a reason in the error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "platform/audio/WavFile.h"

namespace Platform::Audio {
namespace {

// WAVE numbers are little-endian, so the lowest byte goes first on any host.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A WAVE file with one format chunk of `fmtSize` bytes and the given data bytes.
std::vector<uint8_t> Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data,
                          bool extensible = false) {
    // The RIFF size stays 0, so the files that parse below also show that the reader does not
    // depend on it. The LIST chunk starts at byte 12 and the format chunk at byte 24.
    std::vector<uint8_t> b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    b.insert(b.end(), {'L', 'I', 'S', 'T'});  // an odd-sized chunk to skip, with its pad byte
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    b.insert(b.end(), {'f', 'm', 't', ' '});
    Put32(b, extensible ? 40 : 16);
    Put16(b, extensible ? 0xFFFE : format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, bits);
    // The extensible form adds 24 bytes to the basic 16: the extension's size of 22, the valid
    // bits, the speaker mask and a 16-byte subformat id. The real format code is in the first two
    // bytes of that id; the other 14 are left zero, so the reader has to accept the id by its code
    // alone.
    if (extensible) {
        Put16(b, 22);
        Put16(b, bits);
        Put32(b, 3);
        Put16(b, format);
        b.insert(b.end(), 14, 0);
    }
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(WavFileTest, ReadsEverySampleFormatAsFloats) {
    float half = 0.5f;
    uint32_t halfBits;
    std::memcpy(&halfBits, &half, 4);
    double quarter = -0.25;
    uint64_t quarterBits;
    std::memcpy(&quarterBits, &quarter, 8);
    std::vector<uint8_t> f64;
    for (int i = 0; i < 8; ++i) f64.push_back(static_cast<uint8_t>(quarterBits >> (8 * i)));
    // Integers are divided by half their range. 8-bit samples are unsigned around 128, so 192
    // gives 64 / 128 = 0.5. Wider ones are signed: 0x4000 is 16384 / 32768 = 0.5, and 0xC000 is
    // -16384, which gives -0.5.
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
        std::vector<float> expected;
    } cases[] = {
        {"8-bit", Wave(1, 1, 8000, 8, {0, 128, 192}), {-1.f, 0.f, 0.5f}},
        {"16-bit stereo", Wave(1, 2, 16000, 16, {0x00, 0x40, 0x00, 0xC0}), {0.5f, -0.5f}},
        {"24-bit", Wave(1, 1, 48000, 24, {0x00, 0x00, 0x40}), {0.5f}},
        {"32-bit", Wave(1, 1, 48000, 32, {0, 0, 0, 0xC0}), {-0.5f}},
        {"float", Wave(3, 1, 44100, 32, {uint8_t(halfBits), uint8_t(halfBits >> 8), uint8_t(halfBits >> 16), uint8_t(halfBits >> 24)}),
         {0.5f}},
        {"double", Wave(3, 1, 44100, 64, f64), {-0.25f}},
        {"extensible 16-bit", Wave(1, 1, 22050, 16, {0x00, 0x20}, true), {0.25f}},
        {"data beyond the end is read as far as it goes", [] {
             auto w = Wave(1, 1, 8000, 16, {0x00, 0x40, 0x00});
             // Steps back over the 3 data bytes and the 4-byte size to reach the size's lowest
             // byte. The three bytes that exist hold one whole 16-bit sample; the odd byte left
             // over is dropped.
             w[w.size() - 3 - 4] = 100;  // the data chunk claims 100 bytes
             return w;
         }(), {0.5f}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto got = WavFile::Parse(c.file, &error);
        ASSERT_TRUE(got) << c.label << ": " << error;
        ASSERT_EQ(got->samples.size(), c.expected.size()) << c.label;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(got->samples[i], c.expected[i], 1e-6) << c.label;
    }
}

TEST(WavFileTest, RefusesMalformedFilesWithAReason) {
    auto good = Wave(1, 1, 8000, 16, {0, 0});
    auto truncatedFmt = good;
    truncatedFmt.resize(40);  // inside the format chunk's body
    auto noData = Wave(1, 1, 8000, 16, {});
    // With no samples the file ends in the 8-byte data header, so this cut leaves a complete
    // format chunk as the last one.
    noData.resize(noData.size() - 8);  // drop the data chunk's header
    auto hugeChunk = Wave(1, 1, 8000, 16, {0, 0});
    // Bytes 16 to 19 are the LIST chunk's size, here 0x7FFFFFFF. Skipping that far passes the end
    // of the file, so the format chunk behind it is never reached.
    hugeChunk[16] = 0xFF, hugeChunk[17] = 0xFF, hugeChunk[18] = 0xFF, hugeChunk[19] = 0x7F;  // the LIST chunk
    struct Case {
        const char* label;
        std::vector<uint8_t> file;
        const char* why;
    } cases[] = {
        {"empty", {}, "not a RIFF"},
        {"other RIFF", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF"},
        {"truncated format", truncatedFmt, "truncated"},
        {"no data", noData, "no data chunk"},
        {"chunk beyond the end", hugeChunk, "no format chunk"},
        {"ADPCM", Wave(2, 1, 8000, 4, {0}), "unsupported sample format"},
        {"no channels", Wave(1, 0, 8000, 16, {0, 0}), "channel count"},
        {"nine channels", Wave(1, 9, 8000, 16, {0, 0}), "channel count"},
        {"rate 0", Wave(1, 1, 0, 16, {0, 0}), "sample rate"},
        {"12-bit", Wave(1, 1, 8000, 12, {0, 0}), "sample size"},
        {"16-bit float", Wave(3, 1, 8000, 16, {0, 0}), "sample size"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.file, &error)) << c.label;
        // Only a part of the message is compared, enough to prove that the file was refused for
        // the intended reason and not by an earlier check.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.label << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(WavFile::Read("/nonexistent/x.wav", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(WavFileTest, WriterKeepsTheFileReadableAndRoundTripsWithin16Bits) {
    auto path = (std::filesystem::temp_directory_path() / ("wavwriter-" + std::to_string(::getpid()) + ".wav")).string();
    WavWriter w;
    std::string error;
    ASSERT_TRUE(w.Open(path, 16000, 2, &error)) << error;
    std::vector<float> block;
    for (int i = 0; i < 200; ++i) block.push_back(std::sin(i * 0.1f) * 0.8f);
    block.push_back(3.f);  // clamped
    block.push_back(-3.f);
    // Write counts frames, not samples: the 202 interleaved values are 101 stereo frames.
    ASSERT_TRUE(w.Write(block.data(), block.size() / 2));
    // Readable before Close, with the frames so far.
    auto mid = WavFile::Read(path, &error);
    ASSERT_TRUE(mid) << error;
    EXPECT_EQ(mid->Frames(), 101u);
    w.Close();
    auto back = WavFile::Read(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, 16000);
    EXPECT_EQ(back->channels, 2);
    ASSERT_EQ(back->samples.size(), block.size());
    // Rounding to 16 bits may move a sample by half a step of 1 / 32768; the small extra covers
    // float error.
    for (size_t i = 0; i < 200; ++i) EXPECT_NEAR(back->samples[i], block[i], 0.5 / 32768 + 1e-7);
    // The largest 16-bit value is 32767 / 32768, about 0.00003 below 1, so a clamped peak does not
    // come back as exactly 1.
    EXPECT_NEAR(back->samples[200], 1.f, 1e-4);
    EXPECT_NEAR(back->samples[201], -1.f, 1e-4);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Platform::Audio
