#include "net/rest/ConnectorSecurity.h"

#include "platform/json/Raw.h"

namespace {

using G = AnswerGuard;
using enum HttpVerb;
// Zero-code check: only Done succeeds. Negative-code check: positive codes succeed too. An
// unreadable answer fails with "me11" under both (also for the code requests and the two
// unbinding operations, so that no answer leaves a form waiting).
constexpr AnswerRule kZero{.guard = G::FixedText, .failureTest = FailureTest::AnyButDone};
constexpr AnswerRule kNegative{.guard = G::FixedText, .failureTest = FailureTest::NegativeCode};

namespace Rows {
constexpr RestRow GetSmsOtp{.name = "GetSmsOtp", .verb = Post, .endpoint = &DomainConfig::GetSmsOtp, .answer = kZero};
constexpr RestRow GetSmsOtpNotLogin{
    .name = "GetSmsOtpNotLogin", .verb = Post, .endpoint = &DomainConfig::GetSmsOtpNotLogin, .answer = kZero};
constexpr RestRow GetTavloOtp{
    .name = "GetTavloOtp", .verb = Post, .endpoint = &DomainConfig::GetTavloOtp, .answer = kZero};
constexpr RestRow GetTavloOtpNotLogin{
    .name = "GetTavloOtpNotLogin", .verb = Post, .endpoint = &DomainConfig::GetTavloOtpNotLogin, .answer = kZero};
constexpr RestRow SmsPlusCreateService{
    .name = "SmsPlusCreateService", .verb = Post, .endpoint = &DomainConfig::SMSPlusCreateService, .answer = kZero};
constexpr RestRow SmsPlusCancelService{
    .name = "SmsPlusCancelService", .verb = Post, .endpoint = &DomainConfig::SMSPlusCancelService, .answer = kZero};
constexpr RestRow SmsPlusUpdateService{
    .name = "SmsPlusUpdateService", .verb = Post, .endpoint = &DomainConfig::SMSPlusUpdateService, .answer = kZero};
constexpr RestRow SmsPlusUpdate{
    .name = "SmsPlusUpdate", .verb = Post, .endpoint = &DomainConfig::SMSPlusUpdate, .answer = kZero};
constexpr RestRow CheckSmsPlus{
    .name = "CheckSmsPlus", .verb = Get, .endpoint = &DomainConfig::GetSMSInfo, .answer = kZero};
constexpr RestRow GetListGame{
    .name = "GetListGame", .verb = Get, .endpoint = &DomainConfig::GetListGame, .answer = kZero};
constexpr RestRow ConfirmBlockGame{
    .name = "ConfirmBlockGame", .verb = Post, .endpoint = &DomainConfig::ConfirmBlockGame, .answer = kNegative};
constexpr RestRow SendOtpActiveEmail{
    .name = "SendOtpActiveEmail", .verb = Post, .endpoint = &DomainConfig::SendMailConfirm, .answer = kZero};
constexpr RestRow ConfirmEmail{
    .name = "ConfirmEmail", .verb = Post, .endpoint = &DomainConfig::ConfirmEmail, .answer = kZero};
constexpr RestRow ConfirmMobile{
    .name = "ConfirmMobile", .verb = Post, .endpoint = &DomainConfig::ConfirmMobile, .answer = kZero};
constexpr RestRow ConfirmTavlo{
    .name = "ConfirmTavlo", .verb = Post, .endpoint = &DomainConfig::ConfirmTavlo, .answer = kZero};
constexpr RestRow VerifySmsOtp{
    .name = "VerifySmsOtp", .verb = Post, .endpoint = &DomainConfig::VerifySmsOtp, .answer = kZero};
constexpr RestRow VerifyTavlo{
    .name = "VerifyTavlo", .verb = Post, .endpoint = &DomainConfig::VerifyTavlo, .answer = kZero};
constexpr RestRow ConfirmCancelMobile{
    .name = "ConfirmCancelMobile", .verb = Post, .endpoint = &DomainConfig::ConfirmCancelMobile, .answer = kNegative};
constexpr RestRow ConfirmCancelTavlo{
    .name = "ConfirmCancelTavlo", .verb = Post, .endpoint = &DomainConfig::ConfirmCancelTavlo, .answer = kNegative};
// The safe moves money: a request that fails in transport tells the player ("me11").
constexpr RestRow LockZul{.name = "LockZul",
                          .verb = Post,
                          .endpoint = &DomainConfig::LockBalance,
                          .answer = kZero,
                          .transport = TransportAction::FailMe11};
constexpr RestRow UnLockZul{.name = "UnLockZul",
                            .verb = Post,
                            .endpoint = &DomainConfig::UnLockBalance,
                            .answer = kZero,
                            .transport = TransportAction::FailMe11};
constexpr RestRow ConfirmUnLockZul{.name = "ConfirmUnLockZul",
                                   .verb = Post,
                                   .endpoint = &DomainConfig::ConfirmUnLockBalance,
                                   .answer = kZero,
                                   .transport = TransportAction::FailMe11};
constexpr RestRow ChangeMobile{
    .name = "ChangeMobile", .verb = Post, .endpoint = &DomainConfig::ChangeMobile, .transport = TransportAction::FailMe11};
constexpr RestRow ChangePassword{.name = "ChangePassword",
                                 .verb = Post,
                                 .endpoint = &DomainConfig::ChangePassword,
                                 .answer = {.guard = G::BodyError, .failureTest = FailureTest::AnyButDone}};
constexpr RestRow ResetPassword{
    .name = "ResetPassword", .verb = Post, .endpoint = &DomainConfig::ResetPassword, .answer = kNegative};
constexpr RestRow ResetPasswordByEmail{
    .name = "ResetPasswordByEmail", .verb = Post, .endpoint = &DomainConfig::ResetPasswordByEmail, .answer = kZero};
constexpr RestRow ConfirmPasswordByEmail{
    .name = "ConfirmPasswordByEmail", .verb = Post, .endpoint = &DomainConfig::ConfirmPasswordByEmail, .answer = kZero};
}  // namespace Rows

// The app language does not matter: the servers write their mails in Vietnamese.
constexpr const char* kMailCulture = "vi";

// The row's check with no payload: success() or failure(code text).
RestAnswer::Handler Check(const RestRow& row, ConnectorOperationGroup::Done ok, ConnectorOperationGroup::Fail fail) {
    return RestAnswer::Checked<void>(
        row.answer,
        [ok](const ClientMessage<>&) {
            if (ok) ok();
        },
        std::move(fail));
}

// The row's check with a payload the caller reads: an absent one counts as unreadable.
template <class D>
RestAnswer::Handler CheckData(const RestRow& row, ConnectorOperationGroup::Take<D> ok,
                              ConnectorOperationGroup::Fail fail) {
    return RestAnswer::Checked<D>(
        row.answer,
        [ok](const ClientMessage<D>& m) {
            const D& data = RestAnswer::Require(m.Data);
            if (ok) ok(data);
        },
        std::move(fail));
}

}  // namespace

