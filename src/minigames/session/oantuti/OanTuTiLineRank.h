#pragma once
// OanTuTiLineRank: one row of the Oan Tu Ti ranking: rank, nickname, wins of matches, money won.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class OanTuTiLineRank : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSTT, txtAccount, txtWinRate, txtWinMoney;

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(txtSTT);
        map.Remap(txtAccount);
        map.Remap(txtWinRate);
        map.Remap(txtWinMoney);
    }
    std::string TypeName() const override { return "OanTuTiLineRank"; }
};
