#pragma once
// TopEventHiLoLine: one row of the Hi-Lo event ranking: its texts, written by the panel.

#include <string>

#include "platform/engine/ui/Text.h"

class TopEventHiLoLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSTT, txtAccount, txtCard, txtWinValue, txtTime, txtReward;

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : {&txtSTT, &txtAccount, &txtCard, &txtWinValue, &txtTime, &txtReward}) map.Remap(*h);
    }
    std::string TypeName() const override { return "TopEventHiLoLine"; }
};
