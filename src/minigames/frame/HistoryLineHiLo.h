#pragma once
// HistoryLineHiLo: one row of the Hi-Lo history in the mini-game history panel: its cells, filled
// and coloured by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class HistoryLineHiLo : public Platform::Component {
public:
    Platform::Handle<Platform::Text> gameSession, time, betvalue, step, result, gate, prize;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&gameSession, &time, &betvalue, &step, &result, &gate, &prize}) map.Remap(*h);
    }
    std::string TypeName() const override { return "HistoryLineHiLo"; }
};
