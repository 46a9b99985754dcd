#pragma once
// OanTuTiHistoryArenaLine: one row of the Oan Tu Ti arena history in the mini-game history panel:
// its cells, filled and coloured by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class OanTuTiHistoryArenaLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSession, txtTime, txtRound, txtBetValue, txtTotalPlayer, txtChoose, txtEnemyChoose, txtResult, txtTotalPrize, txtPrize;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&txtSession, &txtTime, &txtRound, &txtBetValue, &txtTotalPlayer, &txtChoose, &txtEnemyChoose, &txtResult, &txtTotalPrize, &txtPrize}) map.Remap(*h);
    }
    std::string TypeName() const override { return "OanTuTiHistoryArenaLine"; }
};
