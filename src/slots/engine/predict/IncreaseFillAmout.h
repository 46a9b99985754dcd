#pragma once
// IncreaseFillAmout: moves a picture's fill to a target in small steps, one of (target - start) /
// 11.25 every 0.0125 s, ending exactly on the target (the dump bar).

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace Platform {
class Image;
}

class IncreaseFillAmout : public Platform::Component {
public:
    static constexpr double Tick = 0.0125;
    static constexpr float Steps = 11.25f;

    Platform::Handle<Platform::Image> img;

    void StartIncreaseAmout(float targetAmout);
    Platform::Routine IncreaseAmout(float targetAmout);
    float Fill() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "IncreaseFillAmout"; }

protected:
    void Start() override;

private:
    Platform::RoutineHandle running_;
};
