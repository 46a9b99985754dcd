#pragma once
// EventButton: raises OnBtnDown when the pointer presses its object and OnBtnUp when it lets go
// (the hold-to-talk button of the voice chat).

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/PointerEventData.h"

class EventButton : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    Platform::Event<> OnBtnDown;
    Platform::Event<> OnBtnUp;

    void OnPointerDown(Platform::PointerEventData&) override {
        Platform::Log::Debug("Down");
        OnBtnDown.Raise();
    }
    void OnPointerUp(Platform::PointerEventData&) override {
        Platform::Log::Debug("Up");
        OnBtnUp.Raise();
    }

    std::string TypeName() const override { return "EventButton"; }
};
