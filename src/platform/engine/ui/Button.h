#pragma once
// Button: calls its click listeners when the player clicks it while it is interactable.

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;
    // Acts as a click would (nothing when hidden or not interactable).
    void Press();

private:
    UIEvent<> onClick_;
};

}  // namespace Platform
