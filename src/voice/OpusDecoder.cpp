/*
 * Wraps a libopus decoder state held in one malloc'd block. The constructor either leaves a fully
 * initialised state or throws; Decode then advances that state frame by frame, so frames must be
 * given in playing order, and ResetState clears the history while keeping the block.
 */
#include "voice/OpusDecoder.h"

#include <opus/opus.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Log.h"
#include "voice/OpusErrors.h"

namespace Voice {

using Platform::Log;

OpusDecoder::OpusDecoder(int outputSampleRate, int outputChannelCount)
    : _outputSampleRate(outputSampleRate), _outputChannelCount(outputChannelCount) {
    if (!IsOpusSampleRate(outputSampleRate)) throw std::out_of_range("outputSampleRate");
    if (outputChannelCount != 1 && outputChannelCount != 2) throw std::out_of_range("outputChannelCount");
    _decoder = static_cast<::OpusDecoder*>(std::malloc(static_cast<size_t>(opus_decoder_get_size(outputChannelCount))));
    if (!_decoder) throw std::runtime_error("Exception occured while creating decoder, " + std::to_string(OPUS_ALLOC_FAIL));
    int rc = opus_decoder_init(_decoder, outputSampleRate, outputChannelCount);
    if (rc != OPUS_OK) {
        // The destructor does not run when a constructor throws, so the block has to be freed
        // here.
        std::free(_decoder);
        _decoder = nullptr;
        throw std::runtime_error("Exception occured while creating decoder, " + std::to_string(rc));
    }
}

OpusDecoder::~OpusDecoder() { std::free(_decoder); }

int OpusDecoder::Decode(std::span<const uint8_t> encodedData, std::span<float> outputPcm, int lostFrameSize) {
    if (!_decoder) {
        Log::Error("Encoder empty??");
        return 0;
    }
    // libopus counts samples per channel, the span counts floats: 1920 floats in stereo are room
    // for 960.
    const int capacity = static_cast<int>(outputPcm.size()) / _outputChannelCount;
    // For real data this is only the upper limit, as the packet sets its own length. For a lost
    // frame it is the length to conceal, so a caller leaving lostFrameSize at 0 gets no
    // concealment.
    int frameSize = encodedData.empty() ? std::min(lostFrameSize, capacity) : capacity;
    if (encodedData.size() > static_cast<size_t>(INT_MAX)) return static_cast<int>(OpusErrors::InvalidPacket);
    int n = opus_decode_float(_decoder, encodedData.empty() ? nullptr : encodedData.data(), static_cast<opus_int32>(encodedData.size()),
                              outputPcm.data(), frameSize, EnableForwardErrorCorrection ? 1 : 0);
    // Zero samples are logged like an error but returned as 0, so callers can treat negative
    // values as libopus codes.
    if (n < 1) {
        Log::Error("Decoding error: " + OpusErrorName(n));
        return n < 0 ? n : 0;
    }
    // Back from samples per channel to floats: 480 in stereo give 960.
    return n * _outputChannelCount;
}

void OpusDecoder::ResetState() {
    if (!_decoder) return;
    int rc = opus_decoder_ctl(_decoder, OPUS_RESET_STATE);
    if (rc != OPUS_OK) Log::Error("Resetting decoder had response: " + std::to_string(rc));
}

int OpusDecoder::GetChannels(std::span<const uint8_t> encodedData) {
    // libopus reads the first byte without being told a length, so an empty span must not reach
    // it.
    if (encodedData.empty()) return static_cast<int>(OpusErrors::BadArgument);
    return opus_packet_get_nb_channels(encodedData.data());
}

}  // namespace Voice
