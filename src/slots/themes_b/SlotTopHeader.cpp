/*
 * Wires the three header buttons at start and follows account updates between enable and disable;
 * a balance handed in is set at once, while an account event counts up to the app core's record.
 */
#include "slots/themes_b/SlotTopHeader.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

void SlotTopHeader::Start() {
    Utils::ClickListener(BtnJackpot.Get(), [this] { OnClickJackpot(); });
    Utils::ClickListener(BtnHistory.Get(), [this] { OnClickHistory(); });
    Utils::ClickListener(BtnSetting.Get(), [this] { OnClickSetting(); });
}

void SlotTopHeader::OnEnable() {
    // The stored id prevents a second subscription, and OnDisable clears it so that the next
    // enable subscribes again.
    if (!accountUpdates_) accountUpdates_ = GameManager::OnGetAccountInfo.Subscribe(this, [this] { OnGetAccountInfo(); });
}

void SlotTopHeader::OnDisable() {
    if (accountUpdates_) GameManager::OnGetAccountInfo.Unsubscribe(*accountUpdates_);
    accountUpdates_.reset();
}

void SlotTopHeader::ShowUpdateAccountInfo(const std::optional<AccountModel>& info) {
    if (info && info->GoldBalance >= 0) SetBalance(info->GoldBalance);
}

void SlotTopHeader::OnGetAccountInfo() {
    auto gm = GameManager::Instance();
    // A negative balance leaves the text as it was; 0 is still shown.
    if (!gm || !gm->AccountInfo || gm->AccountInfo->GoldBalance < 0) return;
    if (TextNumberHelper* balance = TxtBalance.Get()) balance->StartIncreaseTo(gm->AccountInfo->GoldBalance);
}

void SlotTopHeader::SetBalance(int64_t value) {
    if (TextNumberHelper* balance = TxtBalance.Get()) balance->SetTo(value);
}
