#pragma once
// SlotWinShare: hands a second-family theme's win to the app core's win-photo share (the kind says
// what was won), run on the caller's component. Tests replace the hook.

#include <cstdint>
#include <functional>

#include "core/appcore/GameManager.h"
#include "platform/engine/core/Component.h"

namespace SlotWinShare {

inline std::function<void(int32_t kind, int64_t amount)> Hook;

inline void Share(Platform::Component& on, int32_t kind, int64_t amount) {
    if (Hook) return Hook(kind, amount);
    if (auto gm = GameManager::Instance()) on.StartCoroutine(gm->SharePhotoOnFaceBook(kind, amount));
}

}  // namespace SlotWinShare
