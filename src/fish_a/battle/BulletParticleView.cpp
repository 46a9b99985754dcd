/*
 * Places the effect and sets its clock back to zero for a fresh run.
 */
#include "fish_a/battle/BulletParticleView.h"

#include "platform/engine/core/Transform.h"

namespace Vurev {

void BulletParticleView::Init(Platform::Vector3 at) {
    GetTransform()->SetPosition(at);
    time = 0;
    isComplete = true;
}

}  // namespace Vurev
