#pragma once
// Posistion: the drop rectangle of one arrangement slot (or of a dragged card): Lep and Top are
// the local position it is taken from, Right lies 112 units to its right and Bottom 150 below.

#include "platform/engine/core/Math.h"

class Posistion {
public:
    static constexpr float Width = 112, Height = 150;

    Posistion() = default;
    Posistion(float top, float bottom, float lep, float right) : _top(top), _bottom(bottom), _lep(lep), _right(right) {}
    // The rectangle whose top-left corner is the local position `p`.
    static Posistion At(Platform::Vector3 p) { return {p.y, p.y - Height, p.x, p.x + Width}; }

    float Top() const { return _top; }
    float Bottom() const { return _bottom; }
    float Lep() const { return _lep; }
    float Right() const { return _right; }

private:
    float _top = 0, _bottom = 0, _lep = 0, _right = 0;
};
