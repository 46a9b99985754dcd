#pragma once
// SunLightUI: the ambient light ray: hidden 10 s, fades in over 4.5 s turning from 60 to 30
// degrees, fades out over 4.5 s turning on to 0, and comes back at a new size of 0.70..0.99.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {
class Image;
}

namespace Vantora {

enum class LIGHT_STATE : int { NONE = 0, GLOW = 1, BLUR = 2 };

class SunLightUI : public Platform::Component {
public:
    static constexpr float TIME_SHOW_LIGHT = 10, TIME_MOVE = 4.5f;
    static constexpr int MIN_SIZE = 70, MAX_SIZE = 100;
    static constexpr float START_EULER = 60, FACTOR_CHANGE_PERCENT = 100;

    Platform::Image* sunLight = nullptr;
    float countTime = 0;
    LIGHT_STATE state = LIGHT_STATE::NONE;
    Platform::Color START_COLOR{1, 1, 1, 0};
    Platform::Color END_COLOR{1, 1, 1, 1};

    std::string TypeName() const override { return "SunLightUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float z);
};

}  // namespace Vantora
