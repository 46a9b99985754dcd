#pragma once
// VantoraTextNumberUpHelper: the portal's counting amount label with the game's count from a
// start number: the lobby's jackpot starts from 10.000.000, the HUD's from the value shown last.

#include <cstdint>

#include "core/TextNumberHelper.h"

namespace Vantora {

class VantoraTextNumberUpHelper : public TextNumberHelper {
public:
    using TextNumberHelper::StartIncreaseTo;
    // `startNumber` becomes the current number when that is still 0 (also on a hidden label,
    // which then drops the value); then as StartIncreaseTo(toNum, runTime).
    void StartIncreaseTo(int64_t toNum, int runTime, int64_t startNumber);

    std::string TypeName() const override { return "VantoraTextNumberUpHelper"; }
};

}  // namespace Vantora
