/*
 * Scales a shot's velocity by the local seat's direction, axis by axis: with direction (1, -1), a
 * velocity of (3, 4) becomes (3, -4).
 */
#include "fish_a/offline/OfflineBulletInfo.h"

#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineLogic.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"

namespace Vurev {

void OfflineBulletInfo::ChangeDirection() {
    const OfflineLogic* logic = OfflineLogic::instance.Get();
    const OfflineActor* me = logic ? logic->GetActorById(OfflineMainPlayerInfo::_instance().id) : nullptr;
    if (!me) return;
    velocityX *= me->vectorDirection.x;
    velocityY *= me->vectorDirection.y;
}

}  // namespace Vurev
