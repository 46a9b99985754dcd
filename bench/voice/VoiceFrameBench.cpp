// One 20 ms voice frame through the whole path between two clients: Opus encoding of the 16 kHz
// block, the voice packet, OCB2 encryption, decryption at the other end, reading the packet and
// decoding it through the speaker's jitter buffer to 48 kHz. The Opus encode and decode alone
// are the floor the path is measured against.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "voice/AudioDecodingBuffer.h"
#include "voice/CryptState.h"
#include "voice/OpusDecoder.h"
#include "voice/OpusEncoder.h"
#include "voice/VoicePacket.h"

namespace {

using Voice::AudioDecodingBuffer;
using Voice::CryptState;
using Voice::VoicePacket;

// A second of a voiced, changing signal (harmonics of a gliding pitch under a syllable-rate
// envelope, with a little noise), cut into 50 blocks of 320 samples at 16 kHz.
std::vector<std::vector<float>> SpeechLikeBlocks() {
    std::vector<std::vector<float>> blocks(50, std::vector<float>(320));
    uint32_t noise = 12345;
    double phase = 0;
    for (int i = 0; i < 16000; ++i) {
        const double t = i / 16000.0;
        const double pitch = 120 + 40 * std::sin(2 * std::numbers::pi * 0.7 * t);
        phase += 2 * std::numbers::pi * pitch / 16000;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(h * phase) / h;
        const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 4 * t);
        noise = noise * 1664525u + 1013904223u;
        const double n = (static_cast<double>(noise >> 8) / 16777216.0 - 0.5) * 0.02;
        blocks[static_cast<size_t>(i / 320)][static_cast<size_t>(i % 320)] = static_cast<float>(0.25 * envelope * v + n);
    }
    return blocks;
}

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

void BM_OpusEncodeDecodeOnly(benchmark::State& state) {
    auto blocks = SpeechLikeBlocks();
    Voice::OpusEncoder encoder(16000, 1);
    Voice::OpusDecoder decoder(48000, 1);
    std::vector<float> out(5760);
    size_t i = 0;
    for (auto _ : state) {
        auto frame = encoder.Encode(blocks[i++ % blocks.size()]);
        benchmark::DoNotOptimize(decoder.Decode(frame, out));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_OpusEncodeDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_VoiceFrameEncodeEncryptDecryptDecode(benchmark::State& state) {
    auto blocks = SpeechLikeBlocks();
    const std::string key(16, 'k'), clientNonce(16, 'c'), serverNonce(16, 's');
    CryptState sender, receiver;  // the receiver decrypts with the sender's encrypting nonce
    sender.SetKey(Bytes(key), Bytes(clientNonce), Bytes(serverNonce));
    receiver.SetKey(Bytes(key), Bytes(serverNonce), Bytes(clientNonce));
    Voice::OpusEncoder encoder(16000, 1);
    AudioDecodingBuffer jitter(48000, 1);
    std::vector<float> out(960);
    int64_t sequence = 0;
    size_t i = 0;
    for (auto _ : state) {
        auto frame = encoder.Encode(blocks[i++ % blocks.size()]);
        auto packet = VoicePacket::BuildOpus(sequence, frame, false);
        auto datagram = sender.Encrypt(packet);
        auto plain = receiver.Decrypt(datagram);
        auto voice = VoicePacket::ReadOpus(*plain, false, nullptr);
        jitter.AddEncodedPacket(voice->sequence, std::move(voice->data), false);
        if (sequence < 4) {  // the buffer plays once three frames have arrived
            sequence += 2;
            continue;
        }
        benchmark::DoNotOptimize(jitter.Read(out.data(), 0, 960));
        sequence += 2;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_VoiceFrameEncodeEncryptDecryptDecode)->Unit(benchmark::kMicrosecond);

// What the path adds to libopus: the packet, both ends of OCB2 and reading the packet, for a
// typical frame of 60 bytes.
void BM_VoicePacketEncryptDecrypt(benchmark::State& state) {
    const std::string key(16, 'k'), clientNonce(16, 'c'), serverNonce(16, 's');
    CryptState sender, receiver;
    sender.SetKey(Bytes(key), Bytes(clientNonce), Bytes(serverNonce));
    receiver.SetKey(Bytes(key), Bytes(serverNonce), Bytes(clientNonce));
    std::vector<uint8_t> frame(60, 0x5A);
    int64_t sequence = 0;
    for (auto _ : state) {
        auto datagram = sender.Encrypt(VoicePacket::BuildOpus(sequence, frame, false));
        auto plain = receiver.Decrypt(datagram);
        benchmark::DoNotOptimize(VoicePacket::ReadOpus(*plain, false, nullptr));
        sequence += 2;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_VoicePacketEncryptDecrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
