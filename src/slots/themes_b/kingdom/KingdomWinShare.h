#pragma once
// KingdomWinShare: hands a Gold Kingdom win to the app core's win-photo share (kind 4 a bonus
// total, 5 a free-spin series), run on the caller's component. Tests replace the hook.

#include <cstdint>
#include <functional>

#include "core/appcore/GameManager.h"
#include "platform/engine/core/Component.h"

namespace RoruDozadodOvo::KingdomWinShare {

inline std::function<void(int32_t kind, int64_t amount)> Hook;

inline void Share(Platform::Component& on, int32_t kind, int64_t amount) {
    if (Hook) return Hook(kind, amount);
    if (auto gm = GameManager::Instance()) on.StartCoroutine(gm->SharePhotoOnFaceBook(kind, amount));
}

}  // namespace RoruDozadodOvo::KingdomWinShare
