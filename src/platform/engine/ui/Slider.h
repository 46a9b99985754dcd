#pragma once
// Slider: a value between a minimum and a maximum (whole numbers when asked), shown by a fill
// rectangle and a handle. Setting the value clamps it; the value-changed event fires only when the
// value really changes, from code or from the pointer.

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v) { min_ = v; Set(value_, true); }
    void SetMaxValue(float v) { max_ = v; Set(value_, true); }
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on) { whole_ = on; Set(value_, true); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }
    UIEvent<float>& OnValueChanged() { return onValueChanged_; }

    Transform* FillRect() const { return fill_.Get(); }
    void SetFillRect(Transform* t) { fill_ = Handle<Transform>(t); UpdateVisuals(); }
    Transform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(Transform* t) { handle_ = Handle<Transform>(t); UpdateVisuals(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<Transform> fill_, handle_;
    UIEvent<float> onValueChanged_;
};

}  // namespace Platform
