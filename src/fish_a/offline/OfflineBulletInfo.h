#pragma once
// OfflineBulletInfo: the offline table's shot record: the online shot's fields, text and times;
// its direction turns by the local offline seat's. The offline flow reports no shots, so nothing
// makes one yet.

#include "fish_a/core/protocol/FishTexts.h"

namespace Vurev {

struct OfflineBulletInfo : BulletInfo {
    OfflineBulletInfo() = default;
    explicit OfflineBulletInfo(const BulletInfo& shot) : BulletInfo(shot) {}
    // Multiplies the velocities by the local offline seat's direction; nothing without that seat.
    void ChangeDirection();
};

}  // namespace Vurev
