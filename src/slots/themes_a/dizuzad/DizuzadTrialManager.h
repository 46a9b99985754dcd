#pragma once
// Dizuzad::DizuzadTrialManager: the theme's trial play from canned results (SlotThemeTrial), shown through the
// screen's ResultSpin.

#include "slots/engine/SlotThemeTrial.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad {

class DizuzadTrialManager : public SlotThemeTrial<DizuzadTrialManager, Model::GamePlayer> {
public:
    static constexpr const char* Theme = "Dizuzad";
    static void ShowResult(const Model::GamePlayer& player);

    std::string TypeName() const override { return "DizuzadTrialManager"; }
};

}  // namespace Dizuzad
