#include "net/rest/ConnectorPayments.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "net/config/Deployment.h"
#include "net/rest/ResponseModel.h"
#include "platform/engine/core/Log.h"

namespace {

using G = AnswerGuard;
using T = TransportAction;
using enum HttpVerb;
constexpr AnswerRule kPaymentNegative{.guard = G::FixedText, .failureTest = FailureTest::NegativeCode};
constexpr AnswerRule kBodyError{.guard = G::BodyError};

namespace Rows {
constexpr RestRow GetListTelco{
    .name = "GetListTelco", .verb = Get, .endpoint = &DomainConfig::GetListTelco, .answer = kPaymentNegative};
constexpr RestRow GetProduct{
    .name = "GetProduct", .verb = Get, .endpoint = &DomainConfig::GetProductList, .answer = kPaymentNegative};
constexpr RestRow Topup{.name = "Topup",
                        .verb = Post,
                        .endpoint = &DomainConfig::TopupUrl,
                        .answer = {.guard = G::FixedTextMe49, .failureTest = FailureTest::NegativeCode},
                        .transport = T::FailMe49};
constexpr RestRow GetListBank{
    .name = "GetListBank", .verb = Get, .endpoint = &DomainConfig::GetListBank, .answer = kBodyError};
constexpr RestRow BankTopup{
    .name = "BankTopup", .verb = Post, .endpoint = &DomainConfig::BankTopup, .answer = kBodyError};
constexpr RestRow GetMyCardConfig{.name = "GetMyCardConfig",
                                  .verb = Get,
                                  .endpoint = &DomainConfig::GetMyCardConfig,
                                  .answer = {.guard = G::FilteredBody}};
constexpr RestRow GetListBillingMethod{.name = "GetListBillingMethod",
                                       .verb = Get,
                                       .endpoint = &DomainConfig::GetMyCardBillingConfig,
                                       .answer = kBodyError};
constexpr RestRow TopupMyCard{
    .name = "TopupMyCard", .verb = Post, .endpoint = &DomainConfig::TopupMyCard, .answer = {.guard = G::FilteredBody}};
constexpr RestRow GetListMethodOrvelo{.name = "GetListMethodOrvelo", .verb = Get, .answer = kBodyError};
constexpr RestRow GetListPriceOrvelo{.name = "GetListPriceOrvelo", .verb = Get, .answer = kBodyError};
constexpr RestRow OrveloCreateOrder{
    .name = "OrveloCreateOrder", .verb = Post, .answer = kBodyError, .transport = T::None};
constexpr RestRow GetPrice{
    .name = "GetPrice", .verb = Get, .endpoint = &DomainConfig::GetCardValueUrl, .answer = kPaymentNegative};
constexpr RestRow BuyItem{.name = "BuyItem", .verb = Post, .endpoint = &DomainConfig::BuyItemUrl, .answer = kPaymentNegative};
constexpr RestRow ConfirmBuyItem{
    .name = "ConfirmBuyItem", .verb = Post, .endpoint = &DomainConfig::ConfirmBuyItem, .answer = kPaymentNegative};
constexpr RestRow GetTelcoExchange{.name = "GetTelcoExchange",
                                   .verb = Get,
                                   .endpoint = &DomainConfig::GetTelcoExchange,
                                   .answer = {.guard = G::FixedText}};
constexpr RestRow TopupTelco{.name = "TopupTelco",
                             .verb = Post,
                             .endpoint = &DomainConfig::TopupTelco,
                             .answer = {.guard = G::BodyErrorMe49},
                             .transport = T::FailMe49};
constexpr RestRow ConfirmTopupTelco{.name = "ConfirmTopupTelco",
                                    .verb = Post,
                                    .endpoint = &DomainConfig::ConfirmTopupTelco,
                                    .answer = {.guard = G::BodyErrorMe49},
                                    .transport = T::FailMe49};
constexpr RestRow GetAllBalance{.name = "GetAllBalance",
                                .verb = Get,
                                .endpoint = &DomainConfig::GetAllBalance,
                                .answer = {.guard = G::None, .logAnswer = true},
                                .transport = T::None};
constexpr RestRow GetPriceList{
    .name = "GetPriceList", .verb = Get, .endpoint = &DomainConfig::GetPriceList, .answer = kBodyError};
}  // namespace Rows

// The order went through by the money services' convention: a negative status is a refusal.
// ResponseModel carries the status under two keys; either may be the one a service writes.
bool Refused(const ResponseModel& answer) {
    return answer.ResponseStatus < 0 || answer.responseStatus < 0;
}

// Hands on an address for the browser only when it is an absolute http or https address.
void PassWebAddress(const char* operation, const std::string& address,
                    const ConnectorOperationGroup::Take<std::string>& ok, const ConnectorOperationGroup::Fail& fail) {
    if (RestAnswer::IsWebAddress(address)) {
        if (ok) ok(address);
        return;
    }
    Platform::Log::Warning(std::string(operation) + ": the answer holds no web address to open");
    if (fail) fail(VerrinLocalization::GetTranslationText("me11"));
}

std::string OrveloAddress(const char* path) {
    return Deployment::Current().OrveloSiteAddress + path;
}

}  // namespace

