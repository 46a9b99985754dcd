/*
 * Cuts the device's looping recording into fixed-size blocks and passes those the current mode
 * lets through to the voice client. StartSendingAudio opens the clip and zeroes the counters;
 * Update then compares the device's write position with the running total of samples consumed and
 * drains each complete block. That total also gives the read offset in the clip and the clock for
 * the amplitude hold. _transmitting records whether blocks went out since the last stop, so that a
 * mode change or button release ends a transmission once.
 */
#include "voice/MumbleMicrophone.h"

#include <cmath>

#include "platform/engine/core/Log.h"
#include "voice/MumbleClient.h"

namespace Voice {

using Platform::Log;

void MumbleMicrophone::Initialize(std::shared_ptr<MumbleClient> mumbleClient) { _mumbleClient = mumbleClient; }

std::shared_ptr<Platform::Audio::AudioDevice> MumbleMicrophone::Device() const {
    return _device ? _device : Platform::Audio::AudioDevice::Current();
}

// More than a query: it also selects _currentMic and converts VoiceHoldSeconds to samples (0.5 s *
// 16000 = 8000), so a later change of VoiceHoldSeconds has no effect until this runs again.
int MumbleMicrophone::GetCurrentMicSampleRate() {
    auto devices = Device()->MicrophoneDevices();
    if (MicNumberToUse < 0 || static_cast<size_t>(MicNumberToUse) >= devices.size()) return -1;
    _numSamplesPerOutgoingPacket = 320;
    _currentMic = devices[static_cast<size_t>(MicNumberToUse)];
    _voiceHoldSamples = std::lround(VoiceHoldSeconds * EncoderSampleRate);
    if (SendAudioOnStart && (VoiceSendingType == MicType::AlwaysSend || VoiceSendingType == MicType::Amplitude))
        _sampleRate = EncoderSampleRate;
    return EncoderSampleRate;
}

void MumbleMicrophone::StartSendingAudio() {
    if (_currentMic.empty()) GetCurrentMicSampleRate();
    // Recorded at the encoder's rate whatever the mode: the blocks are cut and encoded as 16 kHz.
    _sendAudioClip = Device()->StartMicrophone(_currentMic, NumRecordingSeconds, EncoderSampleRate);
    // A new clip starts at position 0, so the position, total and lap count must be reset
    // together. The INT32_MIN mark lies far below zero, so quiet blocks before the first loud one
    // fall outside the hold.
    _sampleNumberOfLastMinAmplitudeVoice = INT32_MIN;
    _previousPosition = 0;
    _totalNumSamplesSent = 0;
    _numTimesLooped = 0;
    isRecording = _sendAudioClip != nullptr;
    if (!isRecording) Log::Error("The microphone '" + _currentMic + "' does not record");
}

void MumbleMicrophone::StopSendingAudio() {
    // The device is released before the client is looked up, so recording ends even if the client
    // is gone.
    if (isRecording || _sendAudioClip) Device()->EndMicrophone(_currentMic);
    isRecording = false;
    auto client = _mumbleClient.lock();
    if (!client) return;
    client->StopSendingVoice();
    _transmitting = false;
    if (auto ours = client->OurUserState()) client->ShowUserTalking(ours->session(), false);
}

void MumbleMicrophone::EndTransmission() {
    if (!_transmitting) return;
    _transmitting = false;
    if (auto client = _mumbleClient.lock()) client->StopSendingVoice();
}

void MumbleMicrophone::SetVoiceType(MicType type) {
    if (type != VoiceSendingType) EndTransmission();
    VoiceSendingType = type;
}

void MumbleMicrophone::SetPushToTalkStart(bool start) {
    _pushToTalk = start;
    if (!start && VoiceSendingType == MicType::PushToTalk) EndTransmission();
}

size_t MumbleMicrophone::GetMicPosition() const { return Device()->MicrophonePosition(_currentMic); }

int MumbleMicrophone::NumSamplesInMicBuffer() const {
    auto client = _mumbleClient.lock();
    return client ? client->EncoderSampleRate() : -1;
}

// The early checks can decide the result: 200 samples averaging 0.06 followed by 120 silent ones
// pass a 0.05 limit at sample 200, though the mean of all 320 is 0.0375.
bool MumbleMicrophone::AmplitudeHigherThan(float minAmplitude, std::span<const float> pcm) {
    float sum = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        sum += std::fabs(pcm[i]);
        if ((i + 1) % 200 == 0 && sum / static_cast<float>(i + 1) > minAmplitude) return true;
    }
    return !pcm.empty() && sum / static_cast<float>(pcm.size()) > minAmplitude;
}

