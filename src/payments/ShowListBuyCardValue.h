#pragma once
// ShowListBuyCardValue: on a telco row of a cash-out form's telco dropdown: once the row has
// chosen its telco, the form held by `panelMuathe` reloads what depends on it (the card values of
// the card purchase, the rates of a phone top-up form).

#include "payments/ChooseCard.h"

class ShowListBuyCardValue : public Platform::Component, public ChooseCard::IRowCompanion {
public:
    Platform::Handle<Platform::GameObject> panelMuathe;

    void OnRowChosen(const ChooseCard&) override { chooseListCard(); }
    void chooseListCard();

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(panelMuathe); }
    std::string TypeName() const override { return "ShowListBuyCardValue"; }
};
