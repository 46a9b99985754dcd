/*
 * Keeps a played card's picture, tint and IsFlip in step. ShowFace and ShowBack switch at once,
 * while FlipCard is a routine that reaches the ShowBack state over two quarter turns.
 */
#include "tables/cards_shedding/common/TLMNCardFight.h"

#include "core/Utils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/common/TLMNCardColors.h"

void TLMNCardFight::ShowFace(Platform::SpritePtr face) {
    IsFlip = true;
    if (auto* image = Image.Get()) {
        image->SetSprite(std::move(face));
        image->SetColor(TLMNCardColors::White());
    }
}

void TLMNCardFight::ShowBack(Platform::SpritePtr back) {
    IsFlip = false;
    if (auto* image = Image.Get()) {
        image->SetSprite(std::move(back));
        image->SetColor(TLMNCardColors::Dimmed());
    }
}

Platform::Routine TLMNCardFight::FlipCard(Platform::SpritePtr back) {
    // Cleared before the first wait, so DimTurn already skips the card while it is still turning.
    IsFlip = false;
    if (auto* image = Image.Get()) image->SetColor(TLMNCardColors::Dimmed());
    Platform::Transform* t = GetTransform();
    const Platform::Vector3 angles = t->LocalEulerAngles();
    // At 90 degrees the card is edge-on, which hides the picture swap that follows.
    co_await Platform::Tweens::LocalRotate(t, {angles.x, 90, angles.z}, FlipHalfSeconds);
    if (auto* image = Image.Get()) image->SetSprite(back);
    co_await Platform::Tweens::LocalRotate(t, {angles.x, 0, angles.z}, FlipHalfSeconds);
}
