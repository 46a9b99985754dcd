#pragma once
// GetPriceList: on a network row of the card form's network dropdown: a tap on the row, once its
// ChooseCard has chosen the network, reloads the card values of that network on the form held by
// `panelNapMox`.

#include <string>

#include "payments/ChooseCard.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class GetPriceList : public Platform::Component, public ChooseCard::IRowCompanion {
public:
    Platform::Handle<Platform::GameObject> panelNapMox;  // holds the card form
    Platform::Handle<Platform::GameObject> panelNapXu;   // not read

    void OnRowChosen(const ChooseCard& row) override { GetList(row); }
    void GetList(const ChooseCard& row);
    std::string TypeName() const override { return "GetPriceList"; }
};
