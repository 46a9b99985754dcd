#pragma once
// CoinView: a coin of a popup that returns to the pool 2.5 s after it starts, counted only while
// it is shown.

#include <cstdint>

#include "fish_a/battle/TimedEffect.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

class CoinView : public TimedEffect {
public:
    static constexpr float kLife = 2.5f;
    void Init(Platform::Transform*, int32_t, float) { isComplete = true; }

protected:
    void Update() override { CountLife(kLife); }
};

}  // namespace Vurev
