/*
 * Carries sample blocks from the main thread to an encoder job and on to the datagram connection.
 * InitForSampleRate must come first, as it sets the block size and starts the job; then a caller
 * takes a block with GetAvailablePcmArray, fills it and passes it to SendVoice. The two sides
 * share the encoding buffer, the wake-up event and a few atomic flags. Dispose sets the terminate
 * flag and wakes both kinds of wait, so the job ends wherever it stands.
 */
#include "voice/ManageAudioSendBuffer.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "platform/engine/core/Log.h"
#include "voice/MumbleUdpConnection.h"
#include "voice/VoicePacket.h"

namespace Voice {

using Platform::Log;

ManageAudioSendBuffer::ManageAudioSendBuffer(MumbleUdpConnection* udpConnection, Platform::Net::ThreadPool& pool)
    : _udpConnection(udpConnection), _pool(pool) {}

ManageAudioSendBuffer::~ManageAudioSendBuffer() { Dispose(); }

void ManageAudioSendBuffer::InitForSampleRate(int rate) {
    // One encoder thread at a time: a new rate replaces the thread and its encoder.
    if (_encoder) {
        Log::Error("Destroying opus encoder");
        Dispose();
    }
    _encoder = std::make_unique<OpusEncoder>(rate, 1);
    // One fiftieth of a second: 48000 Hz gives 960 samples.
    _numSamplesPerBlock = rate / 50;
    // Dispose leaves the flag set; a new job would end at once if it were not cleared before the
    // start.
    _terminate = false;
    _thread = _pool.Queue([this] { EncodingThreadEntry(); });
}

PcmArray* ManageAudioSendBuffer::GetAvailablePcmArray() {
    for (auto& a : _pcmArrays) {
        // Blocks made for another rate stay in the pool but are passed over, as their size no
        // longer fits.
        if (a->IsAvailable && a->Pcm.size() == static_cast<size_t>(_numSamplesPerBlock)) {
            a->IsAvailable = false;
            return a.get();
        }
    }
    auto a = std::make_unique<PcmArray>();
    // The index is the block's position in the vector, which is how ReleasePcmArray finds it;
    // blocks must not be removed or reordered.
    a->Index = static_cast<int>(_pcmArrays.size());
    a->Pcm.assign(static_cast<size_t>(_numSamplesPerBlock), 0.f);
    a->IsAvailable = false;
    _pcmArrays.push_back(std::move(a));
    return _pcmArrays.back().get();
}

void ManageAudioSendBuffer::ReleasePcmArray(int index) {
    if (index >= 0 && static_cast<size_t>(index) < _pcmArrays.size()) _pcmArrays[static_cast<size_t>(index)]->IsAvailable = true;
}

void ManageAudioSendBuffer::SendVoice(PcmArray* pcm, SpeechTarget target, uint32_t targetId) {
    _stopSendingRequested = false;
    _encodingBuffer.Add(pcm, target, targetId);
    _waitHandle.Set();
}

void ManageAudioSendBuffer::SendVoiceStopSignal() {
    _encodingBuffer.Stop();
    _stopSendingRequested = true;
}

void ManageAudioSendBuffer::Dispose() {
    _terminate = true;
    _waitHandle.Set();
    _sleepCv.notify_all();
    // Called from the encoder job itself, Wait would wait for its own end.
    if (!_thread.OnCurrentThread()) _thread.Wait();
    _thread = {};
    _encodingBuffer.Clear();
    _encoder.reset();
}

// Waits for the next block; false when the thread is to end.
bool ManageAudioSendBuffer::WaitForVoice() {
    _waitHandle.Wait();
    return !_terminate;
}

void ManageAudioSendBuffer::EncodingThreadEntry() {
    if (!WaitForVoice()) {
        Log::Debug("Terminated encoding thread");
        return;
    }
    Log::Debug("Starting encoder thread");
    bool previousWasLast = false;
    while (!_terminate) {
        try {
            if (_stopSendingRequested && previousWasLast) {
                if (!WaitForVoice()) break;
                // Cleared so that a short transmission, queued and stopped again before this
                // thread woke, is encoded instead of sending the thread back to wait.
                previousWasLast = false;
                continue;
            }
            bool isStop = false, isEmpty = false;
            std::span<const uint8_t> frame = _encodingBuffer.Encode(*_encoder, isStop, isEmpty);
            if (isEmpty && !isStop) {
                // Nothing queued: look again in 20 ms (sooner when the thread is to end).
                std::unique_lock lock(_sleepLock);
                _sleepCv.wait_for(lock, std::chrono::milliseconds(20), [&] { return _terminate.load(); });
                continue;
            }
            if (!isEmpty && frame.empty() && !isStop) {
                // The sequence number is not advanced, so the dropped block leaves no gap in the
                // numbering.
                Log::Error("Error: a voice block did not encode; it is dropped");
                continue;
            }
            if (isStop) Log::Debug("Will send last packet");
            auto packet = VoicePacket::BuildOpus(sequenceIndex, frame, isStop);
            if (isStop) Log::Debug("Adding end flag");
            if (packet.empty()) {
                Log::Error("Error: the voice packet could not be built");
                continue;
            }
            while (_udpConnection->IsSending() && !_terminate) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _udpConnection->SendVoicePacket(packet);
            // A transmission of three packets carries 0, 2 and 4; after the end flag the next one
            // starts at 0 again.
            sequenceIndex = isStop ? 0 : sequenceIndex + 2;
            previousWasLast = isStop;
        } catch (const std::exception& e) {
            Log::Error(std::string("Error: ") + e.what());
        } catch (...) {
            Log::Error("Error: encoder pass failed");
        }
    }
    Log::Debug("Terminated encoding thread");
}

}  // namespace Voice
