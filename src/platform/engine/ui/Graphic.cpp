/*
 * Finds the canvas a graphic belongs to, decides whether a world point hits it, and formats its
 * colour for descriptions.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

Canvas* Graphic::GetCanvas() const {
    GameObject* go = GetGameObject();
    return go ? go->GetComponentInParent<Canvas>() : nullptr;
}

bool Graphic::Raycast(Vector2 worldPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    if (!CanvasGroup::GroupsBlockRaycasts(GetGameObject())) return false;
    // Being inside the rectangle is not enough: the point must also pass the mask test for this
    // object.
    return GetTransform()->WorldRect().Contains(worldPoint) && RectMask2D::Unclipped(GetGameObject(), worldPoint);
}

std::string Graphic::ColorNote() const {
    if (color_ == defaultColor_) return {};
    return " color=" + color_.ToHtml();
}

}  // namespace Platform
