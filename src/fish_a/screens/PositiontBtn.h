#pragma once
// PositiontBtn: a button's two places on the table, for normal and for battle tables.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

class PositiontBtn : public Platform::Component {
public:
    void SetPositionNormal() { Place(positionNormal); }
    void SetPositionBattle() { Place(positionBattle); }

    Platform::Vector3 positionNormal, positionBattle;
    Platform::Handle<Platform::Transform> trans;

private:
    void Place(Platform::Vector3 at) {
        Platform::Transform* t = trans.Get() ? trans.Get() : GetTransform();
        t->SetLocalPosition({at.x, at.y, 0});
    }
};

}  // namespace Vurev
