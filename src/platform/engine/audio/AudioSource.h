#pragma once
// AudioSource: plays clips on its object. Play starts its own clip from the beginning (replacing
// what it played), PlayOneShot adds an overlapping sound that a second one-shot does not cut, Stop
// silences both. Volume, mute and loop apply at once to what is playing. A hidden or destroyed
// source falls silent. What is heard goes through the engine's audio mixer to its sink.

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/Component.h"

namespace Platform {

class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on);
    bool Mute() const { return mute_; }
    void SetMute(bool on);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // Its own clip or a one-shot is sounding (or waiting for its delay).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into its own clip.
    float Time() const;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false, playOnAwake_ = true, paused_ = false;
    AudioClipPtr clip_;
};

}  // namespace Platform
