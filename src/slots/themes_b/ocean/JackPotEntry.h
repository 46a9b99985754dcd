#pragma once
// JackPotEntry: one row of the Ocean jackpot page: when, room, winner, jackpot lines and prize,
// with the spin's number, prize text and chosen lines kept for its detail. The detail button shows
// only on a filled row.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Ocean {

class JackPotEntry : public Platform::Component {
public:
    int32_t Index = 0;
    std::string SpinID, PrizeData, LineData;
    Platform::Handle<Platform::Text> TxtTime, TxtRoom, TxtUsername, TxtJackNum, TextPrizeValue;
    Platform::Handle<Platform::Button> ButtonDetail;

    void Reset() {
        Index = 0;
        SpinID.clear();
        PrizeData.clear();
        LineData.clear();
        for (auto* t : {&TxtTime, &TxtRoom, &TxtUsername, &TxtJackNum, &TextPrizeValue})
            if (auto* text = t->Get()) text->SetText("");
        if (auto* b = ButtonDetail.Get()) b->GetGameObject()->SetActive(false);
    }
    std::string TypeName() const override { return "JackPotEntry"; }

protected:
    void Start() override {
        if (auto* b = ButtonDetail.Get(); b && SpinID.empty()) b->GetGameObject()->SetActive(false);
    }
};

// One line of the jackpot detail panel: the spin, the line and what it won.
class JackpotDetailEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSession, TxtLine, TxtWin;

    void Reset() {
        for (auto* t : {&TxtSession, &TxtLine, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(TxtSession);
        map.Remap(TxtLine);
        map.Remap(TxtWin);
    }
    std::string TypeName() const override { return "JackpotDetailEntry"; }
};

}  // namespace Ocean
