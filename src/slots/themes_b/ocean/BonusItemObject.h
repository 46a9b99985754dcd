#pragma once
// BonusItemObject: one of the thirty items of the Ocean bonus board (SlotBonusItem): closed it
// shows its coffer, an opened prize its gold; items stay on the board through a reset.

#include "slots/themes_b/SlotBonusItem.h"

namespace Ocean {

class BonusItemObject : public SlotBonusItem {
public:
    Object ImgCoffer, ImgGold;

    std::string TypeName() const override { return "BonusItemObject"; }
    Object& Cover() override { return ImgCoffer; }
    Object& Won() override { return ImgGold; }

protected:
    bool HidesOnReset() const override { return false; }
};

}  // namespace Ocean
