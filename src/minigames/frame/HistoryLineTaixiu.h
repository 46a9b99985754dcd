#pragma once
// HistoryLineTaixiu: one row of the Tai Xiu history in the mini-game history panel: its cells,
// filled and coloured by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class HistoryLineTaixiu : public Platform::Component {
public:
    Platform::Handle<Platform::Text> gameSession, time, gateBet, result, bet, refund, prize;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&gameSession, &time, &gateBet, &result, &bet, &refund, &prize}) map.Remap(*h);
    }
    std::string TypeName() const override { return "HistoryLineTaixiu"; }
};
