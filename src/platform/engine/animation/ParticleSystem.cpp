/*
 * Keeps the playing and paused flags and the running time of an effect on the engine clock. Play,
 * Stop and Pause reach the child systems through ForEach, while Update advances one system and
 * ends it once its time is up, unless it loops.
 */
#include "platform/engine/animation/ParticleSystem.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Platform {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren || !GetGameObject()) {
        f(*this);
        return;
    }
    // This system gets no call of its own here, so the search has to include the object's own
    // component.
    for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) {  // a paused one resumes, a playing one goes on
            p.time_ = 0;
            ++p.plays_;
        }
        p.playing_ = true;
        p.paused_ = false;
        if (p.GetGameObject()) p.lastTick_ = p.GetEngine().TimeNanos();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.playing_ = p.paused_ = false;
        p.time_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem&) {});
}

void ParticleSystem::OnEnable() {
    lastTick_ = GetEngine().TimeNanos();
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() { playing_ = paused_ = false; }

void ParticleSystem::Update() {
    const Nanos now = GetEngine().TimeNanos();
    const float dt = static_cast<float>(NanosToSeconds(now - lastTick_)) * speed_;
    // Moved on even while stopped or paused, so that the idle time is not added later.
    lastTick_ = now;
    if (!playing_ || paused_) return;
    time_ += dt;
    // A delay of 1 and a duration of 5 end it at 6 seconds; for a loop time_ just keeps growing.
    if (!loop_ && time_ >= startDelay_ + duration_) {
        playing_ = false;
        time_ = 0;
    }
}

std::string ParticleSystem::Describe() const {
    return playing_ ? (paused_ ? "paused" : "playing") : "stopped";
}

}  // namespace Platform
