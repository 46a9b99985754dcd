#pragma once
// ListCardGameContent: the lobby's wheel of card-game elements placed every 12 degrees around its
// centre. Dragging turns the wheel with the pointer; every 12 degrees turned, the element that
// left one end is recycled to the other end (turned by a full set of places), at most one per
// drag event, so the wheel seems endless.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/core/Transform.h"

class ListCardGameContent : public Platform::Component, public Platform::IBeginDragHandler, public Platform::IDragHandler,
                            public Platform::IEndDragHandler {
public:
    static constexpr float StepDegrees = 12;

    std::vector<Platform::Handle<Platform::Transform>> Elements;

    void OnBeginDrag(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;
    void OnEndDrag(Platform::PointerEventData&) override {}
    // The first element to the end, turned back by a full set of places.
    void OnDragLeft();
    // The last element to the front, turned on by a full set of places.
    void OnDragRight();

    float Distance() const { return _distance; }
    float MoveAngle() const { return _moveAngle; }

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& h : Elements) map.Remap(h);
    }
    std::string TypeName() const override { return "ListCardGameContent"; }

private:
    // Degrees of the vector from the wheel's centre to a screen point.
    float PointerAngle(Platform::Vector2 screen) const;
    void Turn(Platform::Transform* element, float degrees);

    float _baseAngle = 0;
    float _moveAngle = 0;
    float _delta = 0;
    float _distance = 0;
};
