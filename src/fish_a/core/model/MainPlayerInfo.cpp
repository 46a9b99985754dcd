/*
 * Keeps the local player's balances and passes each new figure on to whatever displays it: the top
 * bar, the seat and the portal's account record. Every way of setting the gem balance ends in
 * StoreGem, so a negative figure is already 0 before anything shows it. Login answers and pushes
 * share one gate, gemShown, which decides whether a login's figure may still replace the current
 * one.
 */
#include "fish_a/core/model/MainPlayerInfo.h"

#include <algorithm>

#include "core/appcore/GameManager.h"
#include "net/records/AccountModel.h"
#include "platform/json/Json.h"

MainPlayerInfo& MainPlayerInfo::Instance() {
    static MainPlayerInfo instance;
    return instance;
}

void MainPlayerInfo::SetGemBalance(int64_t value) {
    StoreGem(value);
    // Shows the stored gem and not value, so -5 reaches the display as 0.
    if (topBar) topBar->SetGem(gem);
    if (actor && !actor->IsBattleTable()) actor->SetMoney(gem);
}

bool MainPlayerInfo::SetGemFromLogin(int64_t value) {
    if (!gemShown.Take(loginSent)) return false;
    SetGemBalance(value);
    return true;
}

void MainPlayerInfo::SetGemFromPush(int64_t value) {
    // The ticket issued here is later than that of a login already under way, which is how
    // SetGemFromLogin comes to refuse that login's answer.
    gemShown.Take(RequestGate::Issue());
    SetGemBalance(value);
}

void MainPlayerInfo::SetZulBalance(int64_t value, bool) {
    mox = value;
    if (topBar) topBar->SetMox(mox);
    // The portal account's gold is this balance: keep its record in step, or the top bar would
    // take the older figure back from it when it next shows.
    if (auto gm = GameManager::Instance(); gm && gm->AccountInfo) gm->AccountInfo->GoldBalance = value;
}

void MainPlayerInfo::ApplyBalances(int64_t gemBalance, int64_t moxBalance) {
    SetGemBalance(gemBalance);
    SetZulBalance(moxBalance);
    if (auto gm = GameManager::Instance()) gm->UpdateAccountInfo();
}

std::string MainPlayerInfo::GetActorId() const { return actor ? actor->PeerId() : "-1:1"; }

int32_t MainPlayerInfo::GetActorSittingId() const { return actor ? actor->SittingId() : 2; }

Vurev::Vector2i MainPlayerInfo::GetActorDirection() const { return actor ? actor->Direction() : Vurev::Vector2i{1, 1}; }

void MainPlayerInfo::SetShotInSpecial(bool isShot) {
    if (actor) actor->SetShotInSpecial(isShot);
}

void MainPlayerInfo::FillFromAccount(const AccountModel& account) {
    username = account.Username.value_or("");
    id = account.PlayerKey();
    nickname = account.Nickname.value_or("");
    avatarId = account.AvatarIndex();
    // Only mox is taken from the account; gem keeps the value it had.
    SetZulBalance(account.GoldBalance, false);
    levelVip = account.VIPLevel;
    jsonStr = Platform::Json::Write(account);
}

void MainPlayerInfo::RegisterPortalFill() {
    GameManager::GameChosenFills[EGame::VurEv] = [](const AccountModel& account) {
        Instance().FillFromAccount(account);
    };
}
