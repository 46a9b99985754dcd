/*
 * Requests the code through GetTavloOtpNotLogin with the typed account alone, reusing the base
 * form's callbacks.
 */
#include "account/ResetPasswordTavlo.h"

#include "account/FormFields.h"
#include "core/appcore/GameManager.h"

void ResetPasswordTavlo::GetOtp() {
    if (::Connector* connector = FormFields::Rest())
        connector->GetTavloOtpNotLogin(FormFields::Read(inputAccount), CodeSent("se82"), ShowFailure());
}
