#pragma once
// The file backend of the sound device, for tests and headless runs. Its one microphone plays a
// WAV file (mixed down to mono and converted to the rate the recording asks for) from the
// moment recording starts, then silence or the file again; what the output mixes is written to
// a WAV file at the output's rate and layout.
//
// Time: in real-time mode an audio thread of its own moves capture and output on every period
// of the steady clock, as a sound card would. In manual mode nothing moves until Advance, which
// runs that much capture and output on the calling thread, so tests step audio exactly.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/WavFile.h"

namespace Platform::Audio {

class FileAudioDevice final : public AudioDevice {
public:
    struct Options {
        std::string microphoneWav;                 // empty: no microphone
        std::string microphoneName = "File microphone";
        bool loopMicrophone = false;               // after the end of the file: again, or silence
        std::string outputWav;                     // empty: the mix is pulled and dropped
        int outputSampleRate = 48000;
        SpeakerMode speakerMode = SpeakerMode::Stereo;
        bool realtime = true;
        int periodMs = 10;
    };

    explicit FileAudioDevice(Options options);
    ~FileAudioDevice() override;

    std::string BackendName() const override { return "file"; }
    int OutputSampleRate() const override { return options_.outputSampleRate; }
    SpeakerMode OutputSpeakerMode() const override { return options_.speakerMode; }

    std::vector<std::string> MicrophoneDevices() const override;
    std::shared_ptr<MicrophoneClip> StartMicrophone(const std::string& device, int lengthSeconds, int frequency) override;
    void EndMicrophone(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    size_t MicrophonePosition(const std::string& device) const override;

    // Manual mode: runs `elapsed` of capture and output now.
    void Advance(std::chrono::nanoseconds elapsed);
    // Output frames mixed since the device started.
    int64_t OutputFrames() const;
    // The output frame at which the microphone's current recording started; -1 when none.
    int64_t MicrophoneStartFrame() const;
    // Ends the audio thread and completes the output file (also done by the destructor).
    void Shutdown();

private:
    struct Recording {
        std::shared_ptr<MicrophoneClip> clip;
        const std::vector<float>* source = nullptr;  // the file at the clip's rate
        int64_t startNanos = 0;
        int64_t samplesDone = 0;
    };
    void Tick(int64_t nowNanos);
    void Loop();

    Options options_;
    WavData microphone_;
    bool hasMicrophone_ = false;

    std::mutex convertMutex_;
    std::map<int, std::vector<float>> converted_;  // the microphone file by rate; entries never move

    mutable std::mutex micMutex_;
    std::unique_ptr<Recording> recording_;
    int64_t recordingStartFrame_ = -1;

    mutable std::mutex outMutex_;
    WavWriter writer_;
    std::vector<float> mix_;
    int64_t outFrames_ = 0;
    int64_t elapsedNanos_ = 0;  // time moved so far, under outMutex_

    std::mutex threadMutex_;
    std::condition_variable threadCv_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Platform::Audio
