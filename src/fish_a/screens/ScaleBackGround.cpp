/*
 * Start runs ScaleBg once; it stores one factor in `scale` and writes it to x, y and z of the
 * listed nodes and both click nodes, skipping empty handles.
 */
#include "fish_a/screens/ScaleBackGround.h"

#include "fish_a/core/model/Config.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void ScaleBackGround::ScaleBg() {
    scale = Factor(Constant::scaleX, Constant::scaleY);
    auto apply = [this](const Platform::Handle<Platform::GameObject>& node) {
        if (Platform::GameObject* go = node.Get()) go->GetTransform()->SetLocalScale({scale, scale, scale});
    };
    for (const auto& node : listBackGround) apply(node);
    for (const auto& node : listElement) apply(node);
    apply(clickShot);
    apply(clickShotOffline);
}

}  // namespace Vurev
