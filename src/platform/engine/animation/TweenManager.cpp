/*
 * Keeps the list of live tweens of one engine and moves them on by the clock time that has passed
 * since each was last ticked. The constructor hooks Tick into the frame, and Add puts a tween on
 * the list. Tick, the kill calls and the queries skip entries that are inactive or owned by a
 * sequence, because such entries stay listed until the sweep at the end of Tick.
 */
#include "platform/engine/animation/TweenManager.h"

#include <exception>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddSystem(FramePhase::AfterRoutines, [this] { Tick(); });
}

// The hook's lambda holds this, so it must be gone before the manager is.
TweenManager::~TweenManager() { engine_.RemoveSystem(hook_); }

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    // Time counts from registration, so the first step covers only what has passed since this
    // call.
    core->lastTick = engine_.TimeNanos();
    tweens_.push_back(core);
}

void TweenManager::Tick() {
    const Nanos now = engine_.TimeNanos();
    const size_t n = tweens_.size();  // tweens made during the tick wait for the next frame
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // A shared copy, since a step may add tweens and reallocate the vector under a reference.
        std::shared_ptr<TweenCore> c = tweens_[i];
        if (!c->active || c->inSequence) continue;
        if (c->hasTarget && !c->target.IsAlive()) {
            c->active = false;  // its target is gone: it ends without callbacks
            continue;
        }
        const double dt = NanosToSeconds(now - c->lastTick);
        // Stamped before the paused check, so a tween paused for 5 seconds resumes with one
        // frame's step, not a 5 second leap.
        c->lastTick = now;
        if (!c->playing || (c->completed && !c->autoKill)) continue;
        try {
            c->GotoLocal(c->elapsed + dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween failed and was killed: ") + e.what());
            c->active = false;
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->inSequence; });
}

int TweenManager::Kill(const void* target, bool complete) {
    int n = 0;
    // Walks a copy because Kill may run code that changes tweens_. The active check happens per
    // entry, so one already ended by an earlier kill is not counted.
    for (auto c : std::vector<std::shared_ptr<TweenCore>>(tweens_))
        if (c->active && !c->inSequence && c->Targets(target)) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
    int n = 0;
    for (auto c : std::vector<std::shared_ptr<TweenCore>>(tweens_))
        if (c->active && !c->inSequence && c->id == id) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (auto c : std::vector<std::shared_ptr<TweenCore>>(tweens_))
        if (c->active && !c->inSequence) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

std::vector<Tween> TweenManager::TweensOf(const void* target) const {
    std::vector<Tween> out;
    for (auto& c : tweens_)
        if (c->active && !c->inSequence && c->Targets(target)) out.emplace_back(c);
    return out;
}

// Unlike TweensOf, this also asks for playing, so a paused tween is listed there but does not
// count here.
bool TweenManager::IsTweening(const void* target) const {
    for (auto& c : tweens_)
        if (c->active && !c->inSequence && c->Targets(target) && c->playing) return true;
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto& c : tweens_) n += c->active && !c->inSequence;
    return n;
}

}  // namespace Platform