// ---- top-up by scratch card ----

void ConnectorPayments::GetListTelco(int32_t telcoType, Take<List<TelcoModel>> callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListTelco;
    SendRow(row, RestQuery().Add("?telcoType=", telcoType), nullptr,
            RestAnswer::Checked<List<TelcoModel>>(
                row.answer,
                [callbackSuccess](const ClientMessage<List<TelcoModel>>& m) {
                    const auto& networks = RestAnswer::Require(m.Data);
                    if (callbackSuccess) callbackSuccess(networks);
                },
                callBackFail),
            callBackFail);
}

void ConnectorPayments::GetProduct(const std::string& telcoName, int32_t telcoType, Take<List<Product>> callbackSuccess,
                                   Fail callBackFail) {
    const RestRow& row = Rows::GetProduct;
    SendRow(row, RestQuery().Add("?telcoName=", telcoName).Add("&telcoType=", telcoType), nullptr,
            RestAnswer::Checked<List<Product>>(
                row.answer,
                [callbackSuccess](const ClientMessage<List<Product>>& m) {
                    const auto& products = RestAnswer::Require(m.Data);
                    if (callbackSuccess) callbackSuccess(products);
                },
                callBackFail),
            callBackFail);
}

void ConnectorPayments::Topup(const std::string& telcoName, int64_t price, const std::string& seriCode,
                              const std::string& cardCode, const std::string& usercaptcha, Done callbackSucess,
                              Fail callBackFail) {
    const RestRow& row = Rows::Topup;
    BaseConnector::Table body{{"CurrencyID", AppCore().ChosenCurrencyId()},
                              {"Telco", telcoName},
                              {"SeriCode", seriCode},
                              {"CardCode", cardCode},
                              {"Price", price},
                              {"Verify", CaptchaValue()},
                              {"Captcha", usercaptcha}};
    SendRow(row, "", std::move(body),
            RestAnswer::Checked<ResponseClient>(
                row.answer,
                [callbackSucess](const ClientMessage<ResponseClient>&) {
                    if (callbackSucess) callbackSucess();
                },
                callBackFail),
            callBackFail);
}

// ---- top-up by bank ----

void ConnectorPayments::GetListBank(Take<List<BankInfo>> callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListBank;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<BankInfo>>(row.answer, callbackSuccess, callBackFail),
            callBackFail);
}

