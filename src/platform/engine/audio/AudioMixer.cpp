/*
 * Tracks each playing sound as a voice, reports its start, change and stop to the sink, and mixes
 * samples for it. AudioSource objects are the input: volume, pitch, mute and loop are read from
 * them afresh, not stored in the voice. Once a frame Tick first mixes from the current positions,
 * then advances them and drops the voices that ended. Voices still waiting out a delay are unknown
 * to the sink, so notices are sent only for started ones.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"

namespace Platform {

AudioMixer::AudioMixer(Engine& engine) : engine_(engine), sink_(std::make_shared<RecordingAudioSink>()) {
    hook_ = engine_.AddSystem(FramePhase::AfterRoutines, [this] { Tick(); });
}

AudioMixer::~AudioMixer() { engine_.RemoveSystem(hook_); }

AudioMixer& AudioMixer::Current() { return Engine::Current().Service<AudioMixer>(); }

void AudioMixer::SetSink(std::shared_ptr<IAudioSink> sink) {
    if (sink) sink_ = std::move(sink);
}

void AudioMixer::SetMasterVolume(float v) {
    master_ = std::clamp(v, 0.f, 1.f);
    for (auto& voice : voices_)
        if (voice.started) sink_->VoiceChanged(Describe(voice), engine_.Time());
}

AudioVoice AudioMixer::Describe(const Voice& v) const {
    AudioVoice out = v.info;
    const AudioSource* s = v.source.Get();
    out.volume = s && !s->Mute() ? s->Volume() * v.scale * master_ : 0.f;
    out.loop = s && !v.info.oneShot && s->Loop();
    return out;
}

// Source and clip must not be null. The clip sets the name and length, while the sound supplies
// the samples; they differ when a clip has no samples and the finder offers a substitute.
void AudioMixer::Start(AudioSource* source, AudioClipPtr clip, bool oneShot, float scale, float delay) {
    Voice v;
    v.info.id = nextId_++;
    v.info.clip = clip->name;
    v.info.source = source->GetGameObject() ? source->GetGameObject()->Path() : std::string();
    v.info.oneShot = oneShot;
    v.owner = source;
    v.source = Handle<AudioSource>(source);
    if (clip->samples.empty() && finder_) {
        FoundSound found = finder_(*clip);
        v.sound = std::move(found.sound);
        v.soundRepeats = found.repeats;
    } else {
        v.sound = clip;
    }
    v.clip = std::move(clip);
    v.scale = scale;
    v.delay = delay;
    if (delay <= 0) {
        v.started = true;
        sink_->VoiceStarted(Describe(v), engine_.Time());
    }
    voices_.push_back(std::move(v));
}

void AudioMixer::StopSource(const AudioSource* source, bool oneShotsToo) {
    // Stopped voices are copied out and reported after the erase, so the sink is called when the
    // list no longer holds them.
    std::vector<Voice> stopped;
    std::erase_if(voices_, [&](Voice& v) {
        if (v.owner != source || (!oneShotsToo && v.info.oneShot)) return false;
        stopped.push_back(v);
        return true;
    });
    for (auto& v : stopped)
        if (v.started) sink_->VoiceStopped(Describe(v), engine_.Time(), false);
}

void AudioMixer::PauseSource(const AudioSource* source, bool paused) {
    for (auto& v : voices_)
        if (v.owner == source) v.paused = paused;
}

void AudioMixer::SourceChanged(const AudioSource* source) {
    for (auto& v : voices_)
        if (v.owner == source && v.started) sink_->VoiceChanged(Describe(v), engine_.Time());
}

bool AudioMixer::IsSounding(const AudioSource* source) const {
    // A voice still in its delay counts as sounding; a paused one does not.
    for (auto& v : voices_)
        if (v.owner == source && !v.paused) return true;
    return false;
}

float AudioMixer::SourceTime(const AudioSource* source) const {
    for (auto& v : voices_)
        if (v.owner == source && !v.info.oneShot) return static_cast<float>(v.position);
    return 0;
}

void AudioMixer::Tick() {
    // Unscaled time drives playback, so slowing or stopping game time does not affect sounds. The
    // sink's notices carry the engine's ordinary time.
    const double dt = engine_.UnscaledDeltaTime();
    if (paused_ || dt <= 0) return;
    Mix(dt);
    const double now = engine_.Time();
    std::vector<Voice> finished;
    for (auto& v : voices_) {
        const AudioSource* s = v.source.Get();
        if (!s) {
            v.position = -1;  // its source is gone
            continue;
        }
        if (v.paused) continue;
        // Pitch scales the advance and is held at zero or above, because negative positions are
        // the end marks: -1 for a lost source, -2 for a clip that ran out.
        double step = dt * std::max(0.f, s->Pitch());
        if (!v.started) {
            v.delay -= dt;
            if (v.delay > 0) continue;
            // The overshoot becomes the starting position: a delay of 0.05 with 0.02 steps ends at
            // -0.01, so the voice starts at 0.01.
            step = -v.delay;
            v.started = true;
            sink_->VoiceStarted(Describe(v), now);
        }
        v.position += step;
        const double length = v.clip->length;
        if (v.position >= length) {
            // Wrapping keeps the excess: length 2 and position 2.05 give 0.05. A zero length must
            // not reach fmod, which would return NaN, so such a clip ends even when looping.
            if (!v.info.oneShot && s->Loop() && length > 0) v.position = std::fmod(v.position, length);
            else v.position = -2;  // ran out
        }
    }
    std::erase_if(voices_, [&](Voice& v) {
        if (v.position >= 0) return false;
        finished.push_back(v);
        return true;
    });
    for (auto& v : finished)
        if (v.started) sink_->VoiceStopped(Describe(v), now, v.position == -2);
}

void AudioMixer::Mix(double seconds) {
    bool any = false;
    for (auto& v : voices_) any = any || (v.started && !v.paused && v.sound && !v.sound->samples.empty());
    if (!any) return;
    const int rate = sink_->SampleRate(), channels = std::max(1, sink_->Channels());
    // The fraction of a frame is carried over so that rounding does not lose time: 0.0125 s at
    // 22050 Hz is 275.625 frames, so 275 are written now and 276 next time.
    pendingFrames_ += seconds * rate;
    const size_t frames = static_cast<size_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    mixBuffer_.assign(frames * channels, 0.f);
    for (auto& v : voices_) {
        const AudioSource* s = v.source.Get();
        if (!v.sound) continue;
        const AudioClip& c = *v.sound;
        if (!s || !v.started || v.paused || c.samples.empty() || c.channels <= 0 || c.frequency <= 0) continue;
        const float gain = s->Mute() ? 0.f : s->Volume() * v.scale * master_;
        const size_t clipFrames = c.samples.size() / static_cast<size_t>(c.channels);
        for (size_t f = 0; f < frames; ++f) {
            // Nearest sample of the clip at this moment.
            double t = v.position + static_cast<double>(f) / rate * s->Pitch();
            // Position in seconds becomes a clip frame: 0.5 s into an 8000 Hz clip is frame 4000.
            // Past the end, a looping voice or a repeating substitute wraps around; others fall
            // silent.
            size_t at = static_cast<size_t>(t * c.frequency);
            if (at >= clipFrames) {
                if ((!s->Loop() || v.info.oneShot) && !v.soundRepeats) break;
                at %= clipFrames;
            }
            // Voices are summed into the buffer. A mono clip feeds every output channel; a clip
            // with more channels than the output has its extra ones ignored.
            for (int ch = 0; ch < channels; ++ch)
                mixBuffer_[f * channels + ch] += gain * c.samples[at * c.channels + std::min(ch, c.channels - 1)];
        }
    }
    sink_->Write(mixBuffer_.data(), frames);
}

}  // namespace Platform
