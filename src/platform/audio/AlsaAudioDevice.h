#pragma once
// The sound-card backend of the sound device, on ALSA. The output opens one playback device
// (default "default") for interleaved floats at the chosen rate and layout, and an audio thread
// keeps it fed from the mixer, a period at a time, never more than the latency ahead of the
// wall clock. Each recording opens its capture device for mono at the asked rate (ALSA's plug
// layer converts) and a capture thread writes what arrives into the looping clip.
//
// A device that cannot be opened is logged; the output then plays into nothing (its rate and
// layout stay those asked for) and the microphone is not available.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/CaptureTable.h"

namespace Platform::Audio {

class AlsaAudioDevice final : public AudioDevice {
public:
    struct Options {
        std::string outputDevice = "default";
        int outputSampleRate = 48000;
        SpeakerMode speakerMode = SpeakerMode::Stereo;
        int periodMs = 10;
        int latencyMs = 60;
    };

    explicit AlsaAudioDevice(Options options);
    ~AlsaAudioDevice() override;

    std::string BackendName() const override { return "alsa"; }
    int OutputSampleRate() const override { return options_.outputSampleRate; }
    SpeakerMode OutputSpeakerMode() const override { return options_.speakerMode; }
    // The output device is open and being fed.
    bool OutputOpen() const { return outputOpen_; }
    // Frames handed to the output device so far.
    int64_t OutputFrames() const { return outFrames_; }

    // "default" and the capture devices ALSA lists.
    std::vector<std::string> MicrophoneDevices() const override;
    std::shared_ptr<MicrophoneClip> StartMicrophone(const std::string& device, int lengthSeconds, int frequency) override;
    void EndMicrophone(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    size_t MicrophonePosition(const std::string& device) const override;

private:
    struct Capture;
    void OutputLoop(void* pcm);

    Options options_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> outputOpen_{false};
    std::atomic<int64_t> outFrames_{0};
    std::thread outputThread_;

    CaptureTable<Capture> captures_;
};

}  // namespace Platform::Audio
