/*
 * Moves and tilts the bar in coroutines that take one step per StepSeconds and hold a Handle to
 * the component, so a loop ends once the component is gone.
 */
#include "slots/themes_a/dancing/MusicEffect.h"

#include "platform/engine/core/Transform.h"

namespace Dancing {

void MusicEffect::OnEnable() {
    // Enabling again must not start a second ChangeHeight loop, which would double the pace.
    if (_started) return;
    _started = true;
    const Platform::Vector2 size = GetTransform()->SizeDelta();
    x = size.x;
    y = size.y;
    _angle = GetTransform()->LocalEulerAngles().z;
    StartCoroutine(ChangeHeight());
}

Platform::Routine MusicEffect::ChangeHeight() {
    Platform::Handle<MusicEffect> self(this);
    while (self && self->IsHeight && self->IsAction) {
        const float height = y + Speed;
        // The turn takes effect on the next step: with MaxHeight 100 and Speed 1, y goes 100, 101,
        // 100.
        if (height < MinHeight || height > MaxHeight) Speed = -Speed;
        y = height;
        GetTransform()->SetSizeDelta({x, y});
        co_await Platform::WaitForSeconds(StepSeconds);
    }
}

void MusicEffect::SetTilt(float angle) {
    _angle = angle;
    Platform::Vector3 e = GetTransform()->LocalEulerAngles();
    e.z = angle;
    GetTransform()->SetLocalEulerAngles(e);
}

// From 0 degrees this takes five steps of 5 to reach -25.
Platform::Routine MusicEffect::SpinState() {
    Platform::Handle<MusicEffect> self(this);
    while (self && self->_angle > -25) {
        SetTilt(_angle - 5);
        co_await Platform::WaitForSeconds(StepSeconds);
    }
}

Platform::Routine MusicEffect::IdleState() {
    Platform::Handle<MusicEffect> self(this);
    while (self && self->_angle < 0) {
        SetTilt(_angle + 5);
        co_await Platform::WaitForSeconds(StepSeconds);
    }
}

std::string MusicEffect::Describe() const {
    return "height=" + std::to_string(static_cast<int>(y)) + (IsAction ? " acting" : "");
}

}  // namespace Dancing
