/*
 * Opens one SDL device and routes both the program's audio streams and the engine mixer to it; if
 * that fails, neither route is changed.
 */
#include "platform/audio/DesktopSound.h"

#include <memory>

#include "platform/audio/DeviceAudioSink.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform::Audio {

bool StartDesktopSound(Engine& engine) {
    std::string error;
    auto device = SdlAudioDevice::Open({}, &error);
    if (!device) {
        Log::Info("sound: " + error + "; the program runs silent");
        return false;
    }
    AudioDevice::SetCurrent(device);
    // The sink shares ownership of the device, so a later SetCurrent does not destroy it under the
    // sink.
    engine.Service<AudioMixer>().SetSink(std::make_shared<DeviceAudioSink>(device));
    Log::Info("sound: playing through " + device->BackendName() + " at " + std::to_string(device->OutputSampleRate()) + " Hz");
    return true;
}

}  // namespace Platform::Audio
