#pragma once
// HightScoreView: a seat panel's two reward labels: a big kill's value, which makes three swings
// of ±40°, and another player's jackpot, which makes seven pulses between 90 % and full size. Both
// animations run on one progress value: a kill shown during a pulse swings beside it, both then
// run faster, and the pulse's end hides both.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class HightScoreView : public Platform::Component {
public:
    void OnShowHideScore(uint64_t value);
    void OnShowHideScoreJackpot(uint64_t value);
    // Unless the jackpot label pulses: stops both animations and hides both labels.
    void HideỤIHightScore();
    // Stops both animations and hides both labels.
    void HideUIackpot();
    void Reset() { HideUIackpot(); }
    std::string Describe() const override;

    Platform::Handle<Platform::Text> score, jackpotScoreText;
    float progress = 0;
    float duration = 0.3f;  // seconds a swing, or half a pulse
    bool isTurnPlayJackpot = false;
    Platform::Handle<Platform::GameObject> hightScore, jackpotScore;

private:
    Platform::Routine AnimationRotation();
    Platform::Routine AnimationRotationJackpotTurn();
};

}  // namespace Vurev
