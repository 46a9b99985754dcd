#pragma once
// Dizuzad::HistoryScript: one row of the player's spin history (session, time, bet per line,
// total bet, prize and the kind of the spin).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/Ui.h"

namespace Dizuzad {

class HistoryScript : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSessionID, TxtTime, TxtBetValue, TxtTotalBetValue, TxtTotalPrizeValue,
        TxtDescription;

    void Reset() {
        for (auto* text : {&TxtSessionID, &TxtTime, &TxtBetValue, &TxtTotalBetValue, &TxtTotalPrizeValue, &TxtDescription})
            Ui::SetText(*text, "");
    }

    std::string TypeName() const override { return "HistoryScript"; }
};

}  // namespace Dizuzad
