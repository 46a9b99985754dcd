#pragma once
// Dancing::MusicEffect: one equaliser bar or light of the Dancing screen. While it acts its height
// moves by Speed every 0.04 s and turns back at its bounds; once IsAction goes off the movement
// ends for good. SpinState and IdleState tilt it towards -25 and back to 0 degrees.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace Dancing {

class MusicEffect : public Platform::Component {
public:
    static constexpr double StepSeconds = 0.04;

    float Speed = 1, MaxHeight = 100, MinHeight = 0;
    float y = 0, x = 0;
    bool IsHeight = true;
    bool IsAction = true;

    Platform::Routine ChangeHeight();
    Platform::Routine SpinState();
    Platform::Routine IdleState();
    float Angle() const { return _angle; }

    std::string Describe() const override;
    std::string TypeName() const override { return "MusicEffect"; }

protected:
    void OnEnable() override;

private:
    void SetTilt(float angle);

    float _angle = 0;
    bool _started = false;
};

}  // namespace Dancing
