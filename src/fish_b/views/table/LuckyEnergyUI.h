#pragma once
// LuckyEnergyUI: the lucky-energy item flying on a curve from a kill to the X2 button, 0.15 s per
// unit of distance, bulging towards larger y; back to its pool on arrival.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

class LuckyEnergyUI : public Platform::Component {
public:
    static constexpr float FACTOR_SPEED = 0.15f;

    void Show(Platform::Vector3 start, Platform::Vector3 end);
    void Detroy();

    Platform::Vector3 startPos, endPos;
    float betweenPos = 0;
    float duration = 0;
    float speed = FACTOR_SPEED;
    float x = 0, y = 0;

    std::string TypeName() const override { return "LuckyEnergyUI"; }

protected:
    void Update() override;

private:
    bool flying_ = false;
};

}  // namespace Vantora
