#pragma once
// ConnectorTransfers: the connector's operations that move value between accounts and currencies
// inside the portal: Zul into Xu, transfers to a player or an agency (order, then one-time-password
// confirmation, joined by the panel) with the check that the receiver exists, transfers to the
// partner platforms Qeb, Vel and Kaj (each in two steps, with an account check), the exchange into
// Ru and the trade of VIP points for Zul.
//
// Amounts go as each service expects: the typed text ("GoldAmount", "RuAmount") or a 32-bit whole
// number read from it ("Amount", "amount"); an amount that does not read as one is refused with
// the text of the invalid-amount code before anything is sent. Operations with a captcha send the
// latest captcha token. No operation changes app state.

#include <cstdint>
#include <functional>
#include <string>

#include "net/records/AccountModel.h"
#include "net/rest/ConnectorOperationGroup.h"
#include "net/rest/ResponseModel.h"
#include "net/records/TranferGoldToCoinModel.h"
#include "net/records/VipTradeGoldModel.h"

class ConnectorTransfers : public virtual ConnectorOperationGroup {
public:
    // The remaining balance and the amount the partner account received.
    using TakeTwo = std::function<void(int64_t, int64_t)>;

    // ---- exchange and transfer within the portal ----
    // Shows the loading overlay; the exchange panel hides it when called back.
    void TransferGoldToCoin(const std::string& gold, const std::string& userCaptcha,
                            TakeMaybe<TranferGoldToCoinModel> callBackSuccess, Fail callBackFail);
    void CheckAccountExist(const std::string& nickName, Take<AccountModel> callBackSuccess, Fail callBackFail);
    void TransferAccount(int32_t currencyId, const std::string& nickName, const std::string& amount,
                         const std::string& reason, const std::string& userCaptcha, Done callbackSuccess,
                         Fail callBackFail);
    // Success gives the player's balance after the transfer (none when the answer's does not read).
    void TransferAccountConfirm(const std::string& otp, const std::string& otpType, TakeMaybe<int64_t> callBackSuccess,
                                Fail callbackFail);

    // ---- transfers to partner platforms ----
    void CheckAccountQeb(const std::string& userName, Done callBackSuccess, Fail callBackFail);
    void CheckAccountVel(const std::string& userName, Done callBackSuccess, Fail callBackFail);
    void TransferQeb(const std::string& userName, const std::string& amount, const std::string& reason,
                     const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail);
    void TransferKaj(const std::string& userName, const std::string& amount, const std::string& reason,
                     const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail);
    void TranferVel(const std::string& userName, const std::string& amount, const std::string& reason,
                    const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail);
    void TransferQebConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                            Fail callbackFail);
    void TranferVelConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                           Fail callbackFail);
    void TransferKajConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                            Fail callbackFail);

    // ---- exchange into Ru and VIP point trade ----
    void TransferZulToRu(const std::string& ruAmount, const std::string& userCaptcha,
                         Take<ResponseModel> callbackSuccess, Fail callbackFail);
    void DeductPoint(Take<VipTradeGoldModel> callBackSuccess, Fail callBackFail);

    // What a failed account check on a partner platform says, in every app language.
    static constexpr const char* kNoSuchAccount = "Tài khoản không tồn tại!";
    // The site id the Vel and Kaj transfers name.
    static constexpr int32_t kPartnerSid = 1002;

private:
    void PartnerTransfer(const RestRow& row, const std::string& userName, const std::string& amount,
                         const std::string& reason, const std::string& userCaptcha, bool withSid, Done callbackSuccess,
                         Fail callBackFail);
    void PartnerConfirm(const RestRow& row, const std::string& otp, const std::string& otpType, bool qeb,
                        TakeTwo callBackSuccess, Fail callbackFail);
    void PartnerAccountCheck(const RestRow& row, const std::string& userName, Done callBackSuccess, Fail callBackFail);
};
