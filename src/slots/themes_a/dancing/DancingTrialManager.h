#pragma once
// Dancing::DancingTrialManager: the theme's trial play from canned results (SlotThemeTrial), shown through the
// screen's ResultSpin.

#include "slots/engine/SlotThemeTrial.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing {

class DancingTrialManager : public SlotThemeTrial<DancingTrialManager, Model::GamePlayer> {
public:
    static constexpr const char* Theme = "Dancing";
    static void ShowResult(const Model::GamePlayer& player);

    std::string TypeName() const override { return "DancingTrialManager"; }
};

}  // namespace Dancing
