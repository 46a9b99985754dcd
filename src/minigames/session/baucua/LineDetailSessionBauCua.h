#pragma once
// LineDetailSessionBauCua: one gate's line of a Bau Cua session's detail: the player's stake and
// prize on it.

#include <string>

#include "core/Utils.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class LineDetailSessionBauCua : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtBetValue, txtPrizeValue;

    void ReSet() { Write("0", "0"); }
    // Both amounts grouped ("0" for 0 or less or a text that is no amount).
    void LoadInformation(const std::string& bet, const std::string& prize) {
        Write(Utils::NumberGroup(bet).value_or("0"), Utils::NumberGroup(prize).value_or("0"));
    }

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(txtBetValue);
        map.Remap(txtPrizeValue);
    }
    std::string TypeName() const override { return "LineDetailSessionBauCua"; }

private:
    void Write(const std::string& bet, const std::string& prize) {
        if (auto* t = txtBetValue.Get()) t->SetText(bet);
        if (auto* t = txtPrizeValue.Get()) t->SetText(prize);
    }
};
