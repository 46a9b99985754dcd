#pragma once
// StartJackpotUI: the jackpot-coming banner: seven blinks of 1 s between alpha 0.3 and 1, then
// back to its pool.

#include "platform/engine/core/Component.h"

namespace Platform {
class Image;
}

namespace Vantora {

class StartJackpotUI : public Platform::Component {
public:
    static constexpr float TIME_SHOW_EFFECT = 1;
    static constexpr int NUMBER_CHANGE_COLOR = 7;

    void Show();

    float duration = 0;
    int number = 0;
    bool isShow = false;
    float startValue = 1, endValue = 0.3f;
    float t = 0;
    Platform::Image* imgComingJackpot = nullptr;

    std::string TypeName() const override { return "StartJackpotUI"; }

protected:
    void Update() override;
};

}  // namespace Vantora
