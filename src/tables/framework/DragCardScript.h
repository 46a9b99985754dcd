#pragma once
// DragCardScript: keeps a card under the finger while it is dragged. On a screen-space overlay
// canvas the card goes to the pointer's screen position; on any other canvas the pointer is
// projected through the main camera onto the card's plane (a pointer off the plane leaves the card
// where it is). Dropping leaves the card where it is.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/PointerEventData.h"

class DragCardScript : public Platform::Component,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler,
                       public Platform::IEndDragHandler {
public:
    void OnBeginDrag(Platform::PointerEventData& e) override { SetDraggedPosition(e); }
    void OnDrag(Platform::PointerEventData& e) override { SetDraggedPosition(e); }
    void OnEndDrag(Platform::PointerEventData&) override {}

    std::string TypeName() const override { return "DragCardScript"; }

protected:
    void Start() override;

private:
    void SetDraggedPosition(const Platform::PointerEventData& e);

    Platform::Handle<Platform::Canvas> _canvas;
};
