#pragma once
// EventClickEffect: a button grows by ScaleTo while pressed (only when it takes taps) and goes
// back to its size when released or hidden.
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/PointerEventData.h"

class EventClickEffect : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    float ScaleTo = 1.2f;

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    std::string TypeName() const override { return "EventClickEffect"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Restore();
    Platform::Vector3 _scale{1, 1, 1};
};
