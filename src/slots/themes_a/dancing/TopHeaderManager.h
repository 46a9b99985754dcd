#pragma once
// Dancing::Managers::TopHeaderManager: the Dancing header: the balance and the jackpot, and the
// statistics, history and settings buttons (Dancing's menu has none). A join shows the balance it
// brings; later updates show any balance of an account that is there, zero included. While the
// header is active an account refresh moves the balance to the new one after 2 s.

#include <optional>

#include "core/TextNumberHelper.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"

namespace Dancing::Managers {

class TopHeaderManager : public Platform::Component {
public:
    static constexpr int RefreshDelaySeconds = 2;

    Platform::Handle<TextNumberHelper> TxtBalance, TxtJackpot;
    Platform::Handle<Platform::Button> BtnStatistic, BtnHistory, BtnSetting;

    // Run when the screen starts: the account the root holds.
    void Show();
    void ShowUpdateAccountInfoJoinGame(const AccountModel& account) { SetMoxNumber(account.GoldBalance); }
    void ShowUpdateAccountInfo(const std::optional<AccountModel>& account) {
        if (account) SetMoxNumber(account->GoldBalance);
    }
    // The balance shown (the trial balance in trial play).
    void SetMoxNumber(int64_t value) {
        if (TextNumberHelper* number = TxtBalance.Get()) number->SetTo(value);
    }
    void OnGetAccountInfo();

    std::string TypeName() const override { return "TopHeaderManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::SubscriptionId _accountSub = 0;
};

}  // namespace Dancing::Managers
