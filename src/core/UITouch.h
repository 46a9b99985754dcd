#pragma once
// UITouch: pointer enter and leave notices of a UI element for the screen that owns it. With
// isHaveWait the leave notice comes 0.1 s late and is dropped when the pointer comes back in that
// time, so a pointer sliding between two halves of one element does not flicker.

#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerEventData.h"

class UITouch : public Platform::Component, public Platform::IPointerEnterHandler, public Platform::IPointerExitHandler {
public:
    std::function<void()> EnterEvent;
    std::function<void()> ExitEvent;
    bool isHaveWait = false;

    void OnPointerEnter(Platform::PointerEventData& e) override;
    void OnPointerExit(Platform::PointerEventData& e) override;

private:
    Platform::Routine DelayedExit();
    Platform::RoutineHandle _waittimeCor;
};
