/*
 * Hands recorded blocks from one thread to another through a queue under a single lock, and turns
 * them into Opus frames on the taking side. Encode holds the lock only while it removes an entry,
 * so queueing does not wait for the codec. The queue holds raw pointers; Encode and Clear give a
 * block back by setting its IsAvailable flag.
 */
#include "voice/AudioEncodingBuffer.h"

#include "platform/engine/core/Log.h"

namespace Voice {

using Platform::Log;

void AudioEncodingBuffer::Add(PcmArray* pcm, SpeechTarget target, uint32_t targetId) {
    std::lock_guard lock(_unencodedBuffer_lock);
    _unencodedBuffer.push_back({pcm, target, targetId, false});
}

void AudioEncodingBuffer::Stop() {
    std::lock_guard lock(_unencodedBuffer_lock);
    _isWaitingToSendLastPacket = true;
    if (!_unencodedBuffer.empty()) {
        Log::Debug("Marking last packet");
    } else {
        Log::Debug("Adding stop packet");
        _unencodedBuffer.push_back({nullptr, SpeechTarget::Normal, 0, true});
    }
}

std::span<const uint8_t> AudioEncodingBuffer::Encode(OpusEncoder& encoder, bool& isStop, bool& isEmpty) {
    isStop = false;
    isEmpty = false;
    TargettedSpeech entry;
    {
        std::lock_guard lock(_unencodedBuffer_lock);
        if (_unencodedBuffer.empty()) {
            isEmpty = true;
            return {};
        }
        // The size is read before the pop, so 1 means the last entry. With a stop pending and two
        // blocks queued, the first call sees 2; the second sees 1 and ends the transmission.
        isStop = _unencodedBuffer.size() == 1 && _isWaitingToSendLastPacket;
        entry = _unencodedBuffer.front();
        _unencodedBuffer.pop_front();
        isStop = isStop || entry.IsStop;
        if (isStop) _isWaitingToSendLastPacket = false;
    }
    std::span<const uint8_t> frame;
    // A stop entry has no block, so isStop and isEmpty can both come back true.
    if (!entry.PcmData || entry.PcmData->Pcm.empty()) {
        isEmpty = true;
    } else {
        frame = encoder.Encode(entry.PcmData->Pcm);
        entry.PcmData->IsAvailable = true;
    }
    if (entry.PcmData) entry.PcmData->IsAvailable = true;
    if (isStop) {
        Log::Debug("Resetting encoder state");
        encoder.ResetState();
    }
    return frame;
}

size_t AudioEncodingBuffer::Count() const {
    std::lock_guard lock(_unencodedBuffer_lock);
    return _unencodedBuffer.size();
}

void AudioEncodingBuffer::Clear() {
    std::lock_guard lock(_unencodedBuffer_lock);
    for (auto& e : _unencodedBuffer)
        if (e.PcmData) e.PcmData->IsAvailable = true;
    _unencodedBuffer.clear();
    _isWaitingToSendLastPacket = false;
}

}  // namespace Voice
