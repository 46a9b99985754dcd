#pragma once
// The desktop backend of the sound device, on SDL2's audio: the output is the machine's default
// playback device at the rate it runs at (SDL's callback thread mixes the streams into it), and
// each recording opens a capture device for mono at the asked rate, whose callback writes into the
// looping clip. Open returns null when the machine has no playback device; the caller then runs
// silent.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/CaptureTable.h"

namespace Platform::Audio {

class SdlAudioDevice final : public AudioDevice {
public:
    struct Options {
        int preferredSampleRate = 48000;  // what is asked for; the device may run at another rate
        int bufferFrames = 512;
    };

    // Null, with the reason in `error`, when no playback device can be opened.
    static std::shared_ptr<SdlAudioDevice> Open(Options options, std::string* error);
    ~SdlAudioDevice() override;

    std::string BackendName() const override { return "sdl:" + driver_; }
    int OutputSampleRate() const override { return rate_; }
    SpeakerMode OutputSpeakerMode() const override { return SpeakerMode::Stereo; }
    // Frames handed to the playback device so far.
    int64_t OutputFrames() const;

    std::vector<std::string> MicrophoneDevices() const override;
    std::shared_ptr<MicrophoneClip> StartMicrophone(const std::string& device, int lengthSeconds, int frequency) override;
    void EndMicrophone(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    size_t MicrophonePosition(const std::string& device) const override;

private:
    struct Capture;
    SdlAudioDevice() = default;
    static void OutputCallback(void* self, unsigned char* stream, int bytes);

    std::string driver_;
    uint32_t output_ = 0;
    int rate_ = 48000;
    mutable std::mutex framesMutex_;
    int64_t outFrames_ = 0;

    CaptureTable<Capture> captures_;
};

}  // namespace Platform::Audio
