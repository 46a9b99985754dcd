#pragma once
// JackpotScript: the local player's jackpot banner. It shows the prize for 8 s and then returns
// to the pool; a second win within that time restarts the count on the same banner.
// SetAvatRoomtJackpot: the room picture of the jackpot-fish announcement, one a room tier.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class JackpotScript : public Platform::Component {
public:
    static constexpr float kShowSeconds = 8;  // the banner's stay

    void SetMoneyJackpot(int64_t jackpotMoney);
    void HideJackpot();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(valueJackpot); }
    std::string Describe() const override;

    bool isShow = false;
    float time = 0;
    Platform::Handle<Platform::Text> valueJackpot;

protected:
    void Update() override;
};

class SetAvatRoomtJackpot : public Platform::Component {
public:
    void SetAvata(int32_t roomValue);
    std::string Describe() const override { return "room picture " + std::to_string(shown); }

    int32_t roomCount = 3;  // pictures of the template, one a room tier
    int32_t shown = -1;
};

}  // namespace Vurev
