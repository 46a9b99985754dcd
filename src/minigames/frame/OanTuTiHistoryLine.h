#pragma once
// OanTuTiHistoryLine: one row of the Oan Tu Ti duel history in the mini-game history panel: its
// cells, filled and coloured by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class OanTuTiHistoryLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSession, txtTime, txtMyBet, txtEnemyBet, txtResult, txtBet, txtRefund, txtPrize;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&txtSession, &txtTime, &txtMyBet, &txtEnemyBet, &txtResult, &txtBet, &txtRefund, &txtPrize}) map.Remap(*h);
    }
    std::string TypeName() const override { return "OanTuTiHistoryLine"; }
};
