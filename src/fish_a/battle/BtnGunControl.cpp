/*
 * Labels the button with its gun's price at start and forwards clicks to the game control, if one
 * is set.
 */
#include "fish_a/battle/BtnGunControl.h"

#include "fish_a/battle/Actor.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/core/util/AppUtils.h"

namespace Vurev {

void BtnGunControl::Start() {
    // Slots count from 0, so gun 1 reads slot 0.
    if (Platform::Text* label = gunText.Get()) label->SetText(AppUtils::FormatMoneyInfo(Actor::SlotPrice(gun - 1)));
}

void BtnGunControl::ChangeGunSent() {
    if (inGameControl) inGameControl->SendRequestChangeTypeGun(gun);
}

}  // namespace Vurev
