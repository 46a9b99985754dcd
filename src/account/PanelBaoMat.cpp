/*
 * Switches the security window between its information view and its dialogs, and follows
 * GameManager's account event while enabled. OnGetAccountInfo is the one place that redraws the
 * whole window: OnEnable calls it directly and the event calls it on each refresh. The ShowConfirm
 * methods swap the information view for a dialog and pass on its data; ShowSecurityInfo undoes
 * them all.
 */
#include "account/PanelBaoMat.h"

#include "account/FormFields.h"
#include "account/SecurityStatus.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"

using Platform::Handle;
using Visibility::SetShown;

void PanelBaoMat::OnEnable() {
    Handle<PanelBaoMat> self(this);
    accountSub_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (auto* window = self.Get()) window->OnGetAccountInfo();
    });
    // The account may have arrived before this window subscribed, so the first drawing does not
    // wait for an event.
    OnGetAccountInfo();
}

void PanelBaoMat::OnDisable() {
    // The event is static and outlives this window, so the subscription has to be given back here.
    GameManager::OnGetAccountInfo.Unsubscribe(accountSub_);
    accountSub_ = 0;
}

void PanelBaoMat::OnGetAccountInfo() {
    FormFields::HideLoading();
    ShowSecurityInfo();
    auto gm = GameManager::Instance();
    const bool account = gm && gm->AccountInfo;
    // The account test comes first and cuts the expression short, so a missing manager or account
    // is never read; all four tabs then stay hidden.
    const bool open = account && SecurityStatus::IsProtected(gm->AccountInfo->SecurityStatus);
    for (auto* tab : {&btnSMSPlus, &btnBaoMatDangNhap, &btnKetAnToan, &btnQuanLyGame}) SetShown(*tab, open);
    if (!account) ShowNotify(FormFields::Phrase("se68"));
}

void PanelBaoMat::ShowSecurityInfo() {
    SetShown(PanelSecurityInfo, true);
    SetShown(PanelEmailBaoMat, false);
    SetShown(PanelPhoneBaoMat, false);
    SetShown(PanelConfirmTavlo, false);
}

void PanelBaoMat::ShowConfirmEmail(const std::string& email) {
    if (auto* dialog = PanelEmailBaoMat.Get()) dialog->Show(email);
    SetShown(PanelSecurityInfo, false);
}

void PanelBaoMat::ShowConfirmPhone(const std::string& accountName, const std::string& phoneNum, int32_t isActive,
                                   std::function<void()> callback) {
    SetShown(PanelSecurityInfo, false);
    // The callback is moved into the dialog, so this window keeps no copy to call later.
    if (auto* dialog = PanelPhoneBaoMat.Get()) dialog->Show(accountName, phoneNum, isActive, std::move(callback));
}

void PanelBaoMat::ShowConfirmTavlo(const std::string& accountName, const std::string& tavlo, int32_t isActive,
                                   std::function<void()> callback) {
    SetShown(PanelSecurityInfo, false);
    if (auto* dialog = PanelConfirmTavlo.Get()) dialog->Show(accountName, tavlo, isActive, std::move(callback));
}

void PanelBaoMat::ShowNotify(const std::string& content) { FormFields::Say(txtNotifyNewAccount, content); }

// Tests the dialogs before falling back to "information", which is therefore also the answer when
// no view is shown at all.
std::string PanelBaoMat::Describe() const {
    if (Visibility::IsShown(PanelPhoneBaoMat)) return "mobile dialog";
    if (Visibility::IsShown(PanelConfirmTavlo)) return "Tavlo dialog";
    if (Visibility::IsShown(PanelEmailBaoMat)) return "e-mail dialog";
    return "information";
}

void PanelBaoMat::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, btnSMSPlus, btnBaoMatDangNhap, btnKetAnToan, btnQuanLyGame, txtNotifyNewAccount,
                         PanelEmailBaoMat, PanelPhoneBaoMat, PanelConfirmTavlo, PanelSecurityInfo);
}
