#pragma once
// Dizuzad::StatisticScript: one row of the notable wins of all players (time, player, bet per
// line, prize and what it was).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/Ui.h"

namespace Dizuzad {

class StatisticScript : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtAccountNick, TxtBetValue, TxtTotalPrizeValue, TxtDescription;

    void Reset() {
        for (auto* text : {&TxtTime, &TxtAccountNick, &TxtBetValue, &TxtTotalPrizeValue, &TxtDescription})
            Ui::SetText(*text, "");
    }

    std::string TypeName() const override { return "StatisticScript"; }
};

}  // namespace Dizuzad
