#pragma once
// ApprehendUI: the board behind a seat panel: the own seat's board pulses between its size and
// 1.2 times it, another player's board is plain. It lives and dies with its seat panel.

#include "platform/engine/core/Component.h"

namespace Platform {
class Image;
}

namespace Vantora {

class ApprehendUI : public Platform::Component {
public:
    static constexpr float TIME_SCALE = 0.5f;

    void SetUIPlayer(bool own);

    Platform::Image* imageIsMainPlayer = nullptr;
    Platform::Image* imageIsOtherPlayer = nullptr;
    float progressEffectPlayer = 0;
    bool isScaleEffectPlayer = false;

    std::string TypeName() const override { return "ApprehendUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool pulsing_ = false;
    float wait_ = 0;
};

}  // namespace Vantora
