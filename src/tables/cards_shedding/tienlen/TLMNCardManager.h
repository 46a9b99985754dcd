#pragma once
// TLMNCardManager: the own hand of the Tien Len table. The controller hands it the cards to show;
// this base shows nothing, and the hand view derives from it.

#include <vector>

#include "platform/engine/core/Component.h"
#include "tables/cards_shedding/tienlen/Card.h"

class TLMNCardManager : public Platform::Component {
public:
    virtual void ShowMyPlayerCards(const std::vector<TienLenMienNam::Card>& cards) { (void)cards; }

    std::string TypeName() const override { return "TLMNCardManager"; }
};
