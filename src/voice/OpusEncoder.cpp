/*
 * Wraps a libopus encoder state and one output buffer, both set up by the constructor, which
 * throws if that fails. Encode advances the state with each block and returns a view into the
 * shared buffer, so a result must be used or copied before the next call.
 */
#include "voice/OpusEncoder.h"

#include <opus/opus.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Log.h"
#include "voice/OpusErrors.h"

namespace Voice {

using Platform::Log;

OpusEncoder::OpusEncoder(int srcSamplingRate, int srcChannelCount)
    : _sampleRate(srcSamplingRate), _channels(srcChannelCount), _encodedPacket(MaxPacketSize) {
    if (!IsOpusSampleRate(srcSamplingRate)) throw std::out_of_range("srcSamplingRate");
    if (srcChannelCount != 1 && srcChannelCount != 2) throw std::out_of_range("srcChannelCount");
    // At 48000 Hz this gives 120, 240, 480, 960, 1920 and 2880; at 8000 Hz, 20 to 480.
    for (double ms : {2.5, 5.0, 10.0, 20.0, 40.0, 60.0})
        permittedFrameSizes_.push_back(static_cast<int>(srcSamplingRate / 1000.0 * ms));
    // The state lives in memory of the size libopus asks for.
    _encoder = static_cast<::OpusEncoder*>(std::malloc(static_cast<size_t>(opus_encoder_get_size(srcChannelCount))));
    if (!_encoder) throw std::runtime_error("Exception occured while creating encoder");
    int rc = opus_encoder_init(_encoder, srcSamplingRate, srcChannelCount, OPUS_APPLICATION_VOIP);
    if (rc != OPUS_OK) {
        std::free(_encoder);
        _encoder = nullptr;
        throw std::runtime_error("Exception occured while creating encoder");
    }
}

OpusEncoder::~OpusEncoder() { std::free(_encoder); }

std::span<const uint8_t> OpusEncoder::Encode(std::span<const float> pcm) {
    if (!_encoder) {
        Log::Error("Encoder empty??");
        return {};
    }
    // Samples per channel: 1920 stereo floats make a frame of 960. The size is not checked against
    // permittedFrameSizes_ here; libopus answers a wrong one with a negative code, which ends in
    // an empty result.
    const int frameSize = static_cast<int>(pcm.size()) / _channels;
    int n = opus_encode_float(_encoder, pcm.data(), frameSize, _encodedPacket.data(), MaxPacketSize);
    // A result of 0 or 1 byte is no error to libopus, but it is logged below and handed on as
    // nothing to send.
    if (n > 1) return std::span<const uint8_t>(_encodedPacket.data(), static_cast<size_t>(n));
    Log::Error("Opus encoder gave " + std::to_string(n) + " for a block");
    if (n < 0) {
        Log::Error("Encoding error: " + OpusErrorName(n));
        Log::Error("Input = " + std::to_string(pcm.size()));
    }
    return {};
}

void OpusEncoder::ResetState() {
    if (!_encoder) return;
    // Clears the signal history, so the next block is encoded as the start of a new stream.
    int rc = opus_encoder_ctl(_encoder, OPUS_RESET_STATE);
    if (rc != OPUS_OK) Log::Error("Resetting encoder had response: " + std::to_string(rc));
}

}  // namespace Voice
