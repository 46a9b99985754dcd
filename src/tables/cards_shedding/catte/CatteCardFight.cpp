/*
 * Turns the card image edge-on, swaps its sprite at that moment and turns it back.
 */
#include "tables/cards_shedding/catte/CatteCardFight.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/catte/CatteManager.h"

Platform::Routine CatteCardFight::FlipCard() {
    IsFlip = false;
    auto* image = GetComponent<Platform::Image>();
    if (image) image->SetColor(Platform::Color::White());
    Platform::Transform* t = GetTransform();
    // The z angle is carried through both halves, so a tilted card keeps its tilt.
    const Platform::Vector3 rotation = t->LocalEulerAngles();
    co_await Platform::Tweens::LocalRotate(t, {0, 90, rotation.z}, 0.5f);
    // The table is looked up only after the first half, as it may be gone by then.
    if (auto table = CatteManager::Instance(); table.IsAlive() && image) image->SetSprite(table->CardHide);
    co_await Platform::Tweens::LocalRotate(t, {0, 0, rotation.z}, 0.5f);
}
