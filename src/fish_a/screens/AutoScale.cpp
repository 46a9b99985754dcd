/*
 * On start, converts a designed local position and scale to the real canvas; the static canvas fit
 * needs only a component whose transform it can resize.
 */
#include "fish_a/screens/AutoScale.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/AutoSize.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void AutoScale::Start() {
    Platform::Transform* t = GetTransform();
    const Platform::Vector3 at = t->LocalPosition();
    t->SetLocalPosition(AppUtils::GetPositonFollowScale(at.x, at.y));
    // One factor for all three axes keeps the object's proportions.
    t->SetLocalScale(Platform::Vector3{1, 1, 1} * Constant::scaleX);
}

void AutoSize::FitCanvas(const Platform::Component& component) {
    component.GetTransform()->SetSizeDelta({Constant::canvasWidth, Constant::canvasHeight});
}

}  // namespace Vurev
