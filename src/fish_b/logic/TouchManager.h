#pragma once
// TouchManager: the game screen's fire control. Once a frame it turns a press on the play area
// ("FireControl") into the own player's shots at the configured cadence: a target turn fires at
// the locked fish, else auto fire at the chosen fish, else a held press at the pointer. Offline
// it also drives the computer players' volleys. Times are game seconds.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "fish_b/logic/Codes.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

enum class TYPE_SHOT : int32_t { NONE = 0, NORMAL = 1, AUTO = 2, TARGET = 3, KEYBOARD = 4 };

// What the pointer did this frame, as the scene's input layer reports it.
struct TouchInput {
    bool pointerDown = false;     // went down this frame
    bool pointerUp = false;       // went up this frame
    bool overUI = false;          // the first touch lies over an interface element
    bool hitsFireControl = false; // the ray at the pointer meets "FireControl"
    Platform::Vector2 pointer;    // the pointer in the play area's local frame
    Platform::Vector2 worldPointer;  // the same point in the world (for the lock ray)
};

class TouchManager {
public:
    static inline TouchManager* instance = nullptr;

    TouchManager() { instance = this; }
    ~TouchManager() {
        if (instance == this) instance = nullptr;
    }
    TouchManager(const TouchManager&) = delete;
    TouchManager& operator=(const TouchManager&) = delete;

    Platform::Vector2 pointer;  // the pointer's last place in the play area's frame
    Platform::Vector2 worldPointer;  // and in the world
    double lastClickTime = -1e9;
    double lastShotAutoBoot = -1e9;
    bool isPress = false;
    bool isActive = true;
    bool isAuto = false;
    bool isTurnTarget = false;
    int32_t normalShootingMs = 0;  // least time between two own shots
    int32_t autoShootingMs = 0;    // time between two computer-player volleys
    Platform::Vector2 canvasSize{1280, 720};  // a locked fish is fired at only inside it

    using ShotAction = std::function<void(TYPE_SHOT)>;
    // Shot handlers by owner: one per owner, run in registration order.
    void RegisterAction(const void* owner, ShotAction action) {
        for (const auto& a : actionList_)
            if (a.first == owner) return;
        actionList_.push_back({owner, std::move(action)});
    }
    void RemoveAction(const void* owner) { std::erase_if(actionList_, [&](const auto& a) { return a.first == owner; }); }
    // The fish-lock handler: the last one set; removed only by its own owner.
    void RegisterActionCheckFish(const void* owner, std::function<void()> action) {
        checkFishOwner_ = owner;
        actionCheckFishTarget_ = std::move(action);
    }
    void RemoveActionCheckFish(const void* owner) {
        if (checkFishOwner_ != owner) return;
        checkFishOwner_ = nullptr;
        actionCheckFishTarget_ = nullptr;
    }
    // The computer players' volleys by owner: one per owner, run in registration order.
    void RegisterActionAutoBoot(const void* owner, std::function<void()> action) {
        for (const auto& a : actionAutoBoot_)
            if (a.first == owner) return;
        actionAutoBoot_.push_back({owner, std::move(action)});
    }
    void RemoveActionAutoBoot(const void* owner) {
        std::erase_if(actionAutoBoot_, [&](const auto& a) { return a.first == owner; });
    }
    void ClearActionAutoBoot() { actionAutoBoot_.clear(); }

    // The locked fish (an id; -1 for none) and where it is now, for the inside-the-canvas test.
    void AddFishTarget(int32_t fishId) { fishTarget_ = fishId; }
    void ClearFishTarget() { fishTarget_ = -1; }
    int32_t GetFishTarget() const { return fishTarget_; }
    std::function<bool(int32_t fishId, Platform::Vector2& position)> locateFish;

    void SetActive(bool on) { isActive = on; }
    void ChangeAuto(bool on) { isAuto = on; }
    void ChangeAutoTarget(bool on) { isTurnTarget = on; }

    // One frame on `screen` at game time `now`.
    void Update(SCREEN_CODE screen, const TouchInput& input, double now);

private:
    void Fire(TYPE_SHOT kind, double now);
    bool TargetInsideCanvas() const;

    std::vector<std::pair<const void*, ShotAction>> actionList_;
    std::function<void()> actionCheckFishTarget_;
    const void* checkFishOwner_ = nullptr;
    std::vector<std::pair<const void*, std::function<void()>>> actionAutoBoot_;
    int32_t fishTarget_ = -1;
};

}  // namespace Vantora
