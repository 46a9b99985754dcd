#pragma once
// RankingLineHiLo: one row of the Hi-Lo top winners in the top-winner panel: its cells, filled and
// coloured by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class RankingLineHiLo : public Platform::Component {
public:
    Platform::Handle<Platform::Text> Time, Account, Bet, Prize, KindWin;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&Time, &Account, &Bet, &Prize, &KindWin}) map.Remap(*h);
    }
    std::string TypeName() const override { return "RankingLineHiLo"; }
};
