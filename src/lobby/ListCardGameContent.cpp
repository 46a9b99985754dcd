/*
 * Turns a wheel after the pointer and moves elements from one end of the list to the other as it
 * goes round. OnBeginDrag fixes the offset between pointer and wheel, and OnDrag adds up the
 * movement and triggers the recycling.
 */
#include "lobby/ListCardGameContent.h"

#include <cmath>

#include "platform/engine/animation/Tweens.h"

namespace {
constexpr float kDegrees = 57.29578f;
}

float ListCardGameContent::PointerAngle(Platform::Vector2 screen) const {
    Platform::Vector3 centre = GetTransform()->Position();
    return std::atan2(screen.y - centre.y, screen.x - centre.x) * kDegrees;
}

void ListCardGameContent::OnBeginDrag(Platform::PointerEventData& e) {
    // The wheel's right direction turns with its own rotation about the view axis.
    const float rightAngle = GetTransform()->EulerAngles().z;
    // With the pointer at 40 degrees and the wheel at 10 the base is 30, so a move to 45 gives 15
    // and the wheel does not jump.
    _baseAngle = PointerAngle(e.position) - rightAngle;
}

void ListCardGameContent::OnDrag(Platform::PointerEventData& e) {
    const float angle = PointerAngle(e.position) - _baseAngle;
    _delta = angle - _moveAngle;
    // Crossing the half-turn makes atan2 leap: from 179 to -179 the difference is -358, corrected
    // here to 2.
    if (_delta < -50) _delta += 360;
    if (_delta > 50) _delta -= 360;
    _moveAngle = angle;
    _distance += _delta;
    if (_distance >= StepDegrees) {
        OnDragLeft();
        // The remainder is kept: a distance of 13 recycles one element and leaves 1.
        _distance -= StepDegrees;
    } else if (_distance <= -StepDegrees) {
        OnDragRight();
        _distance += StepDegrees;
    }
    Platform::Tweens::LocalRotate(GetTransform(), {0, 0, _moveAngle}, 0.1f);
}

void ListCardGameContent::Turn(Platform::Transform* element, float degrees) {
    Platform::Vector3 e = element->LocalEulerAngles();
    element->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
}

void ListCardGameContent::OnDragLeft() {
    if (Elements.empty()) return;
    // A copy, since the erase below would invalidate a reference. A dead handle is moved too,
    // which keeps the number of places unchanged.
    Platform::Handle<Platform::Transform> first = Elements.front();
    if (auto* t = first.Get()) Turn(t, -StepDegrees * static_cast<float>(Elements.size()));
    Elements.erase(Elements.begin());
    Elements.push_back(first);
}

void ListCardGameContent::OnDragRight() {
    if (Elements.empty()) return;
    Platform::Handle<Platform::Transform> last = Elements.back();
    // The reverse of OnDragLeft: with ten elements from 0 down to -108, the last one turns by 120
    // to 12, one place before the first.
    if (auto* t = last.Get()) Turn(t, StepDegrees * static_cast<float>(Elements.size()));
    Elements.pop_back();
    Elements.insert(Elements.begin(), last);
}
