#pragma once
// TopEventTaiXiuLine: one row of the Tai Xiu event board (place, nickname, count of consecutive
// results, amount, session); txtReward belongs to the row's look and is not written.

#include <string>

#include "platform/engine/ui/Text.h"

class TopEventTaiXiuLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSTT, txtAccount, txtWinCount, txtWinValue, txtSessionID, txtReward;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&txtSTT, &txtAccount, &txtWinCount, &txtWinValue, &txtSessionID, &txtReward}) map.Remap(*h);
    }
    std::string TypeName() const override { return "TopEventTaiXiuLine"; }
};
