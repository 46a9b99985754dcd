#include "fish_b/views/table/BoomUI.h"

#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void BoomUI::Show() {
    // The template's explosion animation gives the life time when the view was given none.
    Platform::Animator* animation = TableSprites::RestartAnimation(GetGameObject());
    if (timeAnimation <= 0 && animation) timeAnimation = animation->CurrentStateLength();
    timeLife = 0;
    running_ = true;
}

void BoomUI::Update() {
    if (!running_) return;
    timeLife += TableSprites::DeltaTime();
    if (timeLife < timeAnimation) return;
    running_ = false;
    ObjectPoolManager::Inst().RemoveEffect(GetGameObject());
}

}  // namespace Vantora
