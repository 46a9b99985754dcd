#pragma once
// The queue between the microphone (main thread) and the encoder thread. Blocks are queued as
// they are cut from the recording; a stop marks the last queued block as the end of the
// transmission, or, when nothing is queued, queues a stop entry of its own. Encode takes the
// next entry and turns its block into one Opus frame, handing the block back to its pool.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

#include "voice/OpusEncoder.h"
#include "voice/PcmArray.h"
#include "voice/VoicePacket.h"

namespace Voice {

class AudioEncodingBuffer {
public:
    struct TargettedSpeech {
        PcmArray* PcmData = nullptr;
        SpeechTarget Target = SpeechTarget::Normal;
        uint32_t TargetId = 0;
        bool IsStop = false;
    };

    void Add(PcmArray* pcm, SpeechTarget target, uint32_t targetId);
    void Stop();
    // The next frame; `isEmpty` when nothing was queued or the entry had no samples, `isStop`
    // when this entry ends the transmission (the encoder is then reset).
    std::span<const uint8_t> Encode(OpusEncoder& encoder, bool& isStop, bool& isEmpty);
    size_t Count() const;
    // Gives every queued block back to its pool and empties the queue.
    void Clear();

private:
    mutable std::mutex _unencodedBuffer_lock;
    std::deque<TargettedSpeech> _unencodedBuffer;
    std::atomic<bool> _isWaitingToSendLastPacket{false};
};

}  // namespace Voice
