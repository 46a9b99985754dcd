#pragma once
// TweenManager: runs the tweens of one engine once a frame, after the routines, on the engine
// clock. Tweens register themselves when they are made (Tweens.h); a tween put into a sequence is
// driven by that sequence instead.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"

namespace Platform {

class Engine;

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    static TweenManager& Current();

    void Add(const std::shared_ptr<TweenCore>& core);
    // Kills the running tweens of a target (or with an id, or all); returns how many.
    int Kill(const void* targetIdentity, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    std::vector<Tween> TweensOf(const void* targetIdentity) const;
    bool IsTweening(const void* targetIdentity) const;
    size_t ActiveCount() const;
    // Advances every tween to the engine's present time (normally once a frame).
    void Tick();

private:
    Engine& engine_;
    uint64_t hook_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace Platform
