/*
 * Supplies the Tavlo requests behind the shared one-time-code dialog.
 */
#include "account/ConfirmTavlo.h"

#include "account/FormFields.h"
#include "core/appcore/GameManager.h"

void ConfirmTavlo::RequestCode(Done ok, Fail fail) {
    // _isActive goes to the server call unchanged, so the dialog's role also selects the kind of
    // code; without a client neither callback runs.
    if (::Connector* connector = FormFields::Rest()) connector->GetTavloOtp(_isActive, std::move(ok), std::move(fail));
}

void ConfirmTavlo::SendConfirm(const std::string& otp, Done ok, Fail fail) {
    if (::Connector* connector = FormFields::Rest()) connector->ConfirmTavlo(otp, std::move(ok), std::move(fail));
}

void ConfirmTavlo::SendCheck(const std::string& otp, Done ok, Fail fail) {
    if (::Connector* connector = FormFields::Rest()) connector->VerifyTavlo(otp, std::move(ok), std::move(fail));
}
