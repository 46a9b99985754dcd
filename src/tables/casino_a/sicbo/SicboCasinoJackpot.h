#pragma once
// SicboCasinoJackpot: the Sicbo table's jackpot panel: the whole fund and the table's jackpot
// value, both grouped with ".", and the rate in tenths of a percent ("1.5%").

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/JackpotDTO.h"

class SicboCasinoJackpot : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtJackpotAll, txtJackpotRoom, txtJackpotPercent;

    // Nothing for a missing record.
    void LoadInformation(const JackpotDTO* jackpot);

    // The panel "PanelJackpot" under `parent`, shown.
    static SicboCasinoJackpot* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoJackpot"; }
};
