#pragma once
// BankGetGoldValue: on an amount row of the bank form: a tap on the row, once its ChooseCard has
// chosen the amount, shows the gold that amount buys (110 %, the remainder dropped) in
// `txtMoxValue`.

#include <optional>
#include <string>

#include "payments/ChooseCard.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class BankGetGoldValue : public Platform::Component, public ChooseCard::IRowCompanion {
public:
    Platform::Handle<Platform::Text> txtMoxValue;

    void OnRowChosen(const ChooseCard& row) override { GetGold(row.value); }
    void GetGold(const std::string& amount);
    // "55.000 GOLD" for "50000"; none for a text that is not a whole 64-bit number.
    static std::optional<std::string> GoldText(const std::string& amount);
    std::string TypeName() const override { return "BankGetGoldValue"; }
};