void ConnectorPayments::BankTopup(const std::string& bankCode, const std::string& amount, const std::string& captcha,
                                  Take<std::string> callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::BankTopup;
    BaseConnector::Table body{
        {"BankCode", bankCode}, {"amount", amount}, {"captcha", captcha}, {"orderType", 2}, {"verify", CaptchaValue()}};
    auto onAnswer = RestAnswer::BareModel<ResponseModel>(
        row.answer,
        [callbackSuccess, callBackFail](const ResponseModel& answer) {
            if (Refused(answer)) {
                if (callBackFail) callBackFail(PhraseOf("me11"));
                return;
            }
            PassWebAddress("BankTopup", answer.Message.value_or(""), callbackSuccess, callBackFail);
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

// ---- top-up through MyCard ----

void ConnectorPayments::GetMyCardConfig(Take<List<MyCardConfig>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetMyCardConfig;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<MyCardConfig>>(row.answer, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorPayments::GetListBillingMethod(Take<List<BillingMethod>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListBillingMethod;
    SendRow(row, "", nullptr, RestAnswer::BareModel<List<BillingMethod>>(row.answer, callBackSuccess, callBackFail),
            callBackFail);
}

void ConnectorPayments::TopupMyCard(const std::string& amount, const std::string& captchaTxt,
                                    const std::string& /*domain*/, const std::string& paymentType, int32_t tradeType,
                                    const std::string& cardId, const std::string& cardw,
                                    Take<std::string> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::TopupMyCard;
    BaseConnector::Table body{
        {"seriCode", cardId}, {"cardCode", cardw}, {"captcha", captchaTxt},  {"verify", CaptchaValue()},
        {"orderType", 2},     {"Amount", nullptr}, {"TradeType", tradeType}, {"PaymentType", paymentType}};
    // No amount chosen (an empty amount list) goes as null; the server judges it.
    if (!amount.empty()) body["Amount"] = amount;
    AppCore().ShowLoading();
    // The overlay is hidden before any callback runs.
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [this, tradeType, callBackSuccess, callBackFail](const Platform::Http::Response& a) {
            AppCore().HideLoading();
            const auto order = RestAnswer::ReadOrThrow<TransactionMyCardResponse>(a.Text());
            if (order.responseCode < 0) {
                if (callBackFail) callBackFail(RestAnswer::ConvertMessenger(a.Text()));
                return;
            }
            // An accepted card completes the top-up here: it has no page to open.
            if (tradeType == kMyCardCardTrade) {
                if (callBackSuccess) callBackSuccess(RestAnswer::IsWebAddress(order.URLReturn) ? order.URLReturn : "");
                return;
            }
            PassWebAddress("TopupMyCard", order.URLReturn, callBackSuccess, callBackFail);
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), [this, callBackFail](const std::string& text) {
        AppCore().HideLoading();
        if (callBackFail) callBackFail(text);
    });
}

// ---- top-up through the partner channel ----

void ConnectorPayments::GetListMethodOrvelo(Take<MethodOrvelo> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListMethodOrvelo;
    SendRowTo(row, OrveloAddress(kOrveloMethodsPath), nullptr,
              RestAnswer::BareModel<MethodOrvelo>(row.answer, callBackSuccess, callBackFail), callBackFail);
}

void ConnectorPayments::GetListPriceOrvelo(Take<List<priceOrveloModel>> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::GetListPriceOrvelo;
    SendRowTo(row, OrveloAddress(kOrveloPricesPath), nullptr,
              RestAnswer::BareModel<PriceOrvelo>(
                  row.answer,
                  [callBackSuccess](const PriceOrvelo& prices) {
                      if (callBackSuccess) callBackSuccess(prices.List);
                  },
                  callBackFail),
              callBackFail);
}

void ConnectorPayments::OrveloCreateOrder(const std::string& email, const std::string& method,
                                          const std::string& wonAmount, const std::string& captcha,
                                          const std::string& domain, Take<std::string> callBackSuccess,
                                          Fail callBackFail) {
    const RestRow& row = Rows::OrveloCreateOrder;
    BaseConnector::Table body{{"Email", email},           {"Method", method},   {"WonAmount", wonAmount},
                              {"verify", CaptchaValue()}, {"captcha", captcha}, {"domain", domain}};
    // The answer is one JSON text: the partner's payment page.
    auto onAnswer = RestAnswer::BareModel<std::string>(
        row.answer,
        [callBackSuccess, callBackFail](const std::string& address) {
            PassWebAddress("OrveloCreateOrder", address, callBackSuccess, callBackFail);
        },
        callBackFail);
    SendRowTo(row, OrveloAddress(kOrveloOrderPath), std::move(body), std::move(onAnswer));
}

// ---- cash-out by buying phone cards ----

void ConnectorPayments::GetPrice(int32_t productId, const std::string& quantity, Take<int64_t> callbackSuccess,
                                 Fail callBackFail) {
    const RestRow& row = Rows::GetPrice;
    SendRow(row, RestQuery().Add("?productId=", productId).Add("&quantity=", quantity), nullptr,
            RestAnswer::Checked<PriceBuyCard>(
                row.answer,
                [callbackSuccess](const ClientMessage<PriceBuyCard>& m) {
                    const int64_t money = RestAnswer::Require(m.Data).Money;
                    if (callbackSuccess) callbackSuccess(money);
                },
                callBackFail),
            callBackFail);
}

void ConnectorPayments::BuyItem(const std::string& productId, const std::string& quantity,
                                const std::string& userCaptcha, Take<BuyItemModel> callbackSucess, Fail callBackFail) {
    const RestRow& row = Rows::BuyItem;
    const auto count = WholeNumber32(quantity);
    if (!count) {
        // Nothing is sent for a count that does not read; the screen learns why.
        if (callBackFail) callBackFail(Utils::MappingMessage(static_cast<int32_t>(ClientMessageCode::InputInvalid)));
        return;
    }
    BaseConnector::Table body{{"ProductID", productId},
                              {"Quantity", *count},
                              {"CurrencyID", AppCore().ChosenCurrencyId()},
                              {"Verify", CaptchaValue()},
                              {"Captcha", userCaptcha}};
    SendRow(row, "", std::move(body),
            RestAnswer::Checked<BuyItemModel>(
                row.answer,
                [callbackSucess](const ClientMessage<BuyItemModel>& m) {
                    const auto& order = RestAnswer::Require(m.Data);
                    if (callbackSucess) callbackSucess(order);
                },
                callBackFail),
            callBackFail);
}

void ConnectorPayments::ConfirmBuyItem(const std::string& otp, const std::string& otpType,
                                       Take<List<CardInfo>> callbackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ConfirmBuyItem;
    auto onAnswer = RestAnswer::Custom(
        row.answer,
        [callbackSuccess, callBackFail](const Platform::Http::Response& a) {
            const auto m = RestAnswer::ReadOrThrow<ClientMessage<List<CardInfo>>>(a.Text());
            if (RestAnswer::Fails(FailureTest::NegativeCode, m.Code)) {
                if (callBackFail) callBackFail(RestAnswer::CodeText(m));
                return;
            }
            const auto& cards = RestAnswer::Require(m.Data, "the purchase answer has no card list");
            if (cards.empty()) {
                if (callBackFail) callBackFail(RestAnswer::CodeText(m));
            } else if (callbackSuccess) {
                callbackSuccess(cards);
            }
        },
        callBackFail);
    SendRow(row, "", {{"OTP", otp}, {"OtpType", otpType}}, std::move(onAnswer), callBackFail);
}

// ---- cash-out to a mobile phone ----

void ConnectorPayments::GetTelcoExchange(const std::string& telcoCode, Take<::GetTelcoExchange> callbackSuccess,
                                         Fail callBackFail) {
    const RestRow& row = Rows::GetTelcoExchange;
    SendRow(row, RestQuery().Add("?TelcoCode=", telcoCode), nullptr,
            RestAnswer::BareModel<::GetTelcoExchange>(row.answer, callbackSuccess, callBackFail), callBackFail);
}

void ConnectorPayments::TopupTelco(int64_t amount, const std::string& mobile, const std::string& telcoCode,
                                   int32_t topupType, const std::string& userCaptcha,
                                   Take<TopupTelcoResponse> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::TopupTelco;
    BaseConnector::Table body{{"Amount", amount},       {"Mobile", mobile},       {"TelcoCode", telcoCode},
                              {"TopupType", topupType}, {"captcha", userCaptcha}, {"verify", CaptchaValue()}};
    auto onAnswer = RestAnswer::BareModel<TopupTelcoResponse>(
        row.answer,
        [callBackSuccess, callBackFail](const TopupTelcoResponse& order) {
            if (order.ResponseStatus < 0) {
                if (callBackFail) callBackFail(PhraseOf("me11"));
            } else if (callBackSuccess) {
                callBackSuccess(order);
            }
        },
        callBackFail);
    SendRow(row, "", std::move(body), std::move(onAnswer), callBackFail);
}

void ConnectorPayments::ConfirmTopupTelco(const std::string& otp, const std::string& otpType,
                                          Take<std::string> callBackSuccess, Fail callBackFail) {
    const RestRow& row = Rows::ConfirmTopupTelco;
    auto onAnswer = RestAnswer::BareModel<ResponseModel>(
        row.answer,
        [callBackSuccess, callBackFail](const ResponseModel& answer) {
            if (Refused(answer)) {
                if (callBackFail) callBackFail(PhraseOf("me11"));
            } else if (callBackSuccess) {
                callBackSuccess(answer.text.value_or(""));
            }
        },
        callBackFail);
    SendRow(row, "", {{"otp", otp}, {"OtpType", otpType}}, std::move(onAnswer), callBackFail);
}

// ---- balances and price list ----

void ConnectorPayments::GetAllBalance(TakeMaybe<List<CurrencyModel>> callback) {
    const RestRow& row = Rows::GetAllBalance;
    // Only a code-0 answer replaces the balances the chooser shows.
    SendRow(row, "", nullptr,
            RestAnswer::DataAnswer<List<CurrencyModel>>(row.answer,
                                                        [callback](const ClientMessage<List<CurrencyModel>>& m) {
                                                            if (m.Code == ClientMessageCode::Done && callback)
                                                                callback(m.Data);
                                                        }));
}

void ConnectorPayments::GetPriceList(uint8_t moneytype, const std::string& telco, Take<List<PriceList>> callBackSuccess,
                                     Fail callBackFail) {
    const RestRow& row = Rows::GetPriceList;
    SendRow(row, RestQuery().Add("?moneyType=", moneytype).Add("&telco=", telco), nullptr,
            RestAnswer::BareModel<List<PriceList>>(row.answer, callBackSuccess, callBackFail), callBackFail);
}
