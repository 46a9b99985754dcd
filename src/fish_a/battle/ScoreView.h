#pragma once
// ScoreView: the number that rises over a killed fish, grows and then goes back to the pool: a
// normal kill's money for 0.4 + 0.5 s, a mask kill's "X" and multiplier for 0.6 + 0.7 s.

#include <cstdint>
#include <string>

#include "fish_a/core/protocol/ITableLogic.h"
#include "fish_a/battle/TimedEffect.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ScoreView : public TimedEffect {
public:
    // At the world point `at` (where the fish was).
    void Init(Platform::Vector3 at, int32_t score, FISH_REWARD_TYPE rewardType);
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(scoreText); }
    std::string Describe() const override;

    Platform::Handle<Platform::Text> scoreText;
    float duration = 0, timeExist = 0;

protected:
    void Update() override;
};

}  // namespace Vurev
