#include "net/rest/ConnectorTransfers.h"

#include "core/Utils.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;
constexpr AnswerRule kTransferBodyError{.guard = G::BodyError};

// Every step that moves money tells its form when its request fails in transport ("me11"), so
// the player is never left without an answer.
namespace Rows {
constexpr RestRow TransferGoldToCoin{
    .name = "TransferGoldToCoin", .verb = Post, .endpoint = &DomainConfig::TransferGoldToCoin, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow CheckAccountExist{
    .name = "CheckAccountExist", .verb = Get, .endpoint = &DomainConfig::CheckAccountExist, .answer = kTransferBodyError};
constexpr RestRow TransferAccount{.name = "TransferAccount",
                                  .verb = Post,
                                  .endpoint = &DomainConfig::TransferAccount,
                                  .answer = {.guard = G::BodyErrorMe49, .codeTextWithParameters = false},
                                  .transport = T::FailMe49};
constexpr RestRow TransferAccountConfirm{.name = "TransferAccountConfirm",
                                         .verb = Post,
                                         .endpoint = &DomainConfig::TranferAccountConfirm,
                                         .answer = {.guard = G::BodyError, .codeTextWithParameters = false},
                                         .transport = T::FailMe11};
constexpr RestRow CheckAccountQeb{
    .name = "CheckAccountQeb", .verb = Post, .endpoint = &DomainConfig::CheckAccountQeb, .answer = kTransferBodyError};
constexpr RestRow CheckAccountVel{
    .name = "CheckAccountVel", .verb = Post, .endpoint = &DomainConfig::CheckAccountVel, .answer = kTransferBodyError};
constexpr RestRow TransferQeb{
    .name = "TransferQeb", .verb = Post, .endpoint = &DomainConfig::TranferQeb, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TransferKaj{
    .name = "TransferKaj", .verb = Post, .endpoint = &DomainConfig::TranferKaj, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TranferVel{
    .name = "TranferVel", .verb = Post, .endpoint = &DomainConfig::TranferVel, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TransferQebConfirm{
    .name = "TransferQebConfirm", .verb = Post, .endpoint = &DomainConfig::TranferQebConfirm, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TranferVelConfirm{
    .name = "TranferVelConfirm", .verb = Post, .endpoint = &DomainConfig::TranferVelConfirm, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TransferKajConfirm{
    .name = "TransferKajConfirm", .verb = Post, .endpoint = &DomainConfig::TranferKajConfirm, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow TransferZulToRu{
    .name = "TransferZulToRu", .verb = Post, .endpoint = &DomainConfig::TransferMoxToRu, .answer = kTransferBodyError, .transport = T::FailMe11};
constexpr RestRow DeductPoint{
    .name = "DeductPoint", .verb = Post, .endpoint = &DomainConfig::DeductPoint, .answer = kTransferBodyError, .transport = T::FailMe11};
}  // namespace Rows

constexpr long kTransferHttpOk = 200;

// The text for an amount that does not read as a whole 32-bit number.
std::string InvalidAmountText() {
    return Utils::MappingMessage(static_cast<int32_t>(ClientMessageCode::AmountInvalid));
}

}  // namespace

// ---- exchange and transfer within the portal ----

void ConnectorTransfers::TransferGoldToCoin(const std::string& gold, const std::string& userCaptcha,
                                            TakeMaybe<TranferGoldToCoinModel> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::TransferGoldToCoin;
    BaseConnector::Table body{{"GoldAmount", gold}, {"captcha", userCaptcha}, {"verify", CaptchaValue()}};
    AppCore().ShowLoading();
    SendRow(row, "", std::move(body),
            RestAnswer::Settled<TranferGoldToCoinModel>(row.answer, std::move(callBackSuccess), callBackFail),
            callBackFail);
}

void ConnectorTransfers::CheckAccountExist(const std::string& nickName, Take<AccountModel> callBackSuccess,
                                           Fail callBackFail) {
    const RestRow& row = Rows::CheckAccountExist;
    auto onAnswer = RestAnswer::DataAnswer<AccountModel>(
        row.answer,
        [callBackSuccess, callBackFail](const ClientMessage<AccountModel>& m) {
            // Every refusal reads as "no such account".
            if (static_cast<int32_t>(m.Code) < 0) {
                if (callBackFail) callBackFail(PhraseOf("me-50"));
                return;
            }
            const auto& account = RestAnswer::Require(m.Data);
            if (callBackSuccess) callBackSuccess(account);
        },
        callBackFail);
    SendRow(row, RestQuery().Add("?nickName=", nickName), nullptr, std::move(onAnswer), callBackFail);
}

void ConnectorTransfers::TransferAccount(int32_t /*currencyId*/, const std::string& nickName, const std::string& amount,
                                         const std::string& reason, const std::string& userCaptcha,
                                         Done callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::TransferAccount;
    const auto value = WholeNumber32(amount);
    if (!value) {
        if (callBackFail) callBackFail(InvalidAmountText());
        return;
    }
    BaseConnector::Table body{{"CurrencyID", AppCore().ChosenCurrencyId()},
                              {"Username", nickName},
                              {"Amount", *value},
                              {"Reason", reason},
                              {"Captcha", userCaptcha},
                              {"Verify", CaptchaValue()}};
    SendRow(row, "", std::move(body),
            RestAnswer::Checked<void>(
                row.answer,
                [callbackSuccess](const ClientMessage<>&) {
                    if (callbackSuccess) callbackSuccess();
                },
                callBackFail),
            callBackFail);
}

void ConnectorTransfers::TransferAccountConfirm(const std::string& otp, const std::string& otpType,
                                                TakeMaybe<int64_t> callBackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::TransferAccountConfirm;
    SendRow(row, "", {{"OTP", otp}, {"OTPType", otpType}},
            RestAnswer::Settled<int64_t>(row.answer, std::move(callBackSuccess), callbackFail),
            callbackFail);
}

// ---- transfers to partner platforms ----

void ConnectorTransfers::PartnerAccountCheck(const RestRow& row, const std::string& userName, Done callBackSuccess,
                                             Fail callBackFail) {
    auto onAnswer = RestAnswer::BareModel<ResponseModel>(
        row.answer,
        [callBackSuccess, callBackFail](const ResponseModel& answer) {
            if (answer.AccountID >= 1) {
                if (callBackSuccess) callBackSuccess();
            } else if (callBackFail) {
                callBackFail(kNoSuchAccount);
            }
        },
        callBackFail);
    SendRow(row, "", {{"UserName", userName}}, std::move(onAnswer), callBackFail);
}

void ConnectorTransfers::CheckAccountQeb(const std::string& userName, Done callBackSuccess, Fail callBackFail) {
    PartnerAccountCheck(Rows::CheckAccountQeb, userName, std::move(callBackSuccess), std::move(callBackFail));
}

void ConnectorTransfers::CheckAccountVel(const std::string& userName, Done callBackSuccess, Fail callBackFail) {
    PartnerAccountCheck(Rows::CheckAccountVel, userName, std::move(callBackSuccess), std::move(callBackFail));
}

void ConnectorTransfers::PartnerTransfer(const RestRow& row, const std::string& userName, const std::string& amount,
                                         const std::string& reason, const std::string& userCaptcha, bool withSid,
                                         Done callbackSuccess, Fail callBackFail) {
    const auto value = WholeNumber32(amount);
    if (!value) {
        if (callBackFail) callBackFail(InvalidAmountText());
        return;
    }
    BaseConnector::Table body{{"userName", userName},
                              {"amount", *value},
                              {"reason", reason},
                              {"captcha", userCaptcha},
                              {"verify", CaptchaValue()}};
    if (withSid) body["sid"] = kPartnerSid;
    // The first step counts only with status 200 and a remaining balance.
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callbackSuccess, callBackFail](const Platform::Http::Response& a) {
            const auto answer = RestAnswer::ReadOrThrow<ResponseModel>(a.Text());
            if (answer.MoxBalance >= 1 && a.status == kTransferHttpOk) {
                if (callbackSuccess) callbackSuccess();
            } else if (callBackFail) {
                callBackFail(PhraseOf("me11"));
            }
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

void ConnectorTransfers::TransferQeb(const std::string& userName, const std::string& amount, const std::string& reason,
                                     const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail) {
    PartnerTransfer(Rows::TransferQeb, userName, amount, reason, userCaptcha, false, std::move(callbackSuccess),
                    std::move(callBackFail));
}

void ConnectorTransfers::TransferKaj(const std::string& userName, const std::string& amount, const std::string& reason,
                                     const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail) {
    PartnerTransfer(Rows::TransferKaj, userName, amount, reason, userCaptcha, true, std::move(callbackSuccess),
                    std::move(callBackFail));
}

void ConnectorTransfers::TranferVel(const std::string& userName, const std::string& amount, const std::string& reason,
                                    const std::string& userCaptcha, Done callbackSuccess, Fail callBackFail) {
    PartnerTransfer(Rows::TranferVel, userName, amount, reason, userCaptcha, true, std::move(callbackSuccess),
                    std::move(callBackFail));
}

void ConnectorTransfers::PartnerConfirm(const RestRow& row, const std::string& otp, const std::string& otpType,
                                        bool qeb, TakeTwo callBackSuccess, Fail callbackFail) {
    auto onAnswer = RestAnswer::BareModel<ResponseModel>(
        row.answer,
        [qeb, callBackSuccess, callbackFail](const ResponseModel& answer) {
            // Qeb reports Balance and QEB; Vel and Kaj report Respose and ReceiveAmount.
            const int64_t balance = qeb ? answer.Balance : answer.Respose;
            const int64_t received = qeb ? answer.QEB : answer.ReceiveAmount;
            if (balance >= 0 && received >= 1) {
                if (callBackSuccess) callBackSuccess(balance, received);
            } else if (callbackFail) {
                callbackFail(PhraseOf("me11"));
            }
        },
        callbackFail);
    SendRow(row, "", {{"otp", otp}, {"OtpType", otpType}}, std::move(onAnswer), callbackFail);
}

void ConnectorTransfers::TransferQebConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                                            Fail callbackFail) {
    PartnerConfirm(Rows::TransferQebConfirm, otp, otpType, true, std::move(callBackSuccess), std::move(callbackFail));
}

void ConnectorTransfers::TranferVelConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                                           Fail callbackFail) {
    PartnerConfirm(Rows::TranferVelConfirm, otp, otpType, false, std::move(callBackSuccess), std::move(callbackFail));
}

void ConnectorTransfers::TransferKajConfirm(const std::string& otp, const std::string& otpType, TakeTwo callBackSuccess,
                                            Fail callbackFail) {
    PartnerConfirm(Rows::TransferKajConfirm, otp, otpType, false, std::move(callBackSuccess), std::move(callbackFail));
}

// ---- exchange into Ru and VIP point trade ----

void ConnectorTransfers::TransferZulToRu(const std::string& ruAmount, const std::string& userCaptcha,
                                         Take<ResponseModel> callbackSuccess, Fail callbackFail) {
    const RestRow& row = Rows::TransferZulToRu;
    auto onAnswer = RestAnswer::BareModel<ResponseModel>(
        row.answer,
        [callbackSuccess, callbackFail](const ResponseModel& answer) {
            if (answer.ResponseStatus >= 1) {
                if (callbackSuccess) callbackSuccess(answer);
            } else if (callbackFail) {
                callbackFail(PhraseOf("me11"));
            }
        },
        callbackFail);
    SendRow(row, "", {{"RuAmount", ruAmount}, {"captcha", userCaptcha}, {"verify", CaptchaValue()}},
            std::move(onAnswer), callbackFail);
}

void ConnectorTransfers::DeductPoint(Take<VipTradeGoldModel> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::DeductPoint;
    auto onAnswer = RestAnswer::BareModel<VipTradeGoldModel>(
        row.answer,
        [callBackSuccess, callBackFail](const VipTradeGoldModel& trade) {
            if (trade.ResponseStatus >= 1) {
                if (callBackSuccess) callBackSuccess(trade);
            } else if (callBackFail) {
                callBackFail(PhraseOf("me11"));
            }
        },
        callBackFail);
    SendRow(row, "", nullptr, std::move(onAnswer), callBackFail);
}
