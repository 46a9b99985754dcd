#pragma once
// JackpotScript: the local player's jackpot banner. It shows the prize for 8 s and then returns
// to the pool; a second win within that time restarts the count on the same banner.
// SetAvatRoomtJackpot: the room picture of the jackpot-fish announcement, one a room tier.
// EventGameScript: an announcement (jackpot fish, free game) that shows for 2 s, then returns to
// the pool.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class JackpotScript : public Platform::Component {
public:
    static constexpr float kShowSeconds = 8;  // the banner's stay

    // The banner under `jackpotPack` (its last "JackpotEffect(Clone)", else a new copy of
    // `tmpl`) at full size, showing the prize.
    static JackpotScript* ShowBanner(Platform::GameObject* jackpotPack, Platform::GameObject* tmpl, int64_t prize);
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

class EventGameScript : public Platform::Component {
public:
    static constexpr float kShowSeconds = 2;
    // Restarts the 2 s stay.
    void Show();
};

}  // namespace Vurev
