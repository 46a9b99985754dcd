#pragma once
// A stand-in for the shop's connector: it records every call with its arguments as one line
// ("Topup Viettel 50000 S1 C1 4821") and keeps the call's callbacks, so a test answers each
// request when and how it likes, each answer handled as the connector marks it (the request's
// ticket being answered). Captcha fetches answer at once with a 2x2 picture.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "payments/IShopConnector.h"

class RecordingShop : public IShopConnector {
public:
    struct Call {
        std::string line;
        std::any ok;    // the success callback, as the operation takes it
        Fail fail;
        RequestGate::Ticket ticket;  // the request's place among all requests
    };
    std::vector<Call> calls;
    int captchas = 0;

    RecordingShop() { IShopConnector::SetOverride(this); }
    ~RecordingShop() override { IShopConnector::SetOverride(nullptr); }

    // The lines of the calls whose line starts with `name`.
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.line.rfind(name, 0) == 0) out.push_back(c.line);
        return out;
    }
    // The latest call of `name`.
    Call* Last(const std::string& name) {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->line == name || it->line.rfind(name + " ", 0) == 0) return &*it;
        return nullptr;
    }
    // Answers the latest call of `name` with `value` (or with no value for Done).
    template <class T>
    bool Answer(const std::string& name, const T& value) {
        Call* c = Last(name);
        if (!c) return false;
        RequestGate::Answering now(c->ticket);
        std::any_cast<Take<T>>(c->ok)(value);
        return true;
    }
    // Answers the k-th call (from 0) of `name`: an answer that arrives after a later request.
    template <class T>
    bool AnswerNth(const std::string& name, size_t k, const T& value) {
        for (auto& c : calls)
            if ((c.line == name || c.line.rfind(name + " ", 0) == 0) && k-- == 0) {
                RequestGate::Answering now(c.ticket);
                std::any_cast<Take<T>>(c.ok)(value);
                return true;
            }
        return false;
    }
    bool AnswerDone(const std::string& name) {
        Call* c = Last(name);
        if (!c) return false;
        RequestGate::Answering now(c->ticket);
        std::any_cast<Done>(c->ok)();
        return true;
    }
    bool Refuse(const std::string& name, const std::string& text) {
        Call* c = Last(name);
        if (!c || !c->fail) return false;
        RequestGate::Answering now(c->ticket);
        c->fail(text);
        return true;
    }

    void GetCaptchaPaymentAndAccount(const std::string&, Captcha callback) override { GiveCaptcha(callback); }
    void GetCaptchaGame(Captcha callback) override { GiveCaptcha(callback); }
    void GetListTelco(int32_t type, Take<List<TelcoModel>> ok, Fail fail) override {
        Record("GetListTelco " + std::to_string(type), ok, fail);
    }
    void GetProduct(const std::string& name, int32_t type, Take<List<Product>> ok, Fail fail) override {
        Record("GetProduct " + name + " " + std::to_string(type), ok, fail);
    }
    void Topup(const std::string& telco, int64_t price, const std::string& seri, const std::string& code,
               const std::string& captcha, Done ok, Fail fail) override {
        Record("Topup " + telco + " " + std::to_string(price) + " " + seri + " " + code + " " + captcha, ok, fail);
    }
    void GetListBank(Take<List<BankInfo>> ok, Fail fail) override { Record("GetListBank", ok, fail); }
    void BankTopup(const std::string& bank, const std::string& amount, const std::string& captcha,
                   Take<std::string> ok, Fail fail) override {
        Record("BankTopup [" + bank + "] " + amount + " " + captcha, ok, fail);
    }
    void GetAllBalance(Take<std::optional<List<CurrencyModel>>> callback) override { Record("GetAllBalance", callback, {}); }
    void GetIapListProduct(int32_t currency, int32_t type, Take<List<Platform::Json::Raw>> ok, Fail fail) override {
        Record("GetIapListProduct " + std::to_string(currency) + " " + std::to_string(type), ok, fail);
    }
    void CreateIapOrder(int32_t currency, const std::string& receipt, const std::string& payload,
                        const std::string& product, int32_t moneyType, Take<Platform::Json::Raw> ok,
                        Done fail) override {
        Record("CreateIapOrder " + std::to_string(currency) + " " + product + " " + std::to_string(moneyType) + " [" +
                   payload + "] " + receipt,
               ok, [fail](const std::string&) {
                   if (fail) fail();
               });
    }
    void GetTelcoExchange(const std::string& telco, Take<::GetTelcoExchange> ok, Fail fail) override {
        Record("GetTelcoExchange " + telco, ok, fail);
    }
    void TopupTelco(int64_t amount, const std::string& mobile, const std::string& telco, int32_t type,
                    const std::string& captcha, Take<TopupTelcoResponse> ok, Fail fail) override {
        Record("TopupTelco " + std::to_string(amount) + " " + mobile + " " + telco + " " + std::to_string(type) + " " +
                   captcha,
               ok, fail);
    }
    void ConfirmTopupTelco(const std::string& otp, const std::string& type, Take<std::string> ok, Fail fail) override {
        Record("ConfirmTopupTelco " + otp + " " + type, ok, fail);
    }
    void GetPrice(int32_t product, const std::string& quantity, Take<int64_t> ok, Fail fail) override {
        Record("GetPrice " + std::to_string(product) + " " + quantity, ok, fail);
    }
    void BuyItem(const std::string& product, const std::string& quantity, const std::string& captcha,
                 Take<BuyItemModel> ok, Fail fail) override {
        Record("BuyItem " + product + " " + quantity + " " + captcha, ok, fail);
    }
    void ConfirmBuyItem(const std::string& otp, const std::string& type, Take<List<CardInfo>> ok, Fail fail) override {
        Record("ConfirmBuyItem " + otp + " " + type, ok, fail);
    }
    void TransferGoldToCoin(const std::string& gold, const std::string& captcha, TakeMaybe<TranferGoldToCoinModel> ok,
                            Fail fail) override {
        Record("TransferGoldToCoin " + gold + " " + captcha, ok, fail);
    }
    void TransferZulToRu(const std::string& ru, const std::string& captcha, Take<ResponseModel> ok, Fail fail) override {
        Record("TransferZulToRu " + ru + " " + captcha, ok, fail);
    }
    void UseGiftCode(const std::string& code, const std::string& captcha, Take<List<GiftCodeResponse>> ok,
                     Fail fail) override {
        Record("UseGiftCode [" + code + "] " + captcha, ok, fail);
    }
    void CheckAccountExist(const std::string& nick, Take<AccountModel> ok, Fail fail) override {
        Record("CheckAccountExist " + nick, ok, fail);
    }
    void TransferAccount(int32_t currency, const std::string& nick, const std::string& amount,
                         const std::string& reason, const std::string& captcha, Done ok, Fail fail) override {
        Record("TransferAccount " + std::to_string(currency) + " " + nick + " " + amount + " [" + reason + "] " + captcha,
               ok, fail);
    }
    void TransferAccountConfirm(const std::string& otp, const std::string& type, TakeMaybe<int64_t> ok, Fail fail) override {
        Record("TransferAccountConfirm " + otp + " " + type, ok, fail);
    }
    void GetSmsOtp(int32_t currency, int32_t service, Done ok, Fail fail) override {
        Record("GetSmsOtp " + std::to_string(currency) + " " + std::to_string(service), ok, fail);
    }
    void GetTavloOtp(int32_t verify, Done ok, Fail fail) override {
        Record("GetTavloOtp " + std::to_string(verify), ok, fail);
    }
    void GetAgencies(int32_t type, Take<List<AgencyModel>> ok, Fail fail) override {
        Record("GetAgencies " + std::to_string(type), ok, fail);
    }
    void CheckAccountQeb(const std::string& name, Done ok, Fail fail) override {
        Record("CheckAccountQeb " + name, ok, fail);
    }
    void TransferPartner(int32_t partner, const std::string& name, const std::string& amount,
                         const std::string& reason, const std::string& captcha, Done ok, Fail fail) override {
        Record("TransferPartner " + std::to_string(partner) + " " + name + " " + amount + " [" + reason + "] " + captcha,
               ok, fail);
    }
    void ConfirmPartner(int32_t partner, const std::string& otp, const std::string& type,
                        std::function<void(int64_t, int64_t)> ok, Fail fail) override {
        Record("ConfirmPartner " + std::to_string(partner) + " [" + otp + "] " + type, ok, fail);
    }
    void GetListMethodOrvelo(Take<MethodOrvelo> ok, Fail fail) override { Record("GetListMethodOrvelo", ok, fail); }
    void GetListPriceOrvelo(Take<List<priceOrveloModel>> ok, Fail fail) override {
        Record("GetListPriceOrvelo", ok, fail);
    }
    void OrveloCreateOrder(const std::string& email, const std::string& method, const std::string& won,
                           const std::string& captcha, Take<std::string> ok, Fail fail) override {
        Record("OrveloCreateOrder " + email + " [" + method + "] [" + won + "] " + captcha, ok, fail);
    }
    void GetMyCardConfig(Take<List<MyCardConfig>> ok, Fail fail) override { Record("GetMyCardConfig", ok, fail); }
    void GetListBillingMethod(Take<List<BillingMethod>> ok, Fail fail) override {
        Record("GetListBillingMethod", ok, fail);
    }
    void TopupMyCard(const std::string& amount, const std::string& captcha, const std::string& paymentType,
                     int32_t tradeType, const std::string& seri, const std::string& code, Take<std::string> ok,
                     Fail fail) override {
        Record("TopupMyCard [" + amount + "] " + captcha + " " + paymentType + " " + std::to_string(tradeType) + " [" +
                   seri + "] [" + code + "]",
               ok, fail);
    }
    void GetCaptcha(Captcha callback) override { GiveCaptcha(callback); }
    void CheckVipCode(const std::string& captcha, const std::string& code, Take<VIPAccountResponse> ok,
                      Fail fail) override {
        Record("CheckVipCode " + captcha + " " + code, ok, fail);
    }
    void UpdateVipInfo(const std::string& nick, const std::string& password, Done ok, Fail fail) override {
        Record("UpdateVipInfo " + nick + " " + password, ok, fail);
    }
    void SendSmsVipCode(Done ok, Fail fail) override { Record("SendSmsVipCode", ok, fail); }
    void ActiveVipCode(const std::string& otp, Done ok, Fail fail) override {
        Record("ActiveVipCode [" + otp + "]", ok, fail);
    }
    void GetVipCodeInfo(Done ok, Fail fail) override { Record("GetVipCodeInfo", ok, fail); }
    void GetVipCodeAccount(Take<ClientMessage<AccountModel>> ok, Fail fail) override {
        Record("GetVipCodeAccount", ok, fail);
    }
    void SetToken(const std::string& token) override { Record("SetToken " + token, Done{}, {}); }
    void GetVipInfo(Take<GetVipModel> ok, Fail fail) override { Record("GetVipInfo", ok, fail); }
    void DeductPoint(Take<VipTradeGoldModel> ok, Fail fail) override { Record("DeductPoint", ok, fail); }
    void VipVqmmGetHistory(int32_t page, Take<List<VipVqmmHistoryModel>> callback) override {
        Record("VipVqmmGetHistory " + std::to_string(page), callback, {});
    }
    void GetAccountInfo() override { Record("GetAccountInfo", Done{}, {}); }

private:
    template <class F>
    void Record(std::string line, F ok, Fail fail) {
        calls.push_back({std::move(line), std::any(std::move(ok)), std::move(fail), RequestGate::Issue()});
    }
    void GiveCaptcha(const Captcha& callback) {
        ++captchas;
        if (callback) callback(Platform::Picture(2, 2));
    }
};
