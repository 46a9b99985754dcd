#pragma once
// MumbleMicrophone: the microphone of the voice chat, a component of the chat scene. While it
// records, the device fills a looping one-second clip at the encoder's rate (16 kHz); once a
// frame, while the voice client is set up, every complete 20 ms block since the last frame is
// cut out of the clip and handed to the client, which queues it for the encoder. In mode
// Amplitude quiet blocks are sent only for VoiceHoldSeconds after the last loud one, and the
// end of that hold ends the transmission; in mode PushToTalk blocks are sent only while the
// hold-to-talk button is held, and its release ends the transmission; the other modes send every
// block. Switching mode in the middle of a transmission ends it too.

#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace Voice {

class MumbleClient;

class MumbleMicrophone : public Platform::Component {
public:
    enum class MicType { AlwaysSend = 0, Amplitude = 1, PushToTalk = 2, MethodBased = 3 };
    static constexpr int NumRecordingSeconds = 1;
    // The encoder's rate, at which the microphone always records.
    static constexpr int EncoderSampleRate = 16000;

    bool SendAudioOnStart = true;
    int MicNumberToUse = 0;
    float MinAmplitude = 0.05f;
    float VoiceHoldSeconds = 0.5f;
    MicType VoiceSendingType = MicType::PushToTalk;
    Platform::AudioClipPtr TestingClipToUse;  // the synthetic source (mono samples)

    void Initialize(std::shared_ptr<MumbleClient> mumbleClient);
    // The device to record from; the current one when none is set.
    void SetDevice(std::shared_ptr<Platform::Audio::AudioDevice> device) { _device = std::move(device); }
    // 16000 when the device MicNumberToUse exists, else -1.
    int GetCurrentMicSampleRate();
    void StartSendingAudio();
    void StopSendingAudio();
    void SetVoiceType(MicType type);
    // The hold-to-talk button pressed (true) or released (false).
    void SetPushToTalkStart(bool start);
    bool PushToTalkHeld() const { return _pushToTalk; }

    void SetSampleRate(int rate) { _sampleRate = rate; }
    size_t GetMicPosition() const;
    int NumSamplesInMicBuffer() const;
    int NumSamplesPerOutgoingPacket() const { return _numSamplesPerOutgoingPacket; }
    std::shared_ptr<Platform::Audio::MicrophoneClip> SendAudioClip() const { return _sendAudioClip; }
    bool IsRecording() const { return isRecording; }
    const std::string& CurrentMic() const { return _currentMic; }

    // The loudness test: the mean absolute sample value exceeds `minAmplitude` (checked after
    // every 200 samples and at the end).
    static bool AmplitudeHigherThan(float minAmplitude, std::span<const float> pcm);

    std::string TypeName() const override { return "MumbleMicrophone"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SendVoiceIfReady(MumbleClient& client);
    // Sends the end of a transmission that is under way (one stop packet).
    void EndTransmission();
    std::shared_ptr<Platform::Audio::AudioDevice> Device() const;

    std::weak_ptr<MumbleClient> _mumbleClient;
    std::shared_ptr<Platform::Audio::AudioDevice> _device;
    std::shared_ptr<Platform::Audio::MicrophoneClip> _sendAudioClip;
    bool isRecording = false;
    bool _pushToTalk = false;
    bool _transmitting = false;  // blocks went out since the last end of transmission
    std::string _currentMic;
    int _sampleRate = 48000;
    int _numSamplesPerOutgoingPacket = 320;
    size_t _previousPosition = 0;
    int64_t _totalNumSamplesSent = 0;
    int64_t _numTimesLooped = 0;
    int64_t _voiceHoldSamples = 8000;
    int64_t _sampleNumberOfLastMinAmplitudeVoice = INT32_MIN;
};

}  // namespace Voice
