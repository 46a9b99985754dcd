/*
 * Fills the one record of the own player from either the portal account or the game's login
 * answer, then keeps its balances current as messages arrive. The balances stored here are clamped
 * at zero, so a received -5 is kept as 0.
 */
#include "fish_b/logic/VantoraMainPlayerInfo.h"

#include <algorithm>
#include <charconv>

#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "net/records/AccountModel.h"

namespace Vantora {

namespace {

// The whole text must be a decimal number that fits 32 bits: "12" gives 12, while "12a", " 12", a
// missing text or an overflow gives 0.
int32_t AvatarNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && end == text->data() + text->size() ? value : 0;
}

}  // namespace

VantoraMainPlayerInfo& VantoraMainPlayerInfo::Instance() {
    static VantoraMainPlayerInfo record;
    return record;
}

// Leaves playerId, nickName and the in-game balance as they were, since the login answer brings
// those through SetupInfo.
void VantoraMainPlayerInfo::SetUpInfo(const AccountModel& account) {
    userName = account.Username.value_or("");
    OutGameBalance = std::max<int64_t>(account.GoldBalance, 0);
    currentLevel = account.VIPLevel;
    vipName = AppUtils::GetVipName(currentLevel);
    AvatarId = AvatarNumber(account.Avatar);
}

void VantoraMainPlayerInfo::SetupInfo(ClientAccountModel& model) {
    playerId = model.playerId;
    nickName = model.nickName;
    userName = model.username;
    OutGameBalance = std::max<int64_t>(model.outGameBalance, 0);
    InGameBalance = std::max<int64_t>(model.playerInGameBalance, 0);
    auto gm = GameManager::Instance();
    const size_t avatars = gm ? gm->AvatarSprites.size() : 0;
    // With no manager the picture count is 0, so every id becomes 0. With 12 pictures, 11 stays
    // and 12 becomes 0.
    if (model.avatarId < 0 || static_cast<size_t>(model.avatarId) >= avatars) model.avatarId = 0;
    AvatarId = model.avatarId;
    currentLevel = model.currentLevel;
    vipName = AppUtils::GetVipName(currentLevel);
}

void VantoraMainPlayerInfo::SetupMoney(int64_t inGame, int64_t outGame) {
    InGameBalance = std::max<int64_t>(inGame, 0);
    OutGameBalance = std::max<int64_t>(outGame, 0);
    // The portal holds the server's value as sent.
    auto gm = GameManager::Instance();
    // Without a signed-in account the event is not raised either.
    if (gm && gm->AccountInfo) {
        gm->AccountInfo->GoldBalance = outGame;
        gm->UpdateAccountInfo();
    }
}

void VantoraMainPlayerInfo::SetupMoney(int64_t inGame) { InGameBalance = std::max<int64_t>(inGame, 0); }

void VantoraMainPlayerInfo::SetBalance(int64_t outGame) { OutGameBalance = std::max<int64_t>(outGame, 0); }

void VantoraMainPlayerInfo::SetName(const std::string& name) { userName = nickName = name; }

}  // namespace Vantora