// ---- one-time-password requests ----

void ConnectorSecurity::GetSmsOtp(int32_t currencyId, int32_t serviceId, Done callbackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::GetSmsOtp;
    SendRow(row, "", {{"CurrencyID", currencyId}, {"ServiceID", serviceId}}, Check(row, callbackSuccess, callbackFail),
            callbackFail);
}

void ConnectorSecurity::GetSmsOtpNotLogin(int32_t currencyId, int32_t serviceId, const std::string& username,
                                          Done callbackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::GetSmsOtpNotLogin;
    SendRow(row, "", {{"CurrencyID", currencyId}, {"ServiceID", serviceId}, {"Username", username}},
            Check(row, callbackSuccess, callbackFail), callbackFail);
}

void ConnectorSecurity::GetTavloOtp(int32_t isVerify, Done callbackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::GetTavloOtp;
    SendRow(row, "", {{"IsVerify", isVerify}}, Check(row, callbackSuccess, callbackFail), callbackFail);
}

void ConnectorSecurity::GetTavloOtpNotLogin(const std::string& username, Done callbackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::GetTavloOtpNotLogin;
    SendRow(row, "", {{"Username", username}, {"IsVerify", 0}}, Check(row, callbackSuccess, callbackFail),
            callbackFail);
}

// ---- SMS Plus ----

