/*
 * Shows one fish as a text label whose game object is also its collision body. Setup creates both,
 * SetPose moves the body, and Refresh rewrites the text and switches the collider by status. The
 * fish is held by plain pointer until Dispose clears it, so it must stay alive until then.
 */
#include "fish_b/support/HeadlessFishUI.h"

#include <cmath>
#include <cstdio>

#include "fish_b/logic/Fish.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"

namespace Vantora {

void HeadlessFishUI::Setup(Fish& fish) {
    fish_ = &fish;
    if (Platform::GameObject* container = container_.Get()) {
        label_ = LayoutKit::AddText(container, "Fish" + std::to_string(fish.fishProperties.fishId), "");
        Platform::GameObject* body = label_.Get()->GetGameObject();
        body->SetTag("Fish");
        // A plain body: the bullets' triggers meet it, other fish never do.
        auto* collider = body->AddComponent<Platform::CircleCollider2D>();
        collider->SetRadius(kBodyRadius);
        collider->SetIsTrigger(false);
    }
    Refresh();
}

void HeadlessFishUI::SetPose(Platform::Vector2 position, float, Platform::Vector3) {
    // The body follows even the smallest move, ahead of the early return. From 10.1 to 10.4 only
    // the body moves; position_ stays 10.1, and 10.6 then rounds to 11 and redraws the text.
    if (Platform::GameObject* body = Body()) body->GetTransform()->SetLocalPosition({position.x, position.y, 0});
    // Whole units: the label changes only when the fish has moved visibly.
    if (std::lround(position.x) == std::lround(position_.x) && std::lround(position.y) == std::lround(position_.y))
        return;
    position_ = position;
    Refresh();
}

Platform::GameObject* HeadlessFishUI::Body() const {
    Platform::Text* label = label_.Get();
    return label ? label->GetGameObject() : nullptr;
}

void HeadlessFishUI::Refresh() {
    Platform::Text* label = label_.Get();
    if (!label || !fish_) return;
    const FISH_STATUS status = fish_->fishProperties.currentFishStatus;
    // Set on each refresh, so a fish that leaves these states can be hit again.
    if (auto* body = label->GetGameObject()->GetComponent<Platform::CircleCollider2D>())
        body->SetEnabled(status != FISH_STATUS::SHOCK_WARE && status != FISH_STATUS::PLAY_ANIMTION_DIE &&
                         status != FISH_STATUS::DEATH);
    char text[96];
    std::snprintf(text, sizeof text, "type %d at (%ld, %ld) %s", fish_->fishProperties.fishType,
                  std::lround(position_.x), std::lround(position_.y), FishStatusName(status));
    label->SetText(text);
}

// Destroying the label's object takes the collider with it; the cleared handle makes a second call
// harmless.
void HeadlessFishUI::Dispose() {
    if (Platform::Text* text = label_.Get()) Platform::Destroy(text->GetGameObject());
    label_ = nullptr;
    fish_ = nullptr;
}

}  // namespace Vantora
