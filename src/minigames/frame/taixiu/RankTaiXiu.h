#pragma once
// RankTaiXiu: one line of the Tai Xiu daily winners (place, nickname, amount won), filled and
// coloured by the ranking panel. The Bau Cua ranking uses the same line.

#include <string>

#include "platform/engine/ui/Text.h"

class RankTaiXiu : public Platform::Component {
public:
    Platform::Handle<Platform::Text> rank, nameAccount, money;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&rank, &nameAccount, &money}) map.Remap(*h);
    }
    std::string TypeName() const override { return "RankTaiXiu"; }
};
