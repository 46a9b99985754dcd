#include "platform/audio/AudioDevice.h"

#include <cstdlib>
#include <mutex>

#include "platform/audio/FileAudioDevice.h"

namespace Platform::Audio {

namespace {

std::mutex& CurrentMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<AudioDevice>& CurrentDevice() {
    static std::shared_ptr<AudioDevice> device;
    return device;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& d = CurrentDevice();
    if (!d) {
        FileAudioDevice::Options options;
        // A headless run can speak: PORTAL_MICROPHONE_WAV names a WAV file that is its microphone.
        if (const char* wav = std::getenv("PORTAL_MICROPHONE_WAV"); wav && *wav) {
            options.microphoneWav = wav;
            options.loopMicrophone = true;
        }
        d = std::make_shared<FileAudioDevice>(options);
    }
    return d;
}

void AudioDevice::SetCurrent(std::shared_ptr<AudioDevice> device) {
    std::shared_ptr<AudioDevice> old;
    {
        std::lock_guard lock(CurrentMutex());
        old = std::move(CurrentDevice());
        CurrentDevice() = std::move(device);
    }
    // The previous device (and its audio thread) ends here, outside the lock.
}

}  // namespace Platform::Audio
