#pragma once
// ButtonMultiEvent: a press source with separate events for the press (evtBtnDown) and the release
// (evtBtnUp) of the pointer on its object, and for the start, steps and end of a drag, for controls
// that act on holding (a spin button that opens a panel when held, a line button that repeats
// while held). The screens clear the press lists and add their own handlers.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/PointerEventData.h"

class ButtonMultiEvent : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IBeginDragHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler {
public:
    Platform::Event<> evtBtnDown;
    Platform::Event<> evtBtnUp;
    Platform::Event<> evtBtnStartDrag;
    Platform::Event<> evtBtnEndDrag;
    Platform::Event<Platform::PointerEventData&> evtBtnDrag;

    void OnPointerDown(Platform::PointerEventData&) override { evtBtnDown.Raise(); }
    void OnPointerUp(Platform::PointerEventData&) override { evtBtnUp.Raise(); }
    void OnBeginDrag(Platform::PointerEventData&) override { evtBtnStartDrag.Raise(); }
    void OnDrag(Platform::PointerEventData& e) override {
        if (evtBtnDrag.HasSubscribers()) evtBtnDrag.Raise(e);
    }
    void OnEndDrag(Platform::PointerEventData&) override { evtBtnEndDrag.Raise(); }

    std::string TypeName() const override { return "ButtonMultiEvent"; }
};
