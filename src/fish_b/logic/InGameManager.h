#pragma once
// InGameManager: the room's containers under its own object, in drawing order: fish, bullets
// and effects, lightning and scores, the fire-control area, seat capture views, guns, seat panels.
// Each is made on first use, at the origin with scale one; the fire-control area also gets a
// box collider as large as the canvas with its centre 60 units up, so that a press in the play
// area lands on an object named "FireControl".

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class InGameManager : public Platform::Component {
public:
    // The canvas the fire-control area covers (the design space unless set before use).
    Platform::Vector2 canvasSize{1280, 720};

    Platform::GameObject* FishContainObject() { return Container("FishContainerContainer"); }
    Platform::GameObject* BulletContainerObject() { return Container("BulletContainer"); }
    Platform::GameObject* LightingContainerObject() { return Container("LightingContainer"); }
    Platform::GameObject* FireControlObject();
    Platform::GameObject* ApprehendActorContainerObject() { return Container("ApprehendActorContainer"); }
    Platform::GameObject* GunContainObject() { return Container("GunContainerContainer"); }
    Platform::GameObject* ActorInfoContainObject() { return Container("ActorInfoContainer"); }
    // All seven, in drawing order.
    void CreateContainObject();
    void Hide() {}

    std::string TypeName() const override { return "InGameManager"; }

private:
    Platform::GameObject* Container(const std::string& name);
};

}  // namespace Vantora
