/*
 * Blinks an image by moving its alpha down in even phases and up in odd ones, then returns the
 * object to the pool; Update does nothing until Show has been called.
 */
#include "fish_b/views/table/StartJackpotUI.h"

#include <algorithm>

#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

void StartJackpotUI::Show() {
    imgComingJackpot = GetGameObject()->GetComponent<Platform::Image>();
    if (imgComingJackpot) imgComingJackpot->SetColor({1, 1, 1, 1});
    duration = 0;
    number = 0;
    isShow = true;
}

void StartJackpotUI::Update() {
    if (!isShow) return;
    const float dt = TableSprites::DeltaTime();
    duration += dt;
    if (number > NUMBER_CHANGE_COLOR - 1) {
        isShow = false;
        ObjectPoolManager::Inst().RemoveEffect(GetGameObject());
    }
    if (duration >= TIME_SHOW_EFFECT) {
        duration = 0;
        ++number;
    }
    // The step grows with the time spent in the phase, so each fade starts slowly. Over 1 s the
    // steps add up to about 0.5 / 0.7 = 0.71, just enough to cover the range of 0.7.
    const float step = duration * dt / (startValue - endValue);
    t = number % 2 == 1 ? std::min(t + step, startValue) : std::max(t - step, endValue);
    if (imgComingJackpot) imgComingJackpot->SetColor({1, 1, 1, t});
}

}  // namespace Vantora
