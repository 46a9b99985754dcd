#pragma once
// The sound device as the program sees it: an output with its sample rate and speaker layout,
// into which the device's audio thread mixes the streamed outputs (OutputMixer), and the
// microphones, each of which records into a looping clip (MicrophoneClip) while it runs.
//
// Two backends: AlsaAudioDevice (a real sound card) and FileAudioDevice (a WAV file as the
// microphone and a WAV file for what is played, for tests and headless runs). The program
// chooses one with SetCurrent; without a choice Current() is a file device that plays into
// nothing, with no microphone unless the environment's PORTAL_MICROPHONE_WAV names a WAV file
// (played in a loop as the microphone).

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MicrophoneClip.h"
#include "platform/audio/OutputMixer.h"
#include "platform/audio/SpeakerMode.h"

namespace Platform::Audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string BackendName() const = 0;
    virtual int OutputSampleRate() const = 0;
    virtual SpeakerMode OutputSpeakerMode() const = 0;
    int OutputChannels() const { return ChannelCount(OutputSpeakerMode()); }
    OutputMixer& Mixer() { return mixer_; }

    virtual std::vector<std::string> MicrophoneDevices() const = 0;
    // Starts recording `device` into a looping clip of `lengthSeconds` at `frequency` Hz (mono),
    // replacing that device's running recording. Null, logged, when the device is unknown or
    // cannot record.
    virtual std::shared_ptr<MicrophoneClip> StartMicrophone(const std::string& device, int lengthSeconds, int frequency) = 0;
    virtual void EndMicrophone(const std::string& device) = 0;
    virtual bool IsRecording(const std::string& device) const = 0;
    // The write position in the device's clip; 0 when it does not record.
    virtual size_t MicrophonePosition(const std::string& device) const = 0;

    static std::shared_ptr<AudioDevice> Current();
    static void SetCurrent(std::shared_ptr<AudioDevice> device);

protected:
    OutputMixer mixer_;
};

}  // namespace Platform::Audio
