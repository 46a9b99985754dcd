#pragma once
// GetValuePruduct: on a value row of a cash-out form: once the row has chosen its value, the card
// purchase held by `valueProduced` asks the price of it, and the prepaid phone form shows the
// chosen amount's price, grouped.

#include "payments/ChooseCard.h"

class GetValuePruduct : public Platform::Component, public ChooseCard::IRowCompanion {
public:
    Platform::Handle<Platform::GameObject> valueProduced;

    void OnRowChosen(const ChooseCard& row) override;

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(valueProduced); }
    std::string TypeName() const override { return "GetValuePruduct"; }
};
