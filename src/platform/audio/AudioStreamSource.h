#pragma once
// An audio source on an object whose sound is made while it plays: the device's audio thread
// calls the reader for each block, an interleaved float array at the output's rate and channel
// count, and mixes the result at the source's volume. Play, Stop and the volume are main-thread
// calls; once Stop returns, the reader is not running. A hidden or destroyed source falls
// silent. The source plays on the device that was current when it woke.

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/core/Component.h"

namespace Platform::Audio {

class AudioStreamSource : public Component {
public:
    AudioStreamSource() = default;
    AudioStreamSource(const AudioStreamSource& other);
    ~AudioStreamSource() override;

    // The reader; set it before the source plays. Called on the audio thread.
    void SetReader(OutputStream::Reader reader);
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float v);
    // The device the source plays on (the current one until the source woke).
    std::shared_ptr<AudioDevice> Device() const;

    std::string TypeName() const override { return "AudioStreamSource"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();

    OutputStream::Reader reader_;
    float volume_ = 1;
    std::shared_ptr<AudioDevice> device_;
    std::shared_ptr<OutputStream> stream_;
};

}  // namespace Platform::Audio
