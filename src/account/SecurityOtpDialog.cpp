/*
 * Runs a code dialog in one of two roles, chosen anew by each Show. Subclasses supply the texts
 * and the three requests; this base reads the typed code, reports failures and decides what
 * follows success. Confirm ends in an account refresh, Verify in the stored callback.
 */
#include "account/SecurityOtpDialog.h"

#include "account/FormFields.h"
#include "account/PanelBaoMat.h"
#include "account/SecurityAccount.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

void SecurityOtpDialog::Start() {
    LayoutKit::Bind(this, BtnGetOtp, &SecurityOtpDialog::GetOtp);
    LayoutKit::Bind(this, BtnClose, &SecurityOtpDialog::Close);
}

SecurityOtpDialog::Fail SecurityOtpDialog::ToNotify() const {
    return [](const std::string& text) { SecurityAccount::Notify(text); };
}

void SecurityOtpDialog::Show(const std::string& accountName, const std::string& value, int32_t isActive,
                             std::function<void()> callback) {
    Empty(InputOtp);
    SetText(TxtAccountName, accountName);
    SetText(ValueText(), value);
    _successAction = std::move(callback);
    _isActive = isActive;
    SetText(TxtTitle, Phrase(TitleKey(isActive == 1)));
    if (auto* confirm = BtnConfirm.Get()) {
        // Old listeners must go first, or a reused dialog would send both the check and the
        // confirm request on one click. The callback alone decides which handler is bound;
        // isActive affects only the title and Describe.
        confirm->OnClick().RemoveAllListeners();
        LayoutKit::Bind(this, BtnConfirm, _successAction ? &SecurityOtpDialog::Verify : &SecurityOtpDialog::Confirm);
    }
    GetGameObject()->SetActive(true);
}

void SecurityOtpDialog::GetOtp() {
    // Read before the request, so the success handler needs only the key and not the dialog.
    const char* sent = SentKey();
    RequestCode([sent] { SecurityAccount::Notify(Phrase(sent)); }, ToNotify());
}

void SecurityOtpDialog::Confirm() {
    Handle<SecurityOtpDialog> self(this);
    SendConfirm(
        Read(InputOtp),
        [self] {
            if (auto* dialog = self.Get()) dialog->Close();
        },
        ToNotify());
}

void SecurityOtpDialog::Verify() {
    Handle<SecurityOtpDialog> self(this);
    SendCheck(
        Read(InputOtp),
        [self] {
            SecurityOtpDialog* dialog = self.Get();
            if (!dialog) return;
            // Taken out and cleared before the call, so it cannot run twice. The explicit null is
            // needed because a moved-from std::function has an unspecified state.
            auto next = std::move(dialog->_successAction);
            dialog->_successAction = nullptr;
            if (next) next();
            // Hides directly and not through Close, whose refresh would also close the dialog the
            // callback may just have opened.
            dialog->GetGameObject()->SetActive(false);
        },
        ToNotify());
}

void SecurityOtpDialog::Close() { SecurityAccount::Refresh(); }

std::string SecurityOtpDialog::Describe() const {
    return std::string(_isActive == 1 ? "binding" : "proving") + (_successAction ? ", callback stored" : "");
}

void SecurityOtpDialog::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, TxtTitle, TxtAccountName, BtnConfirm, BtnClose, BtnGetOtp, InputOtp, ValueText());
}
