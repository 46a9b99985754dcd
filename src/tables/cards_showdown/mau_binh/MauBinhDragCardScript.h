#pragma once
// MauBinhDragCardScript: the drag handler of one card of the arrangement panel. The card follows
// the finger (as every dragged table card does); the start of a drag lifts it above the others
// and locks the rest, its end asks the table where it landed (a swap, or back to its slot).
// While disabled it ignores drags.

#include <string>

#include "platform/engine/ui/Image.h"
#include "tables/framework/DragCardScript.h"

class MauBinhDragCardScript : public DragCardScript {
public:
    Platform::Handle<Platform::Image> MyCard;  // the card's own image (not read by the table)
    int CardIndex = 0;                          // the card's slot, 0..12

    void OnBeginDrag(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnEndDrag(Platform::PointerEventData& e) override;

    std::string TypeName() const override { return "MauBinhDragCardScript"; }
};
