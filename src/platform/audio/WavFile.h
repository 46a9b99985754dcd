#pragma once
// Reading and writing RIFF/WAVE sound files. Reading takes integer PCM of 8, 16, 24 or 32 bits
// and IEEE floats of 32 or 64 bits (also in the extensible header), any rate and up to 8
// channels, and yields interleaved floats in -1 to 1. A data chunk that claims more than the
// file holds is read as far as the file goes (a recorder that was killed leaves such files);
// anything else malformed is refused with the reason. Writing makes 16-bit PCM.
//
// WavWriter appends to a file as sound arrives and keeps the header's sizes current, so the
// file is readable at any time.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::Audio {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

class WavFile {
public:
    static constexpr size_t kMaxFileBytes = 256u * 1024u * 1024u;

    static std::optional<WavData> Parse(std::span<const uint8_t> bytes, std::string* error);
    static std::optional<WavData> Read(const std::string& path, std::string* error);
    // The 16-bit PCM file of `data`.
    static std::vector<uint8_t> Encode(const WavData& data);
    static bool Write(const std::string& path, const WavData& data, std::string* error);
};

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::string& path, int sampleRate, int channels, std::string* error);
    // Appends interleaved frames, clamped to -1 to 1.
    bool Write(const float* samples, size_t frames);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    size_t FramesWritten() const { return frames_; }

private:
    void UpdateHeader();

    std::FILE* file_ = nullptr;
    int channels_ = 0;
    size_t frames_ = 0;
    std::vector<int16_t> scratch_;
};

}  // namespace Platform::Audio
