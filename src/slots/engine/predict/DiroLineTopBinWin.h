#pragma once
// DiroLineTopBinWin: one row of the Predict big wins and jackpots (its texts set by the layout).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class DiroLineTopBinWin : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtTime, txtNickName, txtRoom, txtWinPrize, txtKindWin;
    std::string TypeName() const override { return "DiroLineTopBinWin"; }
};
