#pragma once
// ParticleSystem: an effect that plays for its duration (or loops) after an optional start delay.
// Nothing is simulated particle by particle; what game code and the dump see is whether it is
// playing, its time and how often it was started. Play and Stop act on the child systems too,
// unless told otherwise. The renderer's shader is a name, as materials were assets.

#include <string>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Component.h"

namespace Platform {

class ParticleSystem : public Component {
public:
    float Duration() const { return duration_; }
    void SetDuration(float s) { duration_ = s > 0 ? s : 0; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    float StartDelay() const { return startDelay_; }
    void SetStartDelay(float s) { startDelay_ = s > 0 ? s : 0; }
    float SimulationSpeed() const { return speed_; }
    void SetSimulationSpeed(float s) { speed_ = s; }
    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string name) { shader_ = std::move(name); }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    float Time() const { return time_; }
    int PlayCount() const { return plays_; }

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startDelay_ = 0;
    float speed_ = 1;
    std::string shader_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;  // seconds since the start, delay included
    int plays_ = 0;
    Nanos lastTick_ = 0;
};

}  // namespace Platform
