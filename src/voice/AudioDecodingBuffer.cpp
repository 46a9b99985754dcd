/*
 * Turns queued Opus packets into float samples on demand. Adding a packet only appends to a
 * bounded queue; decoding happens inside a read, where FillBuffer decodes one packet into a ring
 * of sub-buffers and ReadFromBuffer copies samples out. _queueLock guards the queue and _pullLock
 * the decoding and reading state, so adding a packet need not wait for a decode. Where both are
 * needed, _pullLock is taken first. The pool resets returned buffers and hands them out again.
 */
#include "voice/AudioDecodingBuffer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/core/Log.h"

namespace Voice {

using Platform::Log;

AudioDecodingBuffer::AudioDecodingBuffer(int audioRate, int channelCount) : _outputSampleRate(audioRate), _outputChannelCount(channelCount) {}

AudioDecodingBuffer::~AudioDecodingBuffer() = default;

void AudioDecodingBuffer::AddEncodedPacket(int64_t sequence, std::vector<uint8_t> data, bool isLast) {
    std::lock_guard lock(_queueLock);
    // When the queue is full the new packet is dropped and the older ones stay.
    if (_encodedBuffer.size() >= MaxQueuedPackets) return;
    _encodedBuffer.push_back({std::move(data), sequence, isLast});
    // Once set, the flag survives a briefly empty queue; only a last packet or Reset brings the
    // initial wait back.
    if (_encodedBuffer.size() >= InitialSampleBuffer) _hasFilledInitialBuffer = true;
}

size_t AudioDecodingBuffer::QueuedPackets() const {
    std::lock_guard lock(_queueLock);
    return _encodedBuffer.size();
}

int AudioDecodingBuffer::Read(float* buffer, int offset, int count) {
    std::lock_guard lock(_pullLock);
    return ReadLocked(buffer, offset, count);
}

int AudioDecodingBuffer::ReadFor(uint32_t session, float* buffer, int offset, int count) {
    std::lock_guard lock(_pullLock);
    // Tested under _pullLock, so Reset can't clear the owner between the test and the read.
    // Another session gets silence and consumes nothing.
    if (_owner != session) {
        std::fill_n(buffer + offset, count, 0.f);
        return 0;
    }
    return ReadLocked(buffer, offset, count);
}

// The caller must hold _pullLock. The whole requested range is always written, with zeros after
// the decoded samples, but the result counts only the decoded ones.
int AudioDecodingBuffer::ReadLocked(float* buffer, int offset, int count) {
    if (count <= 0) return 0;
    if (!_hasFilledInitialBuffer) {
        std::fill_n(buffer + offset, count, 0.f);
        return 0;
    }
    int delivered = 0;
    while (delivered < count) {
        if (_decodedCount == 0) {
            if (!FillBuffer()) break;
            // A packet may succeed yet decode to no samples, so the count is tested again before
            // copying.
            continue;
        }
        delivered += ReadFromBuffer(buffer + offset + delivered, count - delivered);
    }
    if (delivered < count) std::fill_n(buffer + offset + delivered, count - delivered, 0.f);
    return delivered;
}

float* AudioDecodingBuffer::SubBuffer(int index) {
    // Allocated on first use, so slots the ring has not reached take no sample memory.
    auto& b = _decodedBuffer[static_cast<size_t>(index)];
    if (!b) b = std::make_unique<float[]>(SubBufferSize);
    return b.get();
}

int AudioDecodingBuffer::ReadFromBuffer(float* dst, int count) {
    const int current = _readingOffset / SubBufferSize;
    const auto c = static_cast<size_t>(current);
    // A copy never crosses a sub-buffer boundary; the loop in ReadLocked asks again for the rest.
    const int n = std::min(count, _numSamplesInBuffer[c]);
    std::copy_n(SubBuffer(current) + _readOffsetInBuffer[c], n, dst);
    _decodedCount -= n;
    _readingOffset += n;
    _readOffsetInBuffer[c] += n;
    _numSamplesInBuffer[c] -= n;
    // A used-up slot sends the reader to the start of the next one, however few samples it held,
    // and after the last slot back to 0. A slot with no samples is skipped the same way, which
    // keeps the reader in step with the writer.
    if (_numSamplesInBuffer[c] == 0) {
        _readingOffset = (current + 1) * SubBufferSize;
        if (_readingOffset >= NumDecodedSubBuffers * SubBufferSize) _readingOffset = 0;
    }
    return n;
}

bool AudioDecodingBuffer::FillBuffer() {
    BufferPacket packet;
    {
        // Held only to take the packet out, so new packets can be queued during the decode.
        std::lock_guard lock(_queueLock);
        if (_encodedBuffer.empty()) return false;
        packet = std::move(_encodedBuffer.front());
        _encodedBuffer.pop_front();
    }
    if (!_decoder) {
        // The packet has already been taken, so the queue keeps draining even when no decoder
        // could be created.
        if (_decoderFailed) return false;
        try {
            _decoder = std::make_unique<OpusDecoder>(_outputSampleRate, _outputChannelCount);
        } catch (const std::exception& e) {
            // The speaker stays silent; said once.
            Log::Error(std::string("Cannot create the voice decoder: ") + e.what());
            _decoderFailed = true;
            return false;
        }
    }
    const int tenMs = TenMsSamples();
    auto advance = [&] {
        _nextBufferToDecodeInto = (_nextBufferToDecodeInto + 1) % NumDecodedSubBuffers;
        // Makes sure the slot moved to has memory.
        SubBuffer(_nextBufferToDecodeInto);
    };
    SubBuffer(_nextBufferToDecodeInto);

    const int64_t expected = _nextSequenceToDecode;
    // Zero means no expectation, as at the start of a stream or after a last packet, so the gap
    // checks are skipped.
    if (expected != 0) {
        const int64_t diff = packet.Sequence - expected;
        if (diff < -MaxMissingPackets) {
            Log::Info("Sequence has possibly reset diff = " + std::to_string(diff));
            _decoder->ResetState();
        } else if (diff < 0 && packet.Sequence > _lastReceivedSequence && !packet.IsLast) {
            // Behind the expected number but newer than the last one received, as when the last is
            // 10, the expected 14 and this 12. The packet is still decoded.
            Log::Info("Mumble sample rate may have changed");
        } else if (diff > MaxMissingPackets) {
            Log::Info("Mumble packet sequence changed abruptly pkt: " + std::to_string(packet.Sequence) + " last: " +
                      std::to_string(_lastReceivedSequence));
        } else if (diff < 0) {
            // A late last packet goes on, because its end mark must still reset the stream state
            // below.
            if (!packet.IsLast) {
                Log::Warning("Received old packet " + std::to_string(packet.Sequence) + " expecting " + std::to_string(expected));
                return false;
            }
        } else if (diff > 0) {
            // Frames went missing: count them and conceal one frame's worth.
            _numPacketsLost += diff;
            const auto i = static_cast<size_t>(_nextBufferToDecodeInto);
            int concealed = _decoder->Decode({}, std::span<float>(SubBuffer(_nextBufferToDecodeInto), SubBufferSize), tenMs);
            if (concealed < 0) concealed = 0;
            _numSamplesInBuffer[i] = concealed;
            _readOffsetInBuffer[i] = 0;
            _decodedCount += concealed;
            _nextSequenceToDecode = packet.Sequence + concealed / tenMs;
            // Moves on so that the concealed sound plays before the packet's own samples, which go
            // into the next slot.
            advance();
        }
    }

    int result = 0;
    if (!packet.Data.empty()) {
        result = _decoder->Decode(packet.Data, std::span<float>(SubBuffer(_nextBufferToDecodeInto), SubBufferSize));
        if (result < 0) {
            Log::Error("num read is < 0");
            return false;
        }
    } else {
        Log::Warning("empty packet data?");
    }
    const auto i = static_cast<size_t>(_nextBufferToDecodeInto);
    _numSamplesInBuffer[i] = result;
    _readOffsetInBuffer[i] = 0;
    _decodedCount += result;
    _lastReceivedSequence = packet.Sequence;
    if (packet.IsLast) {
        // The next stream begins with no expected number and waits for its initial packets again.
        _nextSequenceToDecode = 0;
        _hasFilledInitialBuffer = false;
        _decoder->ResetState();
    } else {
        // Sequence numbers advance in 10 ms steps: if tenMs is 480, a result of 960 samples at
        // sequence 100 makes 102 the next expected.
        _nextSequenceToDecode = packet.Sequence + result / tenMs;
    }
    // With no samples the slot is left for the next packet.
    if (result > 0) advance();
    return true;
}

void AudioDecodingBuffer::Reset() {
    // Held throughout, so no read sees a half-cleared state. The decoder and sub-buffers stay
    // allocated for the next use.
    std::lock_guard pull(_pullLock);
    {
        std::lock_guard lock(_queueLock);
        _encodedBuffer.clear();
    }
    _numPacketsLost = 0;
    _hasFilledInitialBuffer = false;
    _decodedCount = 0;
    _readingOffset = 0;
    _nextBufferToDecodeInto = 0;
    _nextSequenceToDecode = 0;
    _lastReceivedSequence = 0;
    _numSamplesInBuffer.fill(0);
    _readOffsetInBuffer.fill(0);
    _owner = 0;
    if (_decoder) _decoder->ResetState();
}

std::shared_ptr<AudioDecodingBuffer> DecodingBufferPool::GetDecodingBuffer() {
    std::lock_guard lock(mutex_);
    if (_idle.empty()) return std::make_shared<AudioDecodingBuffer>(_outputSampleRate, _outputChannelCount);
    // Takes the buffer returned most recently.
    auto b = std::move(_idle.back());
    _idle.pop_back();
    return b;
}

void DecodingBufferPool::ReturnDecodingBuffer(std::shared_ptr<AudioDecodingBuffer> buffer) {
    if (!buffer) return;
    // Done before taking mutex_, so waiting for a read in progress doesn't hold up the pool.
    buffer->Reset();
    std::lock_guard lock(mutex_);
    _idle.push_back(std::move(buffer));
}

size_t DecodingBufferPool::IdleCount() const {
    std::lock_guard lock(mutex_);
    return _idle.size();
}

void DecodingBufferPool::Dispose() {
    std::lock_guard lock(mutex_);
    // Drops only the idle buffers; those handed out live on with their holders.
    _idle.clear();
}

}  // namespace Voice
