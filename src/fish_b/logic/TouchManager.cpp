/*
 * Each frame Update stores the pointer, picks at most one kind of own shot and hands it to Fire,
 * which applies the cadence and calls the registered handlers.
 */
#include "fish_b/logic/TouchManager.h"


namespace Vantora {

void TouchManager::Update(SCREEN_CODE screen, const TouchInput& input, double now) {
    if (screen != SCREEN_CODE::INGAME && screen != SCREEN_CODE::OFFLINE) return;
    // Comes before the isActive test, so a release during an inactive spell still ends the press.
    if (input.pointerUp) isPress = false;
    pointer = input.pointer;
    worldPointer = input.worldPointer;
    if (!isActive) return;
    if (input.pointerDown) {
        if (input.overUI) return;
        if (input.hitsFireControl) {
            if (isPress) return;
            isPress = true;
        }
    }
    if (isTurnTarget) {
        // Runs before the target test, so a fish locked by this handler can be fired at in the
        // same frame.
        if (isPress && actionCheckFishTarget_) actionCheckFishTarget_();
        if (fishTarget_ != -1 && TargetInsideCanvas()) Fire(TYPE_SHOT::TARGET, now);
    } else if (isAuto) {
        Fire(TYPE_SHOT::AUTO, now);
    } else if (isPress) {
        Fire(TYPE_SHOT::NORMAL, now);
    }
    if (screen == SCREEN_CODE::OFFLINE && now >= lastShotAutoBoot + autoShootingMs / 1000.0) {
        lastShotAutoBoot = now;
        for (const auto& [owner, action] : actionAutoBoot_) action();
    }
}

void TouchManager::Fire(TYPE_SHOT kind, double now) {
    // With normalShootingMs 250 and a last shot at 10.0, calls before 10.25 are dropped.
    if (now < lastClickTime + normalShootingMs / 1000.0) return;
    lastClickTime = now;
    for (const auto& [owner, action] : actionList_) action(kind);
}

bool TouchManager::TargetInsideCanvas() const {
    Platform::Vector2 p;
    if (!locateFish || !locateFish(fishTarget_, p)) return false;
    // The origin is the centre: 1280 x 720 allows x from -640 to 640 and y from -360 to 360, edges
    // included.
    const float w = canvasSize.x / 2, h = canvasSize.y / 2;
    return p.x >= -w && p.x <= w && p.y >= -h && p.y <= h;
}

}  // namespace Vantora
