/*
 * Turns calls on a source into requests to the current AudioMixer, which keeps the voices; the
 * source itself stores its settings, its clip and the paused flag. Setters store the value first
 * and then notify the mixer, so the mixer can read the new state from the source. Without an
 * object the setters change just the fields, and nothing reaches the mixer. Enabling may start the
 * clip; disabling and destroying stop everything.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Platform {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (GetGameObject()) AudioMixer::Current().SourceChanged(this);
}

void AudioSource::SetLoop(bool on) {
    loop_ = on;
    if (GetGameObject()) AudioMixer::Current().SourceChanged(this);
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    if (GetGameObject()) AudioMixer::Current().SourceChanged(this);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on '" + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                     "' cannot play while it is disabled");
        return;
    }
    // A pause left from before would keep IsPlaying false although the new voice sounds.
    paused_ = false;
    AudioMixer& m = AudioMixer::Current();
    // False spares the one-shots, so Play replaces just the source's own clip. With no clip set,
    // the old sound still ends and nothing follows.
    m.StopSource(this, false);
    if (clip_) m.Start(this, clip_, false, 1, std::max(0.f, seconds));
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioMixer::Current().Start(this, std::move(clip), true, volumeScale, 0);
}

void AudioSource::Stop() {
    paused_ = false;
    if (GetGameObject()) AudioMixer::Current().StopSource(this);
}

void AudioSource::Pause() {
    paused_ = true;
    if (GetGameObject()) AudioMixer::Current().PauseSource(this, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (GetGameObject()) AudioMixer::Current().PauseSource(this, false);
}

// A paused source counts as not playing, whatever the mixer says of its voices.
bool AudioSource::IsPlaying() const { return !paused_ && GetGameObject() && AudioMixer::Current().IsSounding(this); }

float AudioSource::Time() const { return GetGameObject() ? AudioMixer::Current().SourceTime(this) : 0.f; }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

std::string AudioSource::Describe() const {
    std::string s = "clip=" + (clip_ ? clip_->name : std::string("none"));
    s += IsPlaying() ? " playing" : " stopped";
    if (volume_ != 1) s += " volume=" + FormatNumber(volume_);
    if (mute_) s += " muted";
    if (loop_) s += " loop";
    return s;
}

}  // namespace Platform
