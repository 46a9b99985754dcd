#pragma once
// JackPotEntry: one row of the Gold Kingdom jackpot list: when, room, winner, jackpot lines and
// prize, with the spin's texts kept for its detail and replay.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace RoruDozadodOvo {

class JackPotEntry : public Platform::Component {
public:
    int32_t Index = 0;
    int32_t RoomId = 0;
    std::string SpinID, PrizeData, LineData, SlotData;
    Platform::Handle<Platform::Text> TxtTime, TxtRoom, TxtUsername, TxtJackNum, TextPrizeValue;
    Platform::Handle<Platform::Button> ButtonDetail;

    void Reset() {
        Index = RoomId = 0;
        SpinID.clear();
        PrizeData.clear();
        LineData.clear();
        SlotData.clear();
        for (auto* t : {&TxtTime, &TxtRoom, &TxtUsername, &TxtJackNum, &TextPrizeValue})
            if (auto* text = t->Get()) text->SetText("");
        if (auto* b = ButtonDetail.Get()) b->GetGameObject()->SetActive(false);
    }
    std::string TypeName() const override { return "JackPotEntry"; }
};

}  // namespace RoruDozadodOvo
