#pragma once
// KillJackpotUI: the own player's jackpot value, shown 4 s, then back to its pool.

#include <cstdint>

#include "fish_b/views/table/TimedShow.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Text;
}

namespace Vantora {

class KillJackpotUI : public Platform::Component {
public:
    static constexpr float TIME_SHOW_EFFECT = 4;

    void ShowEffect(int64_t value);

    TimedShow timer;
    Platform::Text* textValueJackpot = nullptr;

    std::string TypeName() const override { return "KillJackpotUI"; }

protected:
    void Update() override;
};

}  // namespace Vantora
