#pragma once
// KillElectricFishUI: the electric-fish total on a seat panel, shown for 1.5 s; a second payout
// shows its total and restarts the time. A child of the panel, hidden (not pooled) at the end.

#include <cstdint>

#include "fish_b/views/table/TimedShow.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Text;
}

namespace Vantora {

class KillElectricFishUI : public Platform::Component {
public:
    static constexpr float TIME_SHOW_EFFECT = 1.5f;

    void ShowEffect(int64_t value);

    TimedShow timer;
    Platform::Text* textValueKillFish = nullptr;

    std::string TypeName() const override { return "KillElectricFishUI"; }

protected:
    void Update() override;
};

}  // namespace Vantora
