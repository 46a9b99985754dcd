#pragma once
// AudioMixer: the engine's audio output. It keeps the voices that sources started, moves them on in
// real (unscaled) time once a frame, ends those whose clip ran out, mixes the clips that carry
// samples into blocks at the sink's rate, and reports everything to its sink. The default sink
// records (tests, headless runs); a device sink replaces it with SetSink. Master volume and pause
// are the listener's.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSink.h"
#include "platform/engine/core/Object.h"

namespace Platform {

class AudioSource;
class Engine;

class AudioMixer {
public:
    explicit AudioMixer(Engine& engine);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    static AudioMixer& Current();

    void SetSink(std::shared_ptr<IAudioSink> sink);
    IAudioSink& Sink() const { return *sink_; }
    // The default sink, or null once another sink was set.
    RecordingAudioSink* Recording() const { return dynamic_cast<RecordingAudioSink*>(sink_.get()); }

    float MasterVolume() const { return master_; }
    void SetMasterVolume(float v);
    bool Paused() const { return paused_; }
    void SetPaused(bool on) { paused_ = on; }
    // Finds the decoded sound of a clip that carries no samples (scene builders register clips by
    // name and length); a null sound when there is none. The voice keeps the clip's own length and
    // state; what is mixed comes from the sound found, which with `repeats` (a music loop shorter
    // than its track) starts again until the voice ends.
    struct FoundSound {
        AudioClipPtr sound;
        bool repeats = false;
    };
    using SoundFinder = std::function<FoundSound(const AudioClip& clip)>;
    void SetSoundFinder(SoundFinder finder) { finder_ = std::move(finder); }

    // For AudioSource.
    void Start(AudioSource* source, AudioClipPtr clip, bool oneShot, float scale, float delay);
    void StopSource(const AudioSource* source, bool oneShotsToo = true);
    void PauseSource(const AudioSource* source, bool paused);
    void SourceChanged(const AudioSource* source);
    bool IsSounding(const AudioSource* source) const;
    float SourceTime(const AudioSource* source) const;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        AudioVoice info;
        const AudioSource* owner;
        Handle<AudioSource> source;
        AudioClipPtr clip;
        AudioClipPtr sound;   // what is mixed: the clip, or the sound found for it; may be null
        bool soundRepeats = false;
        double position = 0;  // seconds into the clip
        double delay = 0;     // seconds before it sounds
        float scale = 1;
        bool paused = false;
        bool started = false;  // reported to the sink
    };
    void Tick();
    AudioVoice Describe(const Voice& v) const;
    void Mix(double seconds);

    Engine& engine_;
    uint64_t hook_ = 0;
    std::shared_ptr<IAudioSink> sink_;
    std::vector<Voice> voices_;
    SoundFinder finder_;
    uint64_t nextId_ = 1;
    float master_ = 1;
    bool paused_ = false;
    double pendingFrames_ = 0;
    std::vector<float> mixBuffer_;
};

}  // namespace Platform
