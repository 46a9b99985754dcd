#pragma once
// ConnectorPayments: the connector's operations that move money into or out of the portal:
// top-up by scratch card, by bank, through MyCard and through the partner channel; cash-out by
// buying phone cards and to a phone's airtime or bill (each an order and its one-time-password
// confirmation, joined by the screen); the balances in every currency and a price list.
//
// Money answers are judged by their status: a refused order is a failure, never a success. An
// address that an answer gives for the browser (bank, MyCard, partner payment pages) is handed on
// only when it is an absolute http or https address; anything else is a failure with "me11".
// Topup, BankTopup, BuyItem, TopupMyCard, OrveloCreateOrder and TopupTelco send the latest
// captcha token.

#include <cstdint>
#include <string>

#include "net/records/BankInfo.h"
#include "net/records/BillingMethod.h"
#include "net/records/BuyItemModel.h"
#include "net/records/CardInfo.h"
#include "net/rest/ConnectorOperationGroup.h"
#include "net/records/CurrencyModel.h"
#include "net/records/GetTelcoExchange.h"
#include "net/records/MethodOrvelo.h"
#include "net/records/MyCardConfig.h"
#include "net/records/PriceBuyCard.h"
#include "net/records/PriceList.h"
#include "net/records/PriceOrvelo.h"
#include "net/records/Product.h"
#include "net/rest/ResponseClient.h"
#include "net/records/TelcoModel.h"
#include "net/records/TopupTelcoResponse.h"
#include "net/records/TransactionMyCardResponse.h"

class ConnectorPayments : public virtual ConnectorOperationGroup {
public:
    // ---- top-up by scratch card ----
    // `telcoType` 0: the networks and values of the card top-up; 1: those of the card purchase.
    void GetListTelco(int32_t telcoType, Take<List<TelcoModel>> callbackSuccess, Fail callBackFail);
    void GetProduct(const std::string& telcoName, int32_t telcoType, Take<List<Product>> callbackSuccess,
                    Fail callBackFail);
    void Topup(const std::string& telcoName, int64_t price, const std::string& seriCode, const std::string& cardCode,
               const std::string& usercaptcha, Done callbackSucess, Fail callBackFail);

    // ---- top-up by bank: the success text is the bank's payment page ----
    void GetListBank(Take<List<BankInfo>> callbackSuccess, Fail callBackFail);
    void BankTopup(const std::string& bankCode, const std::string& amount, const std::string& captcha,
                   Take<std::string> callbackSuccess, Fail callBackFail);

    // ---- top-up through MyCard ----
    void GetMyCardConfig(Take<List<MyCardConfig>> callBackSuccess, Fail callBackFail);
    void GetListBillingMethod(Take<List<BillingMethod>> callBackSuccess, Fail callBackFail);
    // Shows the loading overlay while the order runs; the success text is where the payment
    // continues (empty for an accepted card, which has no page). An empty `amount` goes as null.
    // `domain` is not sent. Either callback may be absent.
    void TopupMyCard(const std::string& amount, const std::string& captchaTxt, const std::string& domain,
                     const std::string& paymentType, int32_t tradeType, const std::string& cardId,
                     const std::string& cardw, Take<std::string> callBackSuccess, Fail callBackFail);

    // ---- top-up through the partner channel (Deployment::OrveloSiteAddress) ----
    void GetListMethodOrvelo(Take<MethodOrvelo> callBackSuccess, Fail callBackFail);
    void GetListPriceOrvelo(Take<List<priceOrveloModel>> callBackSuccess, Fail callBackFail);
    // The success text is the partner's payment page.
    void OrveloCreateOrder(const std::string& email, const std::string& method, const std::string& wonAmount,
                           const std::string& captcha, const std::string& domain, Take<std::string> callBackSuccess,
                           Fail callBackFail);

    // ---- cash-out by buying phone cards ----
    // The price of `quantity` cards, in the player's currency.
    void GetPrice(int32_t productId, const std::string& quantity, Take<int64_t> callbackSuccess, Fail callBackFail);
    // `quantity` is the typed count; one that is not a whole 32-bit number is refused before
    // anything is sent.
    void BuyItem(const std::string& productId, const std::string& quantity, const std::string& userCaptcha,
                 Take<BuyItemModel> callbackSucess, Fail callBackFail);
    void ConfirmBuyItem(const std::string& otp, const std::string& otpType, Take<List<CardInfo>> callbackSuccess,
                        Fail callBackFail);

    // ---- cash-out to a mobile phone ----
    void GetTelcoExchange(const std::string& telcoCode, Take<::GetTelcoExchange> callbackSuccess, Fail callBackFail);
    void TopupTelco(int64_t amount, const std::string& mobile, const std::string& telcoCode, int32_t topupType,
                    const std::string& userCaptcha, Take<TopupTelcoResponse> callBackSuccess, Fail callBackFail);
    void ConfirmTopupTelco(const std::string& otp, const std::string& otpType, Take<std::string> callBackSuccess,
                           Fail callBackFail);

    // ---- balances and price list ----
    // The balances of a code-0 answer.
    void GetAllBalance(TakeMaybe<List<CurrencyModel>> callback);
    void GetPriceList(uint8_t moneytype, const std::string& telco, Take<List<PriceList>> callBackSuccess,
                      Fail callBackFail);

    // The trade type of a MyCard card (serial and code typed in); others pay on a page.
    static constexpr int32_t kMyCardCardTrade = 2;

    // The partner site's paths.
    static constexpr const char* kOrveloMethodsPath = "/api/Global/GetListMethodOrvelo";
    static constexpr const char* kOrveloPricesPath = "/api/Global/GetListPriceOrvelo";
    static constexpr const char* kOrveloOrderPath = "/api/Global/OrveloCreateOrder";
};
