#pragma once
// The encoder side of the voice client: the pool of sample blocks, the queue to the encoder and
// the encoder thread. The main thread hands over 20 ms blocks (SendVoice) and the stop signal;
// the encoder thread (a pool job) encodes each block to one Opus frame, builds the voice packet
// with its sequence number (0 at the start of a transmission, then 2 more per 20 ms block) and
// the end flag on the last one, and sends it through the datagram connection.
//
// The thread waits for the first block, polls the queue every 20 ms while a transmission runs
// and waits again after a finished one. Dispose (or the destructor) ends it and waits for it,
// so a closed client leaves no encoder thread behind.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/net/AutoResetEvent.h"
#include "platform/net/ThreadPool.h"
#include "voice/AudioEncodingBuffer.h"
#include "voice/OpusEncoder.h"
#include "voice/PcmArray.h"

namespace Voice {

class MumbleUdpConnection;

class ManageAudioSendBuffer {
public:
    ManageAudioSendBuffer(MumbleUdpConnection* udpConnection, Platform::Net::ThreadPool& pool = Platform::Net::ThreadPool::Shared());
    ~ManageAudioSendBuffer();
    ManageAudioSendBuffer(const ManageAudioSendBuffer&) = delete;
    ManageAudioSendBuffer& operator=(const ManageAudioSendBuffer&) = delete;

    // Makes the encoder for `rate` (mono) and starts the encoder thread; blocks are `rate` / 50
    // samples. Throws what the encoder throws.
    void InitForSampleRate(int rate);
    // Main thread: a free block of the current size, taken.
    PcmArray* GetAvailablePcmArray();
    void ReleasePcmArray(int index);
    // Main thread: queues a filled block for encoding.
    void SendVoice(PcmArray* pcm, SpeechTarget target, uint32_t targetId);
    void SendVoiceStopSignal();
    // Ends the encoder thread and waits for it; blocks still queued are dropped.
    void Dispose();

    size_t PoolSize() const { return _pcmArrays.size(); }
    size_t QueuedBlocks() const { return _encodingBuffer.Count(); }
    uint32_t SequenceIndex() const { return sequenceIndex; }

private:
    void EncodingThreadEntry();
    bool WaitForVoice();

    MumbleUdpConnection* _udpConnection;
    Platform::Net::ThreadPool& _pool;
    AudioEncodingBuffer _encodingBuffer;
    std::vector<std::unique_ptr<PcmArray>> _pcmArrays;  // main thread only; blocks are stable
    int _numSamplesPerBlock = 0;
    Platform::Net::AutoResetEvent _waitHandle;
    std::unique_ptr<OpusEncoder> _encoder;
    std::atomic<uint32_t> sequenceIndex{0};
    std::atomic<bool> _stopSendingRequested{false};
    std::atomic<bool> _terminate{false};
    std::mutex _sleepLock;
    std::condition_variable _sleepCv;
    Platform::Net::PoolTask _thread;
};

}  // namespace Voice
