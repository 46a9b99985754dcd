#pragma once
// DragObject: lets the finger drag a user-interface element (its own object, or TargetObject when
// set). At the start of a drag it keeps the offset between the element and the pointer, the
// element then follows the pointer at that offset (projected through the canvas's camera when the
// canvas has one), and at the end its local depth becomes 0 and Finish runs. A pointer that cannot
// be projected onto the element's plane skips that step. With KeepOnScreen (a floating window) the
// element's rectangle stays inside its root canvas, its top edge first when it is taller.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/PointerEventData.h"

class DragObject : public Platform::Component,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler,
                   public Platform::IEndDragHandler {
public:
    Platform::Handle<Platform::GameObject> TargetObject;
    std::function<void()> Finish;
    bool KeepOnScreen = false;

    void OnBeginDrag(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnEndDrag(Platform::PointerEventData& e) override;

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(TargetObject); }
    std::string TypeName() const override { return "DragObject"; }

protected:
    void Start() override;

private:
    Platform::Transform* Target();
    // The pointer on the target's plane; false when it cannot be projected.
    bool PointerPoint(const Platform::PointerEventData& e, Platform::Vector3* out);
    // Moves the target back inside its root canvas.
    void KeepInside(Platform::Transform* target);

    Platform::Handle<Platform::Canvas> _myCanvas;
    Platform::Vector3 _tempPos{};
};
