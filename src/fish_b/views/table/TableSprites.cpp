/*
 * Small helpers shared by the table views for gun sprites, frame time and replaying an animation,
 * each with a fallback when what it needs is absent.
 */
#include "fish_b/views/table/TableSprites.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"

#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

Platform::SpritePtr TableSprites::Gun(const std::string& name) {
    if (auto sprite = PrefabManager::GunSprite(name)) return sprite;
    // A sprite not found is replaced by one that still carries the requested name.
    return Platform::Sprite::Make(name, {0, 0});
}

void TableSprites::ShowGunSprite(Platform::Image* image, const std::string& name) {
    if (!image) return;
    image->SetSprite(Gun(name));
    image->SetNativeSize();
}

float TableSprites::DeltaTime() {
    auto* engine = Platform::Engine::CurrentOrNull();
    // Without an engine no time passes, so timers fed from here stand still.
    return engine ? static_cast<float>(engine->DeltaTime()) : 0.f;
}

Platform::Animator* TableSprites::RestartAnimation(Platform::GameObject* go) {
    auto* animator = go ? go->GetComponent<Platform::Animator>() : nullptr;
    // An animator with no current state is left alone but still returned.
    if (animator && !animator->CurrentStateName().empty()) animator->Play(animator->CurrentStateName());
    return animator;
}

}  // namespace Vantora
