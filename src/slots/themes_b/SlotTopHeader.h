#pragma once
// SlotTopHeader: a second-family theme's header: the gold balance, a jackpot and the buttons of the
// statistics window (jackpots, history) and the settings, which the theme answers. While enabled
// the balance counts up to every account update of the app core.

#include <cstdint>
#include <optional>

#include "core/TextNumberHelper.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"

class SlotTopHeader : public Platform::Component {
public:
    Platform::Handle<TextNumberHelper> TxtBalance, TxtJackpot;
    Platform::Handle<Platform::Button> BtnJackpot, BtnHistory, BtnSetting;

    // A known, non-negative balance at once.
    void ShowUpdateAccountInfo(const std::optional<AccountModel>& info);
    // Counts up to the app core's balance.
    void OnGetAccountInfo();
    // The trial balance, at once.
    void SetBalance(int64_t value);
    virtual void OnClickJackpot() = 0;
    virtual void OnClickHistory() = 0;
    virtual void OnClickSetting() = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Platform::SubscriptionId> accountUpdates_;
};
