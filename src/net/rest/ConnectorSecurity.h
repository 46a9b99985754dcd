#pragma once
// ConnectorSecurity: the connector's operations for one-time passwords (texted to the bound mobile
// or pushed to the Tavlo app, signed in or not), SMS Plus, game blocking, binding and unbinding
// the player's contact factors, the safe (lock an amount of Zul into the reserve, unlock it with a
// one-time password) and account changes (mobile, password, password reset by code or e-mail).
//
// Most operations judge their answer by the zero-code check: code 0 succeeds, any other code fails
// with its text, an unreadable answer fails with "me11". None changes app state; the safe screen
// writes the returned balances itself. ChangePassword, ResetPassword and ResetPasswordByEmail
// send the latest captcha token.

#include <cstdint>
#include <string>

#include "net/records/CheckSMSPlusModel.h"
#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/GameInfo.h"
#include "net/records/StockBalance.h"

class ConnectorSecurity : public virtual ConnectorOperationGroup {
public:
    // ---- one-time-password requests (either callback may be absent) ----
    void GetSmsOtp(int32_t currencyId, int32_t serviceId, Done callbackSuccess, Fail callbackFail);
    void GetSmsOtpNotLogin(int32_t currencyId, int32_t serviceId, const std::string& username, Done callbackSuccess,
                           Fail callbackFail);
    void GetTavloOtp(int32_t isVerify, Done callbackSuccess, Fail callbackFail);
    void GetTavloOtpNotLogin(const std::string& username, Done callbackSuccess, Fail callbackFail);

    // ---- SMS Plus ----
    void SmsPlusCreateService(Done callbackSuccess, Fail callBackFail);
    void SmsPlusCancelService(const std::string& otp, const std::string& otpType, Done callBackSuccess,
                              Fail callBackFail);
    // `moxmin` is the typed threshold; a text that is not a whole 64-bit number goes as 0.
    void SmsPlusUpdateService(const std::string& otp, const std::string& otpType, const std::string& moxmin,
                              Done callBackSuccess, Fail callBackFail);
    void SmsPlusUpdate(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void CheckSmsPlus(Take<List<CheckSMSPlusModel>> callBackSuccess, Fail callBackFail);

    // ---- game blocking ----
    void GetListGame(Take<List<GameInfo>> callBackSuccess, Fail callBackFail);
    // `lsGameBlock`: the game ids joined by ",".
    void ConfirmBlockGame(const std::string& lsGameBlock, const std::string& otpType, const std::string& otp,
                          Done callBackSuccess, Fail callBackFail);

    // ---- binding, checking and unbinding of contact factors ----
    void SendOtpActiveEmail(Done callBackSuccess, Fail callBackFail);
    void ConfirmEmail(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void ConfirmMobile(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void ConfirmTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void VerifySmsOtp(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void VerifyTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void ConfirmCancelMobile(const std::string& otp, Done callBackSuccess, Fail callBackFail);
    void ConfirmCancelTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail);

    // ---- the safe ----
    // `coin` is the typed amount; it travels as JSON text.
    void LockZul(int32_t currencyId, const std::string& coin, Take<StockBalance> callBackSuccess, Fail callBackFail);
    // Two requests when the server asks for the code (-1019): the amount first, then
    // ConfirmUnLockZul with `otp` and `otpType`. Always ends in one of the callbacks.
    void UnLockZul(int32_t currencyId, const std::string& coin, const std::string& otp, const std::string& otpType,
                   Take<StockBalance> callBackSuccess, Fail callBackFail);
    void ConfirmUnLockZul(const std::string& otp, const std::string& otpType, Take<StockBalance> callBackSuccess,
                          Fail callBackFail);

    // ---- account changes and password reset ----
    // The answer text goes to `callBack` unread, error answers included; a failed request goes
    // to `callBackFail` with "me11".
    void ChangeMobile(const std::string& oldMobile, const std::string& newMobile, const std::string& otp,
                      Take<std::string> callBack, Fail callBackFail = {});
    void ChangePassword(const std::string& newPassword, const std::string& password, const std::string& userCaptcha,
                        Done callBackSuccess, Fail callBackFail);
    void ResetPassword(const std::string& password, const std::string& accountName, const std::string& userCaptcha,
                       const std::string& otp, Done callbackSuccess, Fail callBackFail);
    void ResetPasswordByEmail(const std::string& email, const std::string& accountname, const std::string& userCaptcha,
                              Done callbackSuccess, Fail callBackFail);
    void ConfirmPasswordByEmail(const std::string& username, const std::string& password, const std::string& otp,
                                Done callbackSuccess, Fail callBackFail);
};
