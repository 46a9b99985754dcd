#pragma once
// Dancing::Managers::TopHeaderManager: the Dancing header's balance and jackpot. A join shows the
// balance it brings; later updates show any balance of an account that is there, zero included.

#include <optional>

#include "core/TextNumberHelper.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Component.h"

namespace Dancing::Managers {

class TopHeaderManager : public Platform::Component {
public:
    Platform::Handle<TextNumberHelper> TxtBalance, TxtJackpot;

    void Show() {}
    void ShowUpdateAccountInfoJoinGame(const AccountModel& account) { SetMoxNumber(account.GoldBalance); }
    void ShowUpdateAccountInfo(const std::optional<AccountModel>& account) {
        if (account) SetMoxNumber(account->GoldBalance);
    }
    // The balance shown (the trial balance in trial play).
    void SetMoxNumber(int64_t value) {
        if (TextNumberHelper* number = TxtBalance.Get()) number->SetTo(value);
    }

    std::string TypeName() const override { return "TopHeaderManager"; }
};

}  // namespace Dancing::Managers
