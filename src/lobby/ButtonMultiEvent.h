#pragma once
// ButtonMultiEvent: a press source with separate lists for the press (evtBtnDown) and the release
// (evtBtnUp) of the pointer on its object, for controls that act on holding (a spin button that
// opens a panel when held, a line button that repeats while held). The screens clear both lists
// and add their own handlers.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/PointerEventData.h"

class ButtonMultiEvent : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    Platform::Event<> evtBtnDown;
    Platform::Event<> evtBtnUp;

    void OnPointerDown(Platform::PointerEventData&) override { evtBtnDown.Raise(); }
    void OnPointerUp(Platform::PointerEventData&) override { evtBtnUp.Raise(); }

    std::string TypeName() const override { return "ButtonMultiEvent"; }
};
