#pragma once
// FishMoveInLobby: a decorative fish of the lobby that swims its waypoints without end: from the
// first point, one leg to each next point in its listed seconds, then again from the first leg.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

class FishMoveInLobby : public Platform::Component {
public:
    std::vector<Platform::Vector3> listPosition;  // one point more than listDuration
    std::vector<float> listDuration;
    int32_t index = 0;

    std::string TypeName() const override { return "FishMoveInLobby"; }

protected:
    void Start() override;
};

}  // namespace Vantora
