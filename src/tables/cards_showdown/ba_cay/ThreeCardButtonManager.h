#pragma once
// ThreeCardButtonManager: the Ba Cay action bar: feed the chicken pot, offer a side bet to
// everybody at the minimum or maximum bet, and the auto-accept toggle for side-bet offers.
// Hiding the bar switches auto-accept off; switching it on accepts the offers that wait.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class ThreeCardButtonManager : public Platform::Component {
public:
    bool IsConfirmBetOther = false;  // accept side-bet offers at once
    Platform::Handle<Platform::Button> BtnBetOtherMin, BtnBetOtherMax, BtnFedChicken;
    Platform::Handle<Platform::Toggle> TgConfirmBetOther;
    Platform::Handle<Platform::Text> TxtMinBet, TxtMaxBet, TxtFeedChicken;

    void Init(int32_t minBet, int32_t maxBet);
    void Show();            // all four controls
    void ShowNotChicken();  // all but the chicken button
    void ShowFeedChicken(); // only the chicken button
    void Hide();
    void OnTgConfirmChanged(bool isOn);

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardButtonManager"; }

protected:
    void Awake() override;

private:
    void ShowControls(bool chicken, bool sideBets);
};
