/*
 * Leaves the text and the timing to its TimedShow member and hides its own object once Step
 * returns true.
 */
#include "fish_b/views/table/KillElectricFishUI.h"

#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void KillElectricFishUI::ShowEffect(int64_t value) { timer.ShowValue(*this, textValueKillFish, "TextValue", value); }

void KillElectricFishUI::Update() {
    if (timer.Step(TableSprites::DeltaTime(), TIME_SHOW_EFFECT)) GetGameObject()->SetActive(false);
}

}  // namespace Vantora
