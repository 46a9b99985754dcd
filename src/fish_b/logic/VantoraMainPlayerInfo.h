#pragma once
// VantoraMainPlayerInfo: the record of the own player of the game: names, VIP level and name,
// avatar, the portal balance (out-game, the account's GoldBalance) and the game's own balance
// (in-game). One record for the whole run; balances are never negative.

#include <cstdint>
#include <string>

#include "fish_b/logic/ClientAccountModel.h"

struct AccountModel;

namespace Vantora {

class VantoraMainPlayerInfo {
public:
    static VantoraMainPlayerInfo& Instance();

    std::string playerId;
    std::string userName;
    std::string nickName;
    int32_t currentLevel = 0;
    std::string vipName;
    int64_t OutGameBalance = 0;
    int64_t InGameBalance = 0;
    int32_t AvatarId = 0;

    // From the portal's signed-in account.
    void SetUpInfo(const AccountModel& account);
    // From the login answer; an avatar outside the portal's avatar pictures becomes 0, in the
    // model as well.
    void SetupInfo(ClientAccountModel& model);
    // Both balances; the portal account then takes `outGame` as received and the portal's account
    // event is raised.
    void SetupMoney(int64_t inGame, int64_t outGame);
    void SetupMoney(int64_t inGame);
    void SetBalance(int64_t outGame);
    void SetName(const std::string& name);
    // Back to an empty record (tests).
    void Reset() { *this = VantoraMainPlayerInfo(); }
};

}  // namespace Vantora
