/*
 * Shows the value through its TimedShow member, which Update feeds with frame time; when Step
 * returns true the object goes to ObjectPoolManager.
 */
#include "fish_b/views/table/KillJackpotUI.h"

#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void KillJackpotUI::ShowEffect(int64_t value) { timer.ShowValue(*this, textValueJackpot, "TextValueJackpot", value); }

void KillJackpotUI::Update() {
    if (timer.Step(TableSprites::DeltaTime(), TIME_SHOW_EFFECT)) ObjectPoolManager::Inst().RemoveEffect(GetGameObject());
}

}  // namespace Vantora
