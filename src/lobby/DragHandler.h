#pragma once
// DragHandler: a floating button that the finger drags anywhere; released, it glides in 0.2 s to
// the nearer screen edge (a side when that is closer than the top or bottom). While dragged it
// takes no taps, so a drag never counts as a tap.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/PointerEventData.h"

class DragHandler : public Platform::Component,
                    public Platform::IBeginDragHandler,
                    public Platform::IDragHandler,
                    public Platform::IEndDragHandler {
public:
    static constexpr float SnapSeconds = 0.2f;

    // Largest distance of the button's centre from the screen's centre, set at start.
    float _topdown = 317.81f;
    float _rightleft = 597.5f;

    void OnBeginDrag(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnEndDrag(Platform::PointerEventData& e) override;

    // Where a button released at `at` comes to rest.
    static Platform::Vector2 SnapTarget(Platform::Vector2 at, float rightleft, float topdown);

    std::string TypeName() const override { return "DragHandler"; }

protected:
    void Start() override;

private:
    Platform::Handle<Platform::Button> _btnMiniGame;
    Platform::Handle<Platform::Canvas> _myCanvas;
};
