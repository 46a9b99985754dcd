/*
 * Confirms the account's e-mail with a typed code. Show fills in the address and activates the
 * dialog, ConfirmEmail sends the code, and success leaves by the same path as the back button.
 */
#include "account/ConfirmEmailBaoMat.h"

#include "account/FormFields.h"
#include "account/SecurityAccount.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

void ConfirmEmailBaoMat::Start() {
    LayoutKit::Bind(this, BtnBack, &ConfirmEmailBaoMat::Back);
    LayoutKit::Bind(this, BtnConfirm, &ConfirmEmailBaoMat::ConfirmEmail);
}

// A code typed at an earlier showing must not be sent for the next address.
void ConfirmEmailBaoMat::OnEnable() { Empty(IfOtp); }

void ConfirmEmailBaoMat::Show(const std::string& email) {
    SetText(TxtEmail, email);
    GetGameObject()->SetActive(true);
}

void ConfirmEmailBaoMat::ConfirmEmail() {
    ::Connector* connector = Rest();
    if (!connector) return;
    Handle<ConfirmEmailBaoMat> self(this);
    connector->ConfirmEmail(
        Read(IfOtp),
        [self] {
            // The dialog may be gone when the answer arrives; the failure callback needs no handle
            // because it uses nothing of the dialog.
            if (auto* dialog = self.Get()) dialog->Back();
        },
        [](const std::string& text) { SecurityAccount::Notify(text); });
}

void ConfirmEmailBaoMat::Back() { SecurityAccount::Refresh(); }

void ConfirmEmailBaoMat::OnCloned(const Platform::CloneMap& map) { RemapAll(map, TxtEmail, IfOtp, BtnBack, BtnConfirm); }