void MumbleMicrophone::Update() {
    auto client = _mumbleClient.lock();
    if (!client || !isRecording || !client->ConnectionSetupFinished()) return;
    SendVoiceIfReady(*client);
}

void MumbleMicrophone::SendVoiceIfReady(MumbleClient& client) {
    if (!_sendAudioClip) return;
    const size_t pos = _sendAudioClip->Position();
    // A lap shows only as a position lower than the previous one, so calls must come less than one
    // clip length apart.
    if (pos < _previousPosition) ++_numTimesLooped;
    _previousPosition = pos;
    const int64_t clipLength = static_cast<int64_t>(_sendAudioClip->LengthSamples());
    const int64_t block = _numSamplesPerOutgoingPacket;
    const bool synthetic = client.UseSyntheticSource() && TestingClipToUse && !TestingClipToUse->samples.empty();
    // With a 16000-sample clip, position 100 after one lap and 15680 consumed, 420 samples are
    // waiting: one block of 320 goes out and 100 stay for a later frame.
    while (static_cast<int64_t>(pos) + _numTimesLooped * clipLength - _totalNumSamplesSent >= block) {
        PcmArray* pcm = client.GetAvailablePcmArray();
        // The total has not advanced yet, so the same block is tried again next frame.
        if (!pcm) return;
        if (synthetic) {
            const auto& s = TestingClipToUse->samples;
            // The microphone still sets the pace; its samples are replaced by the test clip,
            // repeated by the modulo.
            for (size_t i = 0; i < pcm->Pcm.size(); ++i) pcm->Pcm[i] = s[static_cast<size_t>(_totalNumSamplesSent + static_cast<int64_t>(i)) % s.size()];
        } else {
            _sendAudioClip->GetData(pcm->Pcm.data(), pcm->Pcm.size(), static_cast<size_t>(_totalNumSamplesSent % clipLength));
        }
        _totalNumSamplesSent += block;
        if (VoiceSendingType == MicType::PushToTalk && !_pushToTalk) {
            pcm->IsAvailable = true;  // not held: the block is dropped
            continue;
        }
        if (VoiceSendingType == MicType::Amplitude) {
            if (!AmplitudeHigherThan(MinAmplitude, pcm->Pcm)) {
                // With the last loud block at 16000 and a hold of 8000, quiet blocks go out up to
                // total 24000. There the next block would end at 24320, past the hold, so the stop
                // follows at once.
                if (_voiceHoldSamples + _sampleNumberOfLastMinAmplitudeVoice >= _totalNumSamplesSent) {
                    client.SendVoicePacket(pcm);
                    _transmitting = true;
                    if (_voiceHoldSamples + _sampleNumberOfLastMinAmplitudeVoice < _totalNumSamplesSent + block) {
                        client.StopSendingVoice();
                        _transmitting = false;
                    }
                } else {
                    pcm->IsAvailable = true;
                }
                continue;
            }
            _sampleNumberOfLastMinAmplitudeVoice = _totalNumSamplesSent;
        }
        client.SendVoicePacket(pcm);
        _transmitting = true;
    }
}

void MumbleMicrophone::OnDestroy() {
    if (isRecording) Device()->EndMicrophone(_currentMic);
    isRecording = false;
}

}  // namespace Voice
