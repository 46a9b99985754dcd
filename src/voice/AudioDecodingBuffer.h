#pragma once
// The jitter buffer of one remote speaker. The network threads queue the speaker's Opus frames;
// the audio thread pulls samples, which decodes queued frames into a ring of sub-buffers at the
// output's rate and channel count, conceals one lost frame for a gap in the sequence, drops
// frames that come too late, and starts afresh after the last frame of a transmission.
// Playback may start once three frames have arrived.
//
// The buffer belongs to one session at a time (the pool lends it out): a pull for another
// session gives silence, and Reset waits for a running pull to end, so a buffer handed back to
// the pool is never reset under the audio thread.
//
// Sequence numbers count 10 ms units; a 20 ms frame moves them by 2.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "voice/OpusDecoder.h"

namespace Voice {

class AudioDecodingBuffer {
public:
    static constexpr int NumDecodedSubBuffers = 20;
    static constexpr int SubBufferSize = 5760;
    static constexpr int MaxMissingPackets = 25;
    static constexpr int InitialSampleBuffer = 3;
    static constexpr size_t MaxQueuedPackets = 11;

    struct BufferPacket {
        std::vector<uint8_t> Data;
        int64_t Sequence = 0;
        bool IsLast = false;
    };

    AudioDecodingBuffer(int audioRate, int channelCount);
    ~AudioDecodingBuffer();
    AudioDecodingBuffer(const AudioDecodingBuffer&) = delete;
    AudioDecodingBuffer& operator=(const AudioDecodingBuffer&) = delete;

    // Network threads.
    void AddEncodedPacket(int64_t sequence, std::vector<uint8_t> data, bool isLast);
    // Audio thread: fills `count` floats from `offset`; returns how many came from decoded audio.
    int Read(float* buffer, int offset, int count);
    // Audio thread: Read when the buffer belongs to `session`, silence otherwise.
    int ReadFor(uint32_t session, float* buffer, int offset, int count);
    // Back to the state of a new buffer, keeping the sub-buffers; waits for a running pull.
    void Reset();

    bool HasFilledInitialBuffer() const { return _hasFilledInitialBuffer; }
    int64_t NumPacketsLost() const { return _numPacketsLost; }
    uint32_t Owner() const { return _owner; }
    void SetOwner(uint32_t session) { _owner = session; }
    size_t QueuedPackets() const;
    int64_t NextSequenceToDecode() const { return _nextSequenceToDecode; }

private:
    int ReadLocked(float* buffer, int offset, int count);
    int ReadFromBuffer(float* dst, int count);
    bool FillBuffer();
    float* SubBuffer(int index);
    int TenMsSamples() const { return _outputChannelCount * _outputSampleRate / 100; }

    const int _outputSampleRate;
    const int _outputChannelCount;
    std::atomic<int64_t> _numPacketsLost{0};
    std::atomic<bool> _hasFilledInitialBuffer{false};
    std::atomic<uint32_t> _owner{0};

    // The audio side, under the pull lock.
    std::mutex _pullLock;
    int _decodedCount = 0;
    int _readingOffset = 0;
    int _nextBufferToDecodeInto = 0;
    std::atomic<int64_t> _nextSequenceToDecode{0};
    int64_t _lastReceivedSequence = 0;
    std::unique_ptr<OpusDecoder> _decoder;
    bool _decoderFailed = false;
    std::array<std::unique_ptr<float[]>, NumDecodedSubBuffers> _decodedBuffer;
    std::array<int, NumDecodedSubBuffers> _numSamplesInBuffer{};
    std::array<int, NumDecodedSubBuffers> _readOffsetInBuffer{};

    // The network side, under the queue lock.
    mutable std::mutex _queueLock;
    std::deque<BufferPacket> _encodedBuffer;
};

// Idle jitter buffers for the output's rate and channels, lent out and taken back.
class DecodingBufferPool {
public:
    DecodingBufferPool(int rate, int channelCount) : _outputSampleRate(rate), _outputChannelCount(channelCount) {}
    std::shared_ptr<AudioDecodingBuffer> GetDecodingBuffer();
    // Resets the buffer (after any pull running on it) and keeps it for reuse.
    void ReturnDecodingBuffer(std::shared_ptr<AudioDecodingBuffer> buffer);
    size_t IdleCount() const;
    void Dispose();

private:
    const int _outputSampleRate;
    const int _outputChannelCount;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioDecodingBuffer>> _idle;
};

}  // namespace Voice
