/*
 * Moves a box between two places over several frames. Show and hide differ only in the direction
 * and button angle they hand to Slide, which sets the state that LateUpdate advances.
 */
#include "fish_a/screens/SettingControlInGame.h"

#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

void SettingControlInGame::Awake() {
    // Converted in place, so a place assigned after waking must already be in canvas units.
    from = AppUtils::GetPositonFollowScale(from.x, from.y);
    to = AppUtils::GetPositonFollowScale(to.x, to.y);
}

void SettingControlInGame::Slide(Platform::Vector3 start, Platform::Vector3 end, float buttonTurn) {
    // The button turns at once; only the box is animated.
    if (auto* button = rectSettingButton.Get()) button->SetLocalEulerAngles({0, 0, buttonTurn});
    progress = 0;
    if (isPlay) return;  // the running slide starts over from its own beginning
    start_ = start;
    end_ = end;
    isPlay = true;
}

void SettingControlInGame::ShowSettingBox() { Slide(from, to, 180); }
void SettingControlInGame::HideSettingBox() { Slide(to, from, 0); }

void SettingControlInGame::ResetSettingBox() {
    if (auto* button = rectSettingButton.Get()) button->SetLocalEulerAngles({0, 0, 0});
    progress = 0;
    if (auto* box = rect.Get()) box->SetLocalPosition(from);
}

void SettingControlInGame::LateUpdate() {
    if (!isPlay) return;
    if (progress >= 1) {
        isPlay = false;
        return;
    }
    if (auto* box = rect.Get()) box->SetLocalPosition(Platform::Vector3::Lerp(start_, end_, progress));
    // Frame time as a share of the duration: 0.03 s of 0.3 s adds 0.1. A zero or negative duration
    // adds 1, which ends the slide in this frame without a division by zero.
    progress += duration > 0 ? static_cast<float>(GetEngine().DeltaTime()) / duration : 1;
    if (progress >= 1) isPlay = false;
}

}  // namespace Vurev
