#pragma once
// LineContentBetTaiXiu: one row of a bet table of the session-results panel (time, nickname,
// refund, stake), filled and coloured by its table.

#include <string>

#include "platform/engine/ui/Text.h"

class LineContentBetTaiXiu : public Platform::Component {
public:
    Platform::Handle<Platform::Text> time, nickName, refund, betValue;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&time, &nickName, &refund, &betValue}) map.Remap(*h);
    }
    std::string TypeName() const override { return "LineContentBetTaiXiu"; }
};
