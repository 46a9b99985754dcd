/*
 * Runs playback and recording on SDL's callbacks. Open creates the one playback device, whose
 * callback pulls the mixer and counts frames under a mutex for readers on other threads.
 * StartMicrophone opens a separate capture device for each recording and hands it to the capture
 * table, which the other microphone methods ask by device name.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace Platform::Audio {

namespace {

// ALSA's own messages on stderr while SDL probes its drivers: a machine without a sound card would
// print a screenful; the one line that counts is ours.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// One open recording. SDL holds its address as callback data, so the object must stay at one
// address until the device is closed. The destructor closes the device first; the clip member is
// released only afterwards.
struct SdlAudioDevice::Capture {
    std::shared_ptr<MicrophoneClip> clip;
    SDL_AudioDeviceID id = 0;

    ~Capture() {
        if (id) SDL_CloseAudioDevice(id);  // waits for a running callback
    }
    static void Callback(void* self, Uint8* stream, int bytes) {
        auto* c = static_cast<Capture*>(self);
        c->clip->Write(reinterpret_cast<const float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    }
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(Options options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<SdlAudioDevice>();
    };
    // Installed before the audio subsystem starts probing; the local object below puts ALSA's
    // default handler back on every return path.
    snd_lib_error_set_handler(&QuietAlsa);
    struct Restore {
        ~Restore() { snd_lib_error_set_handler(nullptr); }
    } restore;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio driver: ") + SDL_GetError());
    SDL_AudioSpec want{}, have{};
    want.freq = options.preferredSampleRate > 0 ? options.preferredSampleRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // The clamp also keeps the value within the 16 bits of the field.
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
    want.callback = &SdlAudioDevice::OutputCallback;
    // Made before the device is opened, because the callback needs its address.
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    want.userdata = device.get();
    // The device's own rate is taken as it is; SDL converts the format and layout if it must.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        std::string why = std::string("no playback device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "?";
    device->rate_ = have.freq;
    device->output_ = id;
    // SDL opens devices paused, so OutputCallback first runs after this call, when the rate and id
    // are already set.
    SDL_PauseAudioDevice(id, 0);
    return device;
}

// The output is closed in the body, before the members go, so that OutputCallback cannot touch a
// destroyed mixer or mutex. SDL as a whole is shut down only when no other subsystem is in use.
SdlAudioDevice::~SdlAudioDevice() {
    captures_.EndAll();
    if (output_) SDL_CloseAudioDevice(output_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// A stereo float frame is 8 bytes, so 4096 bytes are 512 frames. The lock covers the counter
// alone; OutputFrames does not wait for a mix.
void SdlAudioDevice::OutputCallback(void* self, Uint8* stream, int bytes) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    d->mixer_.Mix(reinterpret_cast<float*>(stream), frames, 2);
    std::lock_guard lock(d->framesMutex_);
    d->outFrames_ += static_cast<int64_t>(frames);
}

int64_t SdlAudioDevice::OutputFrames() const {
    std::lock_guard lock(framesMutex_);
    return outFrames_;
}

// "default" is offered even when SDL lists nothing, and a repeated name appears once, since
// recordings are told apart by name.
std::vector<std::string> SdlAudioDevice::MicrophoneDevices() const {
    std::vector<std::string> names{"default"};
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1); name && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    return names;
}

std::shared_ptr<MicrophoneClip> SdlAudioDevice::StartMicrophone(const std::string& device, int lengthSeconds, int frequency) {
    if (lengthSeconds < 1 || lengthSeconds > 3600 || frequency < 1000 || frequency > 384000) {
        Log::Error("Microphone recording of " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                   " Hz is not possible");
        return nullptr;
    }
    // Ends an earlier recording on the same device first; it stays ended even if the new one fails
    // to open.
    EndMicrophone(device);
    auto c = std::make_unique<Capture>();
    c->clip = std::make_shared<MicrophoneClip>(device, static_cast<size_t>(lengthSeconds) * static_cast<size_t>(frequency), frequency);
    SDL_AudioSpec want{}, have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // About 10 ms per callback: 48000 Hz asks for 480 samples. Below 6400 Hz the floor of 64
    // applies.
    want.samples = static_cast<Uint16>(std::max(64, frequency / 100));
    want.callback = &Capture::Callback;
    want.userdata = c.get();
    // No "allow" flags: SDL converts to exactly the mono float rate the clip is in.
    c->id = SDL_OpenAudioDevice(device == "default" ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (c->id == 0) {
        Log::Error("Microphone '" + device + "' cannot record: " + SDL_GetError());
        return nullptr;
    }
    // The callback may run before the table owns the Capture. Moving the unique_ptr does not move
    // the object, so the pointer SDL holds stays valid.
    SDL_PauseAudioDevice(c->id, 0);
    return captures_.Put(device, std::move(c));
}

void SdlAudioDevice::EndMicrophone(const std::string& device) { captures_.End(device); }

bool SdlAudioDevice::IsRecording(const std::string& device) const { return captures_.Has(device); }

size_t SdlAudioDevice::MicrophonePosition(const std::string& device) const { return captures_.Position(device); }

}  // namespace Platform::Audio
