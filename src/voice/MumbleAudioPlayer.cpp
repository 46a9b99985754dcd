/*
 * Binds one voice session to an audio source and works on two threads. The main thread binds and
 * unbinds the client and, in Update, starts or stops the source; the audio thread enters through
 * the reader that Start installs and pulls samples from the client. _bindLock keeps the client and
 * the sample callback from being changed in the middle of a pull. Until Initialize has run, both
 * paths return without doing anything.
 */
#include "voice/MumbleAudioPlayer.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "voice/MumbleClient.h"

namespace Voice {

using Platform::Log;
using Platform::Audio::AudioStreamSource;

// The client, session and source are not taken over, so a copy stays silent until its own Start
// and Initialize.
MumbleAudioPlayer::MumbleAudioPlayer(const MumbleAudioPlayer& other)
    : Component(other), Gain(other.Gain.load()), OnAudioSample(other.OnAudioSample) {}

MumbleAudioPlayer::~MumbleAudioPlayer() = default;

void MumbleAudioPlayer::Start() {
    AudioStreamSource* source = GetComponent<AudioStreamSource>();
    if (!source) {
        Log::Error("MumbleAudioPlayer on '" + GetGameObject()->Name() + "' has no AudioStreamSource to play on");
        return;
    }
    _audioSource = source;
    source->SetVolume(0.3f);
    // The reader captures a bare `this`, which is why OnDestroy has to remove it.
    source->SetReader([this](float* data, int frames, int channels) { OnAudioFilterRead(data, frames, channels); });
}

void MumbleAudioPlayer::Initialize(std::shared_ptr<MumbleClient> mumbleClient, uint32_t session) {
    // Holds the old client until the lock is released: if this was its last owner, its destructor
    // waits for threads, and the audio thread would be stuck on _bindLock meanwhile.
    std::shared_ptr<MumbleClient> previous;
    {
        std::lock_guard lock(_bindLock);
        previous = std::move(_mumbleClient);
        _mumbleClient = std::move(mumbleClient);
        Session = session;
    }
}

std::optional<std::string> MumbleAudioPlayer::GetUsername() const {
    // Read without the lock: the pointer changes on the main thread, so only the audio thread
    // needs protection from it.
    if (!_mumbleClient) return std::nullopt;
    auto user = _mumbleClient->GetUserFromSession(Session);
    if (!user) return std::nullopt;
    return user->name();
}

void MumbleAudioPlayer::Reset() {
    if (auto* source = _audioSource.Get()) source->Stop();
    std::shared_ptr<MumbleClient> previous;
    {
        std::lock_guard lock(_bindLock);
        previous = std::move(_mumbleClient);
        _mumbleClient.reset();
        OnAudioSample = nullptr;
        Session = 0;
    }
    _isPlaying = false;
    // `previous` may be the client's last owner: it goes here, outside the lock.
}

void MumbleAudioPlayer::SetVolume(float v) {
    if (auto* source = _audioSource.Get()) source->SetVolume(v);
}

void MumbleAudioPlayer::TurnDownVolume() { SetVolume(0.04f); }
void MumbleAudioPlayer::ResetVolume() { SetVolume(0.5f); }

void MumbleAudioPlayer::Update() {
    MumbleClient* client = _mumbleClient.get();
    AudioStreamSource* source = _audioSource.Get();
    if (!client || !source) return;
    const uint32_t session = Session;
    const bool playable = client->HasPlayableAudio(session);
    // Acts on changes alone, so Play and Stop are not repeated each frame; _isPlaying remembers
    // the last state.
    if (!_isPlaying && playable) {
        source->Play();
        _isPlaying = true;
        Log::Debug("Playing audio");
    } else if (_isPlaying && !playable) {
        source->Stop();
        _isPlaying = false;
        // Arriving packets turn the indicator on (ReceiveEncodedVoice); the buffer running dry
        // turns it off.
        client->ShowUserTalking(session, false);
        Log::Debug("Stopping audio");
    }
}

void MumbleAudioPlayer::OnAudioFilterRead(float* data, int frames, int channels) {
    std::lock_guard lock(_bindLock);
    if (!_mumbleClient || !_mumbleClient->ConnectionSetupFinished()) return;
    // Counts samples over all channels: 256 frames in stereo are 512 floats.
    const int length = frames * channels;
    _mumbleClient->LoadArrayWithVoiceData(Session, data, 0, length);
    // The callback runs before the gain, so it sees the samples as decoded and may change them in
    // place.
    if (OnAudioSample) OnAudioSample(std::span<float>(data, static_cast<size_t>(length)));
    // Read once, so a change from another thread cannot split a block between two gains. With gain
    // 2 a sample of 0.8 becomes 1.6 and is clamped to 1.
    const float gain = Gain;
    if (gain != 1.f)
        for (int i = 0; i < length; ++i) data[i] = std::clamp(gain * data[i], -1.f, 1.f);
}

void MumbleAudioPlayer::OnDestroy() {
    // The source may outlive this component for the rest of the frame: it must not call back.
    if (auto* source = _audioSource.Get()) {
        source->Stop();
        source->SetReader(nullptr);
    }
    Reset();
}

std::string MumbleAudioPlayer::Describe() const {
    return "session=" + std::to_string(Session.load()) + (_isPlaying ? " playing" : " stopped");
}

}  // namespace Voice
