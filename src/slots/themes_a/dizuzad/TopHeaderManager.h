#pragma once
// Dizuzad::Managers::TopHeaderManager: the Dizuzad header's balance and jackpot. A join always
// shows the balance it brings; later updates show any balance of an account that is there, zero
// included (a player who lost everything must not keep seeing the old balance).

#include <optional>

#include "core/TextNumberHelper.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Dizuzad::Managers {

class TopHeaderManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtBalance;
    Platform::Handle<TextNumberHelper> BalanceNumber;  // the counting number on TxtBalance
    Platform::Handle<TextNumberHelper> TxtJackpot;

    void ShowUpdateAccountInfoJoinGame(const AccountModel& account) { SetBalance(account.GoldBalance); }
    void ShowUpdateAccountInfo(const std::optional<AccountModel>& account);
    void ShowUpdateAccountInfo(const AccountModel& account) { SetBalance(account.GoldBalance); }
    void SetBalance(int64_t value);
    int64_t ShownBalance() const;

    std::string TypeName() const override { return "TopHeaderManager"; }
};

}  // namespace Dizuzad::Managers