void ConnectorSecurity::SmsPlusCreateService(Done callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::SmsPlusCreateService;
    SendRow(row, "", {{"MinAmount", 0}}, Check(row, callbackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::SmsPlusCancelService(const std::string& otp, const std::string& otpType, Done callBackSuccess,
                                             Fail callBackFail) {
    const RestRow& row = Rows::SmsPlusCancelService;
    SendRow(row, "", {{"Otp", otp}, {"OtpType", otpType}}, Check(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::SmsPlusUpdateService(const std::string& otp, const std::string& otpType,
                                             const std::string& moxmin, Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::SmsPlusUpdateService;
    const int64_t minAmount = WholeNumber64(moxmin).value_or(0);
    SendRow(row, "", {{"Otp", otp}, {"OtpType", otpType}, {"MinAmount", minAmount}},
            Check(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::SmsPlusUpdate(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::SmsPlusUpdate;
    SendRow(row, "", {{"Otp", otp}}, Check(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::CheckSmsPlus(Take<List<CheckSMSPlusModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::CheckSmsPlus;
    SendRow(row, "", nullptr, CheckData<List<CheckSMSPlusModel>>(row, callBackSuccess, callBackFail), callBackFail);
}

// ---- game blocking ----

void ConnectorSecurity::GetListGame(Take<List<GameInfo>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListGame;
    SendRow(row, "", nullptr, CheckData<List<GameInfo>>(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ConfirmBlockGame(const std::string& lsGameBlock, const std::string& otpType,
                                         const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ConfirmBlockGame;
    SendRow(row, "", {{"GameIDs", lsGameBlock}, {"OtpType", otpType}, {"Otp", otp}},
            Check(row, callBackSuccess, callBackFail), callBackFail);
}

// ---- binding, checking and unbinding of contact factors ----

void ConnectorSecurity::SendOtpActiveEmail(Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::SendOtpActiveEmail;
    SendRow(row, "", {{"Culture", kMailCulture}}, Check(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ConfirmEmail(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::ConfirmEmail, "", {{"Otp", otp}}, Check(Rows::ConfirmEmail, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorSecurity::ConfirmMobile(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::ConfirmMobile, "", {{"Otp", otp}}, Check(Rows::ConfirmMobile, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorSecurity::ConfirmTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::ConfirmTavlo, "", {{"Otp", otp}}, Check(Rows::ConfirmTavlo, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorSecurity::VerifySmsOtp(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::VerifySmsOtp, "", {{"Otp", otp}}, Check(Rows::VerifySmsOtp, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorSecurity::VerifyTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::VerifyTavlo, "", {{"Otp", otp}}, Check(Rows::VerifyTavlo, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorSecurity::ConfirmCancelMobile(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::ConfirmCancelMobile, "", {{"Otp", otp}},
            Check(Rows::ConfirmCancelMobile, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ConfirmCancelTavlo(const std::string& otp, Done callBackSuccess, Fail callBackFail) {
    SendRow(Rows::ConfirmCancelTavlo, "", {{"Otp", otp}},
            Check(Rows::ConfirmCancelTavlo, callBackSuccess, callBackFail), callBackFail);
}

// ---- the safe ----

void ConnectorSecurity::LockZul(int32_t currencyId, const std::string& coin, Take<StockBalance> callBackSuccess,
                                Fail callBackFail) {
    const RestRow& row = Rows::LockZul;
    SendRow(row, "", {{"CurrencyID", currencyId}, {"Amount", coin}},
            CheckData<StockBalance>(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::UnLockZul(int32_t currencyId, const std::string& coin, const std::string& otp,
                                  const std::string& otpType, Take<StockBalance> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::UnLockZul;
    // The code stays with this call until the server asks for it.
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [this, otp, otpType, callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            const auto m = RestAnswer::ReadOrThrow<ClientMessage<Platform::Json::Raw>>(a.Text());
            if (m.Code == ClientMessageCode::OTPRequired) {
                ConfirmUnLockZul(otp, otpType, callBackSuccess, callBackFail);
                return;
            }
            if (m.Code == ClientMessageCode::Done) {
                // Unlocked without a code: the answer carries the new balances.
                if (!m.Data || m.Data->IsAbsent() || m.Data->IsNull())
                    throw RestAnswer::Unreadable("the unlock answer has no balances");
                const auto balance = RestAnswer::ReadOrThrow<StockBalance>(m.Data->Text());
                if (callBackSuccess) callBackSuccess(balance);
                return;
            }
            if (callBackFail) callBackFail(RestAnswer::CodeText(m));
        },
        callBackFail);
    SendRow(row, "", {{"CurrencyID", currencyId}, {"Amount", coin}}, std::move(onAnswer), callBackFail);
}

void ConnectorSecurity::ConfirmUnLockZul(const std::string& otp, const std::string& otpType,
                                         Take<StockBalance> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ConfirmUnLockZul;
    SendRow(row, "", {{"OTP", otp}, {"OTPType", otpType}}, CheckData<StockBalance>(row, callBackSuccess, callBackFail),
            callBackFail);
}

// ---- account changes and password reset ----

void ConnectorSecurity::ChangeMobile(const std::string& oldMobile, const std::string& newMobile, const std::string& otp,
                                     Take<std::string> callBack, Fail callBackFail) {
    const RestRow& row = Rows::ChangeMobile;
    SendRow(row, "", {{"OldMobile", oldMobile}, {"NewMobile", newMobile}, {"Otp", otp}},
            RestAnswer::RawText(row.answer, std::move(callBack)), callBackFail);
}

void ConnectorSecurity::ChangePassword(const std::string& newPassword, const std::string& password,
                                       const std::string& userCaptcha, Done callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ChangePassword;
    SendRow(
        row, "",
        {{"NewPassword", newPassword}, {"OldPassword", password}, {"Captcha", userCaptcha}, {"Verify", CaptchaValue()}},
        Check(row, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ResetPassword(const std::string& password, const std::string& accountName,
                                      const std::string& userCaptcha, const std::string& otp, Done callbackSuccess,
                                      Fail callBackFail) {
    const RestRow& row = Rows::ResetPassword;
    SendRow(row, "",
            {{"Username", accountName},
             {"Password", password},
             {"captcha", userCaptcha},
             {"verify", CaptchaValue()},
             {"Otp", otp}},
            Check(row, callbackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ResetPasswordByEmail(const std::string& email, const std::string& accountname,
                                             const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ResetPasswordByEmail;
    SendRow(row, "",
            {{"Email", email},
             {"Username", accountname},
             {"Culture", kMailCulture},
             {"captcha", userCaptcha},
             {"verify", CaptchaValue()}},
            Check(row, callbackSuccess, callBackFail), callBackFail);
}

void ConnectorSecurity::ConfirmPasswordByEmail(const std::string& username, const std::string& password,
                                               const std::string& otp, Done callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ConfirmPasswordByEmail;
    SendRow(row, "", {{"Username", username}, {"Password", password}, {"Otp", otp}},
            Check(row, callbackSuccess, callBackFail), callBackFail);
}
