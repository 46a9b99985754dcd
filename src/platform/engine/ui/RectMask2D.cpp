#include "platform/engine/ui/RectMask2D.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Platform {

bool RectMask2D::Unclipped(const GameObject* go, Vector2 worldPoint) {
    for (const GameObject* g = go; g; g = g->Parent()) {
        if (auto* mask = g->GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled() &&
                                                        !g->GetTransform()->WorldRect().Contains(worldPoint))
            return false;
        // A scroll view clips what lies in its viewport, not its own frame around it.
        if (auto* scroll = g->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
            const Transform* view = scroll->Viewport();
            const GameObject* viewObject = view ? view->GetGameObject() : nullptr;
            if (viewObject && (go == viewObject || go->IsChildOf(viewObject)) && !view->WorldRect().Contains(worldPoint))
                return false;
        }
    }
    return true;
}

}  // namespace Platform
