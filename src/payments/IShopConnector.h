#pragma once
// IShopConnector: the REST operations the shop's forms send, as the forms call them. The program
// serves them with the app core's Connector (AppCore); tests install a recording stand-in with
// SetOverride, so a form's checks, arguments and answers are tested without a server. Every
// operation answers on the main thread through the callbacks the connector itself gives; a form
// never learns which of the two served it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "net/records/BillingMethod.h"
#include "net/records/GetVipModel.h"
#include "net/records/MethodOrvelo.h"
#include "net/records/MyCardConfig.h"
#include "net/records/PriceOrvelo.h"
#include "net/records/VIPAccountResponse.h"
#include "net/records/VipTradeGoldModel.h"
#include "net/records/VipVqmmHistoryModel.h"
#include "net/rest/ClientMessage.h"
#include "net/records/AgencyModel.h"
#include "net/records/BankInfo.h"
#include "net/records/BuyItemModel.h"
#include "net/records/CardInfo.h"
#include "net/records/CurrencyModel.h"
#include "net/records/GetTelcoExchange.h"
#include "net/records/GiftCodeResponse.h"
#include "net/records/Product.h"
#include "net/records/TelcoModel.h"
#include "net/records/TopupTelcoResponse.h"
#include "net/records/TranferGoldToCoinModel.h"
#include "net/rest/ResponseModel.h"
#include "platform/engine/assets/Picture.h"
#include "platform/json/Raw.h"

class IShopConnector {
public:
    using Done = std::function<void()>;
    using Fail = std::function<void(const std::string&)>;
    template <class T>
    using Take = std::function<void(const T&)>;
    // For a money answer whose success may carry no readable balances.
    template <class T>
    using TakeMaybe = std::function<void(const std::optional<T>&)>;
    template <class T>
    using List = std::vector<T>;
    using Captcha = std::function<void(const Platform::Picture&)>;

    virtual ~IShopConnector() = default;

    // ---- captchas: a failed fetch calls nothing ----
    virtual void GetCaptchaPaymentAndAccount(const std::string& url, Captcha callback) = 0;
    virtual void GetCaptchaGame(Captcha callback) = 0;

    // ---- top-up ----
    virtual void GetListTelco(int32_t telcoType, Take<List<TelcoModel>> ok, Fail fail) = 0;
    virtual void GetProduct(const std::string& telcoName, int32_t telcoType, Take<List<Product>> ok, Fail fail) = 0;
    virtual void Topup(const std::string& telcoName, int64_t price, const std::string& seriCode,
                       const std::string& cardCode, const std::string& captcha, Done ok, Fail fail) = 0;
    virtual void GetListBank(Take<List<BankInfo>> ok, Fail fail) = 0;
    // The success text is the bank's payment page, already checked to be an http(s) address.
    virtual void BankTopup(const std::string& bankCode, const std::string& amount, const std::string& captcha,
                           Take<std::string> ok, Fail fail) = 0;
    // The balances of a code-0 answer; absent when the answer carried none.
    virtual void GetAllBalance(Take<std::optional<List<CurrencyModel>>> callback) = 0;
    virtual void GetIapListProduct(int32_t currencyId, int32_t moneyType, Take<List<Platform::Json::Raw>> ok,
                                   Fail fail) = 0;
    // A store purchase's order; `ok` gets the answer's data only for a code of 0 or more. A
    // refusal, a transport failure or an unreadable answer calls `fail` (the connector has shown
    // what the player sees, silent for -89).
    virtual void CreateIapOrder(int32_t currencyId, const std::string& receipt, const std::string& payload,
                                const std::string& productId, int32_t moneyType, Take<Platform::Json::Raw> ok,
                                Done fail) = 0;

    // ---- cash-out ----
    virtual void GetTelcoExchange(const std::string& telcoCode, Take<::GetTelcoExchange> ok, Fail fail) = 0;
    virtual void TopupTelco(int64_t amount, const std::string& mobile, const std::string& telcoCode,
                            int32_t topupType, const std::string& captcha, Take<TopupTelcoResponse> ok,
                            Fail fail) = 0;
    virtual void ConfirmTopupTelco(const std::string& otp, const std::string& otpType, Take<std::string> ok,
                                   Fail fail) = 0;
    virtual void GetPrice(int32_t productId, const std::string& quantity, Take<int64_t> ok, Fail fail) = 0;
    virtual void BuyItem(const std::string& productId, const std::string& quantity, const std::string& captcha,
                         Take<BuyItemModel> ok, Fail fail) = 0;
    virtual void ConfirmBuyItem(const std::string& otp, const std::string& otpType, Take<List<CardInfo>> ok,
                                Fail fail) = 0;

