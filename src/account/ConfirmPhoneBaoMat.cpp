/*
 * Supplies the SMS requests behind the shared one-time-code dialog, where _isActive decides what
 * the code is for.
 */
#include "account/ConfirmPhoneBaoMat.h"

#include "account/FormFields.h"
#include "core/appcore/GameManager.h"

void ConfirmPhoneBaoMat::RequestCode(Done ok, Fail fail) {
    ::Connector* connector = FormFields::Rest();
    if (!connector) return;
    auto gm = GameManager::Instance();
    // With _isActive at 1 the code is requested for service 14, with any other value for service
    // 22; the callbacks are moved, so they must not be used afterwards.
    connector->GetSmsOtp(gm ? gm->CurrencyId : 1, _isActive == 1 ? BindService : ProveService, std::move(ok),
                         std::move(fail));
}

void ConfirmPhoneBaoMat::SendConfirm(const std::string& otp, Done ok, Fail fail) {
    if (::Connector* connector = FormFields::Rest()) connector->ConfirmMobile(otp, std::move(ok), std::move(fail));
}

void ConfirmPhoneBaoMat::SendCheck(const std::string& otp, Done ok, Fail fail) {
    if (::Connector* connector = FormFields::Rest()) connector->VerifySmsOtp(otp, std::move(ok), std::move(fail));
}
