#pragma once
// BonusItemObject: one of the thirty items of the Gold Kingdom bonus board (SlotBonusItem): closed
// it shows its grave, an opened prize its win picture; a reset hides it until the board's reveal.

#include "slots/themes_b/SlotBonusItem.h"

namespace RoruDozadodOvo {

class BonusItemObject : public SlotBonusItem {
public:
    Object ImgGrave, ImgWin;

    std::string TypeName() const override { return "BonusItemObject"; }
    Object& Cover() override { return ImgGrave; }
    Object& Won() override { return ImgWin; }

protected:
    bool HidesOnReset() const override { return true; }
};

}  // namespace RoruDozadodOvo
