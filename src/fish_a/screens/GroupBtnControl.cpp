/*
 * Opens and closes a button group by changing the fill of its background image a little each
 * frame. ShowGroup and HideGroup only choose the direction and start the run; LateUpdate moves the
 * fill and ends the run once progress reaches 1. isPlay marks a running fill, and isClick
 * remembers whether the group counts as open.
 */
#include "fish_a/screens/GroupBtnControl.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

void GroupBtnControl::Reset() {
    if (Platform::Image* image = background.Get()) {
        image->SetFillClockwise(!clockWise);
        image->SetFillAmount(0);
    }
    isClick = false;
    if (Platform::GameObject* node = objBackground.Get()) node->SetActive(false);
}

void GroupBtnControl::ChangeButton() {
    if (isPlay) return;
    if (isClick) {
        HideGroup();
        isClick = false;
    } else {
        ShowGroup();
        isClick = true;
    }
}

void GroupBtnControl::ShowGroup() {
    if (Platform::GameObject* node = objBackground.Get()) node->SetActive(true);
    if (Platform::Image* image = background.Get()) image->SetFillClockwise(clockWise);
    progress = 0;
    if (isPlay) return;
    isPlay = true;
    growing_ = true;
}

void GroupBtnControl::HideGroup() {
    if (Platform::Image* image = background.Get()) image->SetFillClockwise(!clockWise);
    progress = 0;
    if (isPlay) return;
    isPlay = true;
    growing_ = false;
}

void GroupBtnControl::ResetBtn() {
    isPlay = false;
    isClick = false;
}

void GroupBtnControl::LateUpdate() {
    if (!isPlay) return;
    // With a duration of 0.3 and a frame of 0.03 seconds the step is 0.1, about ten frames. A
    // duration of zero or less finishes in one frame instead of dividing by zero.
    const float step = duration > 0 ? static_cast<float>(GetEngine().DeltaTime()) / duration : 1.0f;
    progress += step;
    if (Platform::Image* image = background.Get()) image->SetFillAmount(image->FillAmount() + (growing_ ? step : -step));
    if (progress < 1) return;
    isPlay = false;
    if (!growing_)
        if (Platform::GameObject* node = objBackground.Get()) node->SetActive(false);
}

std::string GroupBtnControl::Describe() const {
    return std::string("button group ") + (isClick ? "open" : "closed") + (isPlay ? ", filling" : "");
}

}  // namespace Vurev
