/*
 * Converts between WAV bytes and interleaved float samples from -1 to 1. WavFile handles whole
 * files: Parse walks the chunks and decodes the first data chunk, Read feeds it from disk, and
 * Encode and Write produce 16-bit PCM. WavWriter produces the same format block by block, starting
 * from a header with zero sizes that it patches as the file grows. Both sides of the writing share
 * Header and ToPcm16, so the header's layout is also what the patching relies on.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Platform::Audio {

namespace {

// The top byte is cast before its shift, because a value of 128 or more moved up by 24 would not
// fit a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Builds 44 bytes: 12 for RIFF/WAVE, 24 for the format chunk and 8 for the data chunk's head. The
// 36 is all that follows the RIFF size field except the samples. UpdateHeader patches offsets 4
// and 40, so a change of layout here must be made there too.
std::vector<uint8_t> Header(int sampleRate, int channels, uint32_t dataBytes) {
    std::vector<uint8_t> h;
    h.reserve(44);
    PutTag(h, "RIFF");
    Put32(h, 36 + dataBytes);
    PutTag(h, "WAVE");
    PutTag(h, "fmt ");
    Put32(h, 16);
    Put16(h, 1);
    Put16(h, static_cast<uint16_t>(channels));
    Put32(h, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(h, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(h, static_cast<uint16_t>(channels * 2));
    Put16(h, 16);
    PutTag(h, "data");
    Put32(h, dataBytes);
    return h;
}

int16_t ToPcm16(float v) {
    // The same scale as reading (1/32768), so a round trip moves a sample by half a step at most.
    long s = std::lrint(static_cast<double>(std::clamp(v, -1.f, 1.f)) * 32768.0);
    // 1.0 scales to 32768, one more than fits, and becomes 32767; -1.0 maps to -32768 exactly.
    return static_cast<int16_t>(std::clamp(s, -32768L, 32767L));
}

}  // namespace

// The format chunk must come before the data chunk; chunks of other kinds are skipped. Each
// failure returns nullopt, with the reason in error if the caller passed one.
std::optional<WavData> WavFile::Parse(std::span<const uint8_t> b, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<WavData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    int format = -1, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    // Guarantees a readable chunk head, and also that body is at most b.size(), so the
    // subtractions below cannot wrap.
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        size_t size = Le32(chunk + 4);
        size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The sample size sits at offset 14 and takes two bytes, hence the minimum of 16.
            if (size < 16 || body + size > b.size()) return fail("format chunk is truncated");
            format = Le16(b.data() + body);
            channels = Le16(b.data() + body + 2);
            rate = Le32(b.data() + body + 4);
            bits = Le16(b.data() + body + 14);
            if (format == 0xFFFE) {
                if (size < 40) return fail("extensible format chunk is truncated");
                format = Le16(b.data() + body + 24);  // the sub-format's first two bytes
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (format < 0) return fail("data before the format chunk");
            if (format != 1 && format != 3) return fail("unsupported sample format " + std::to_string(format));
            if (channels < 1 || channels > 8) return fail("unsupported channel count " + std::to_string(channels));
            if (rate < 1000 || rate > 384000) return fail("unsupported sample rate " + std::to_string(rate));
            bool pcm = format == 1;
            if ((pcm && bits != 8 && bits != 16 && bits != 24 && bits != 32) || (!pcm && bits != 32 && bits != 64))
                return fail("unsupported sample size " + std::to_string(bits));
            size_t bytesPerSample = static_cast<size_t>(bits) / 8;
            // A declared size that runs past the input is cut to the bytes present, so a file with
            // its end missing still decodes.
            size_t available = std::min(size, b.size() - body);
            size_t frameBytes = bytesPerSample * static_cast<size_t>(channels);
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so
            // 4 samples.
            size_t count = available / frameBytes * static_cast<size_t>(channels);
            WavData out;
            out.sampleRate = static_cast<int>(rate);
            out.channels = channels;
            out.samples.resize(count);
            const uint8_t* p = b.data() + body;
            for (size_t i = 0; i < count; ++i, p += bytesPerSample) {
                float v = 0;
                if (pcm) {
                    switch (bits) {
                        // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255
                        // becomes about 0.992.
                        case 8: v = (static_cast<int>(p[0]) - 128) / 128.f; break;
                        case 16: v = static_cast<int16_t>(Le16(p)) / 32768.f; break;
                        case 24: {
                            // The three bytes go to the top of a 32-bit word so that their sign
                            // bit becomes its sign bit. Bytes 00 00 80 give the lowest int32,
                            // which scales to -1.
                            int32_t s = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                                             static_cast<uint32_t>(p[2]) << 24);
                            v = static_cast<float>(s / 2147483648.0);
                            break;
                        }
                        default: v = static_cast<float>(static_cast<int32_t>(Le32(p)) / 2147483648.0); break;
                    }
                } else if (bits == 32) {
                    uint32_t u = Le32(p);
                    std::memcpy(&v, &u, 4);
                } else {
                    uint64_t u = Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32;
                    double d;
                    std::memcpy(&d, &u, 8);
                    v = static_cast<float>(d);
                }
                // Float files can hold values beyond full scale, which are clamped, or NaN and
                // infinities, which become silence.
                out.samples[i] = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
            }
            return out;
        }
        // Compared with what remains rather than added to body, so a huge size cannot overflow the
        // sum.
        if (size > b.size() - body) break;
        // Chunks are padded to an even length: a size of 5 takes 6 bytes.
        pos = body + size + (size & 1);
    }
    return fail(format < 0 ? "no format chunk" : "no data chunk");
}

std::optional<WavData> WavFile::Read(const std::string& path, std::string* error) {
    // Opened at the end so that tellg gives the size, which is checked against the limit before
    // any memory is allocated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    auto size = static_cast<size_t>(in.tellg());
    if (size > kMaxFileBytes) {
        if (error) *error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    std::string why;
    auto data = Parse(bytes, &why);
    if (!data && error) *error = path + ": " + why;
    return data;
}

std::vector<uint8_t> WavFile::Encode(const WavData& data) {
    auto out = Header(data.sampleRate, data.channels, static_cast<uint32_t>(data.samples.size() * 2));
    out.reserve(out.size() + data.samples.size() * 2);
    for (float v : data.samples) Put16(out, static_cast<uint16_t>(ToPcm16(v)));
    return out;
}

bool WavFile::Write(const std::string& path, const WavData& data, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto bytes = Encode(data);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int sampleRate, int channels, std::string* error) {
    // Completes a file that is still open, even when the new arguments are then refused.
    Close();
    if (sampleRate <= 0 || channels < 1 || channels > 8) {
        if (error) *error = "unsupported format";
        return false;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    channels_ = channels;
    frames_ = 0;
    auto h = Header(sampleRate, channels, 0);
    std::fwrite(h.data(), 1, h.size(), file_);
    // Flushed so that the file on disk is a valid, empty WAV before the first block arrives.
    std::fflush(file_);
    return true;
}

// Appends whole interleaved frames; samples must hold frames times the channel count given to
// Open. Returns false when no file is open.
bool WavWriter::Write(const float* samples, size_t frames) {
    if (!file_) return false;
    size_t n = frames * static_cast<size_t>(channels_);
    // The RIFF sizes are 32 bits: stop before they would overflow.
    if ((frames_ * channels_ + n) * 2 > 0xFFFFFF00u) return false;
    scratch_.resize(n);
    for (size_t i = 0; i < n; ++i) scratch_[i] = ToPcm16(samples[i]);
    std::vector<uint8_t> bytes;
    bytes.reserve(n * 2);
    for (int16_t s : scratch_) Put16(bytes, static_cast<uint16_t>(s));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    frames_ += frames;
    // Done for each block, so a process that ends without Close still leaves sizes that cover the
    // blocks written.
    UpdateHeader();
    return ok;
}

// Rewrites the two size fields in place. After 480 stereo frames the data size is 1920 and the
// RIFF size 1956.
void WavWriter::UpdateHeader() {
    uint32_t dataBytes = static_cast<uint32_t>(frames_ * static_cast<size_t>(channels_) * 2);
    long end = std::ftell(file_);
    uint8_t riff[4], data[4];
    for (int i = 0; i < 4; ++i) {
        riff[i] = static_cast<uint8_t>((36 + dataBytes) >> (8 * i));
        data[i] = static_cast<uint8_t>(dataBytes >> (8 * i));
    }
    std::fseek(file_, 4, SEEK_SET);
    std::fwrite(riff, 1, 4, file_);
    std::fseek(file_, 40, SEEK_SET);
    std::fwrite(data, 1, 4, file_);
    // Back to the end, or the next block would overwrite samples from offset 44 on.
    std::fseek(file_, end, SEEK_SET);
    std::fflush(file_);
}

// Clearing file_ makes a second call do nothing, which matters because Open and the destructor
// both call this.
void WavWriter::Close() {
    if (!file_) return;
    UpdateHeader();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace Platform::Audio
