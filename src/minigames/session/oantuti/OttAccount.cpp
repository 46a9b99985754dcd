/*
 * Gives the game's panels the signed-in player's key and changes the local balances. Each function
 * that needs the account looks it up anew and copes with a signed-out state.
 */
#include "minigames/session/oantuti/OttAccount.h"

#include "core/appcore/GameManager.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OttRecords.h"

namespace OttAccount {

MiniGameHub* Hub() {
    return MiniGameHub::Current();
}

std::string MyKey() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return {};
    return Model::OanTuTi::PlayerKey(gm->AccountInfo->AccountID, gm->AccountInfo->PortalID);
}

bool IsMe(const std::string& key) {
    const std::string mine = MyKey();
    // Signed out, the own key is empty; without the first test an empty key would count as mine.
    return !mine.empty() && key == mine;
}

bool IsMyAccount(const std::string& key) {
    auto gm = GameManager::Instance();
    // Ignores what follows the account part: for account 12, both "12:1" and "12:2" match.
    return gm && gm->AccountInfo && Model::OanTuTi::AccountPart(key) == std::to_string(gm->AccountInfo->AccountID);
}

bool IsMyAccount(int64_t accountId) {
    auto gm = GameManager::Instance();
    return gm && gm->AccountInfo && accountId == gm->AccountInfo->AccountID;
}

void AddBalance(BET_TYPE kind, int64_t delta) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    if (kind == BET_TYPE::GOLD) gm->AccountInfo->GoldBalance += delta;
    else gm->AccountInfo->CoinBalance += delta;
    // Comes after the change so that the redraw shows the new amount.
    gm->UpdateAccountInfo();
}

const char* KindSuffix(BET_TYPE kind) { return kind == BET_TYPE::GOLD ? " ZUL" : " XU"; }

}  // namespace OttAccount
