#pragma once
// VantoraTweenTo: the single-value tween components: the property from wherever it is when the
// start delay ends (or from `from` with `resetToStart`) to `to`.

#include "fish_b/views/tween/VantoraMyTween.h"

namespace Vantora {

class VantoraTweenTo : public VantoraMyTween {
public:
    void PlayTween(std::function<void()> finishDelegate = nullptr) override;
    void ResetToStart() override { SetProperty(from); }

    Platform::Vector3 to;
};

}  // namespace Vantora
