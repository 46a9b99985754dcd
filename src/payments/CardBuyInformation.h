#pragma once
// CardBuyInformation: one row of the card display: a bought card's name, value, code, serial,
// dates and order number, shown exactly as received.

#include "net/records/CardInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class CardBuyInformation : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtNameCard, txtValueCard, txtCardCode, txtCardSeri, txtExpriredDate,
        txtExportDate, txtOrderID;

    void Fill(const CardInfo& card);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "CardBuyInformation"; }
};