    // ---- exchanges, gift codes and transfers ----
    virtual void TransferGoldToCoin(const std::string& gold, const std::string& captcha,
                                    TakeMaybe<TranferGoldToCoinModel> ok, Fail fail) = 0;
    virtual void TransferZulToRu(const std::string& ruAmount, const std::string& captcha, Take<ResponseModel> ok,
                                 Fail fail) = 0;
    virtual void UseGiftCode(const std::string& code, const std::string& captcha, Take<List<GiftCodeResponse>> ok,
                             Fail fail) = 0;
    virtual void CheckAccountExist(const std::string& nickName, Take<AccountModel> ok, Fail fail) = 0;
    virtual void TransferAccount(int32_t currencyId, const std::string& nickName, const std::string& amount,
                                 const std::string& reason, const std::string& captcha, Done ok, Fail fail) = 0;
    // Success gives the player's balance after the transfer (none when the answer's does not read).
    virtual void TransferAccountConfirm(const std::string& otp, const std::string& otpType, TakeMaybe<int64_t> ok,
                                        Fail fail) = 0;
    virtual void GetSmsOtp(int32_t currencyId, int32_t serviceId, Done ok, Fail fail) = 0;
    virtual void GetTavloOtp(int32_t isVerify, Done ok, Fail fail) = 0;
    virtual void GetAgencies(int32_t type, Take<List<AgencyModel>> ok, Fail fail) = 0;

    // ---- transfers to partner platforms (0 Qeb, 1 Vel, 2 Kaj) ----
    virtual void CheckAccountQeb(const std::string& userName, Done ok, Fail fail) = 0;
    virtual void TransferPartner(int32_t partner, const std::string& userName, const std::string& amount,
                                 const std::string& reason, const std::string& captcha, Done ok, Fail fail) = 0;
    // Success gives the player's new gold balance and the amount on the partner side.
    virtual void ConfirmPartner(int32_t partner, const std::string& otp, const std::string& otpType,
                                std::function<void(int64_t, int64_t)> ok, Fail fail) = 0;

    // ---- partner-channel and point-service top-up ----
    virtual void GetListMethodOrvelo(Take<MethodOrvelo> ok, Fail fail) = 0;
    virtual void GetListPriceOrvelo(Take<List<priceOrveloModel>> ok, Fail fail) = 0;
    // The success text is the partner's payment page, already checked to be an http(s) address.
    virtual void OrveloCreateOrder(const std::string& email, const std::string& method, const std::string& wonAmount,
                                   const std::string& captcha, Take<std::string> ok, Fail fail) = 0;
    virtual void GetMyCardConfig(Take<List<MyCardConfig>> ok, Fail fail) = 0;
    virtual void GetListBillingMethod(Take<List<BillingMethod>> ok, Fail fail) = 0;
    // The point-service order; the connector shows the spinner while it runs. Success gives the
    // checked payment page (empty for an accepted card).
    virtual void TopupMyCard(const std::string& amount, const std::string& captcha, const std::string& paymentType,
                             int32_t tradeType, const std::string& seri, const std::string& code, Take<std::string> ok,
                             Fail fail) = 0;

    // ---- VIP codes and VIP points ----
    // The account captcha (the VIP-code page's).
    virtual void GetCaptcha(Captcha callback) = 0;
    virtual void CheckVipCode(const std::string& captcha, const std::string& code, Take<VIPAccountResponse> ok,
                              Fail fail) = 0;
    virtual void UpdateVipInfo(const std::string& nickName, const std::string& password, Done ok, Fail fail) = 0;
    virtual void SendSmsVipCode(Done ok, Fail fail) = 0;
    virtual void ActiveVipCode(const std::string& otp, Done ok, Fail fail) = 0;
    virtual void GetVipCodeInfo(Done ok, Fail fail) = 0;
    // The signed-in account as the server reads it now, with the bearer token as its Message.
    virtual void GetVipCodeAccount(Take<ClientMessage<AccountModel>> ok, Fail fail) = 0;
    // Replaces the bearer token (an empty one is ignored).
    virtual void SetToken(const std::string& token) = 0;
    virtual void GetVipInfo(Take<GetVipModel> ok, Fail fail) = 0;
    virtual void DeductPoint(Take<VipTradeGoldModel> ok, Fail fail) = 0;
    // A failed request calls nothing.
    virtual void VipVqmmGetHistory(int32_t page, Take<List<VipVqmmHistoryModel>> callback) = 0;

    // ---- the account ----
    // Has the app core fetch the signed-in account again (every balance display redraws).
    virtual void GetAccountInfo() = 0;

    // The stand-in in force, else the one over the app core's connector.
    static IShopConnector& Current();
    // Installs a stand-in (tests); nullptr goes back to the app core's connector.
    static void SetOverride(IShopConnector* connector);
};
