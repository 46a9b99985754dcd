/*
 * Keeps one child object per container name under this component's own object, so the getters and
 * CreateContainObject can be called in any number and still reach the same containers.
 */
#include "fish_b/logic/InGameManager.h"

#include "fish_b/logic/PelumoUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"

namespace Vantora {

Platform::GameObject* InGameManager::Container(const std::string& name) {
    Platform::GameObject* own = GetGameObject();
    // A child already being destroyed is passed over, so a fresh container is made in its place.
    for (Platform::GameObject* child : own->Children())
        if (child->Name() == name && !child->IsDestroying()) return child;
    Platform::GameObject* made = PelumoUtils::CreateGameObjectNonPrefab(own, {1, 1, 1}, {0, 0, 0});
    made->SetName(name);
    return made;
}

Platform::GameObject* InGameManager::FireControlObject() {
    Platform::GameObject* area = Container("FireControl");
    // Size and offset are set only when the box is added; a later change of canvasSize does not
    // reach it.
    if (!area->GetComponent<Platform::BoxCollider2D>()) {
        auto* box = area->AddComponent<Platform::BoxCollider2D>();
        box->SetSize(canvasSize);
        box->SetOffset({0, 60});
    }
    return area;
}

void InGameManager::CreateContainObject() {
    FishContainObject();
    BulletContainerObject();
    LightingContainerObject();
    FireControlObject();
    ApprehendActorContainerObject();
    GunContainObject();
    ActorInfoContainObject();
}

}  // namespace Vantora
