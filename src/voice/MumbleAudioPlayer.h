#pragma once
// MumbleAudioPlayer: the audio output of one remote voice user, a component of that user's row
// object beside an AudioStreamSource. The source's reader, on the audio thread, fills each
// block from the voice client's jitter buffer for the user's session (times Gain, clamped);
// once a frame the player starts the source when the buffer has something to play and stops it,
// turning the talking indicator off, when it runs dry.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioStreamSource.h"
#include "platform/engine/core/Component.h"

namespace Voice {

class MumbleClient;

class MumbleAudioPlayer : public Platform::Component {
public:
    MumbleAudioPlayer() = default;
    MumbleAudioPlayer(const MumbleAudioPlayer& other);
    ~MumbleAudioPlayer() override;

    std::atomic<float> Gain{1};
    std::atomic<uint32_t> Session{0};
    // Sees every filled block (audio thread); set it while the player is not playing.
    std::function<void(std::span<float> data)> OnAudioSample;

    void Initialize(std::shared_ptr<MumbleClient> mumbleClient, uint32_t session);
    std::optional<std::string> GetUsername() const;
    void Reset();
    void TurnDownVolume();
    void ResetVolume();
    bool IsPlaying() const { return _isPlaying; }
    MumbleClient* Client() const { return _mumbleClient.get(); }

    std::string TypeName() const override { return "MumbleAudioPlayer"; }
    std::string Describe() const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAudioFilterRead(float* data, int frames, int channels);
    void SetVolume(float v);

    std::mutex _bindLock;  // the client and the sample callback, against the audio thread
    std::shared_ptr<MumbleClient> _mumbleClient;
    Platform::Handle<Platform::Audio::AudioStreamSource> _audioSource;
    bool _isPlaying = false;
};

}  // namespace Voice
