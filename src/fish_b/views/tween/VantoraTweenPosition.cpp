/*
 * Restarts the move between new ends, killing the running tween first so that two never drive the
 * position together.
 */
#include "fish_b/views/tween/VantoraTweenPosition.h"

namespace Vantora {

void VantoraTweenPosition::ResetTween(Platform::Vector3 fromPos, Platform::Vector3 toPos, bool isKill) {
    if (!isKill) return;
    KillTween();
    from = fromPos;
    to = toPos;
    PlayTween();
}

}  // namespace Vantora
