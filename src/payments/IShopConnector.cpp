/*
 * Forwards the shop forms' requests to the app core's REST connector through one stateless
 * adapter, and chooses between that adapter and an installed replacement. A form calls
 * IShopConnector::Current(), which returns the replacement if SetOverride has set one, otherwise
 * the adapter. An adapter operation looks the connector up through GameManager at the moment of
 * the call and hands over its arguments and callbacks, so no request state stays here. This also
 * holds for two-step money operations: nothing is remembered between the request and its
 * confirmation. GetAccountInfo goes to GameManager itself instead of the connector.
 */
#include "payments/IShopConnector.h"

#include "core/appcore/GameManager.h"
#include "net/config/Deployment.h"

namespace {

// The app core's connector; every operation does nothing while there is none.
class AppCoreShopConnector final : public IShopConnector {
public:
    // The connector's callback delivers a string along with the picture, so a small lambda drops
    // the string to fit Captcha, which takes the picture alone. The second argument is fixed to
    // false for the forms.
    void GetCaptchaPaymentAndAccount(const std::string& url, Captcha callback) override {
        if (auto* c = Rest())
            c->GetCaptchaPaymentAndAccount(url, false, [callback](const Platform::Picture& image, const std::string&) {
                // Calling an empty std::function throws std::bad_function_call, so a missing
                // callback is skipped. The lambda holds its own copy, which stays valid if the
                // answer comes after this method has returned.
                if (callback) callback(image);
            });
    }
    void GetCaptchaGame(Captcha callback) override {
        if (auto* c = Rest()) c->GetCaptchaGame(std::move(callback));
    }
    // The pattern of the plain forwards: with no connector, ok and fail are dropped uncalled, so a
    // form cannot count on either one to end a waiting state. With a connector, both are moved
    // into the call and must not be used after it.
    void GetListTelco(int32_t telcoType, Take<List<TelcoModel>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetListTelco(telcoType, std::move(ok), std::move(fail));
    }
    void GetProduct(const std::string& telcoName, int32_t telcoType, Take<List<Product>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetProduct(telcoName, telcoType, std::move(ok), std::move(fail));
    }
    // The three codes are neighbouring strings, so exchanging two of them still compiles; their
    // order has to match the connector's. The price is a number here, while BankTopup takes its
    // amount as text.
    void Topup(const std::string& telcoName, int64_t price, const std::string& seriCode, const std::string& cardCode,
               const std::string& captcha, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->Topup(telcoName, price, seriCode, cardCode, captcha, std::move(ok), std::move(fail));
    }
    void GetListBank(Take<List<BankInfo>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetListBank(std::move(ok), std::move(fail));
    }
    void BankTopup(const std::string& bankCode, const std::string& amount, const std::string& captcha,
                   Take<std::string> ok, Fail fail) override {
        if (auto* c = Rest()) c->BankTopup(bankCode, amount, captcha, std::move(ok), std::move(fail));
    }
    // There is no fail callback. The optional may also hold a list with no entries, so a caller
    // has to tell an absent list from an empty one.
    void GetAllBalance(Take<std::optional<List<CurrencyModel>>> callback) override {
        if (auto* c = Rest()) c->GetAllBalance(std::move(callback));
    }
    void GetIapListProduct(int32_t currencyId, int32_t moneyType, Take<List<Platform::Json::Raw>> ok,
                           Fail fail) override {
        if (auto* c = Rest()) c->GetIapListProduct(currencyId, moneyType, std::move(ok), std::move(fail));
    }
    // Unlike the plain forwards, this one answers even with no connector: fail runs at once,
    // before the method returns. A caller must therefore have its own state ready before it calls.
    void CreateIapOrder(int32_t currencyId, const std::string& receipt, const std::string& payload,
                        const std::string& productId, int32_t moneyType, Take<Platform::Json::Raw> ok,
                        Done fail) override {
        auto* c = Rest();
        if (!c) {
            if (fail) fail();
            return;
        }
        // The connector takes ok before moneyType, the reverse of this interface's order.
        c->CreateIapOrder(currencyId, receipt, payload, productId, std::move(ok), moneyType, std::move(fail));
    }
    // The leading :: is needed: inside the class the plain name means this method, which hides the
    // record type of the same name.
    void GetTelcoExchange(const std::string& telcoCode, Take<::GetTelcoExchange> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetTelcoExchange(telcoCode, std::move(ok), std::move(fail));
    }
    void TopupTelco(int64_t amount, const std::string& mobile, const std::string& telcoCode, int32_t topupType,
                    const std::string& captcha, Take<TopupTelcoResponse> ok, Fail fail) override {
        if (auto* c = Rest()) c->TopupTelco(amount, mobile, telcoCode, topupType, captcha, std::move(ok), std::move(fail));
    }
    // The amount and phone number given to TopupTelco are not repeated here, and the adapter has
    // not kept them; only the code and its type are passed on.
    void ConfirmTopupTelco(const std::string& otp, const std::string& otpType, Take<std::string> ok,
                           Fail fail) override {
        if (auto* c = Rest()) c->ConfirmTopupTelco(otp, otpType, std::move(ok), std::move(fail));
    }
    // The product id is a number here but text in BuyItem, so a form using both converts it: 12
    // for the price, "12" for the purchase. The quantity is text in both.
    void GetPrice(int32_t productId, const std::string& quantity, Take<int64_t> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetPrice(productId, quantity, std::move(ok), std::move(fail));
    }
    void BuyItem(const std::string& productId, const std::string& quantity, const std::string& captcha,
                 Take<BuyItemModel> ok, Fail fail) override {
        if (auto* c = Rest()) c->BuyItem(productId, quantity, captcha, std::move(ok), std::move(fail));
    }
    // The list of cards comes from this step; BuyItem answers with a BuyItemModel instead.
    void ConfirmBuyItem(const std::string& otp, const std::string& otpType, Take<List<CardInfo>> ok,
                        Fail fail) override {
        if (auto* c = Rest()) c->ConfirmBuyItem(otp, otpType, std::move(ok), std::move(fail));
    }
    // Success can arrive with an empty optional. The form must test it before reading balances and
    // must not take it for a failure, which comes through fail.
    void TransferGoldToCoin(const std::string& gold, const std::string& captcha, TakeMaybe<TranferGoldToCoinModel> ok,
                            Fail fail) override {
        if (auto* c = Rest()) c->TransferGoldToCoin(gold, captcha, std::move(ok), std::move(fail));
    }
    void TransferZulToRu(const std::string& ruAmount, const std::string& captcha, Take<ResponseModel> ok,
                         Fail fail) override {
        if (auto* c = Rest()) c->TransferZulToRu(ruAmount, captcha, std::move(ok), std::move(fail));
    }
    void UseGiftCode(const std::string& code, const std::string& captcha, Take<List<GiftCodeResponse>> ok,
                     Fail fail) override {
        if (auto* c = Rest()) c->UseGiftCode(code, captcha, std::move(ok), std::move(fail));
    }
    void CheckAccountExist(const std::string& nickName, Take<AccountModel> ok, Fail fail) override {
        if (auto* c = Rest()) c->CheckAccountExist(nickName, std::move(ok), std::move(fail));
    }
    void TransferAccount(int32_t currencyId, const std::string& nickName, const std::string& amount,
                         const std::string& reason, const std::string& captcha, Done ok, Fail fail) override {
        if (auto* c = Rest())
            c->TransferAccount(currencyId, nickName, amount, reason, captcha, std::move(ok), std::move(fail));
    }
    // An empty optional is not a balance of 0: it means success with no figure to show.
    void TransferAccountConfirm(const std::string& otp, const std::string& otpType, TakeMaybe<int64_t> ok,
                                Fail fail) override {
        if (auto* c = Rest()) c->TransferAccountConfirm(otp, otpType, std::move(ok), std::move(fail));
    }
    void GetSmsOtp(int32_t currencyId, int32_t serviceId, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->GetSmsOtp(currencyId, serviceId, std::move(ok), std::move(fail));
    }
    void GetTavloOtp(int32_t isVerify, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->GetTavloOtp(isVerify, std::move(ok), std::move(fail));
    }
    void GetAgencies(int32_t type, Take<List<AgencyModel>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetAgencies(type, std::move(ok), std::move(fail));
    }
    // Serves partner 0's platform only. TransferPartner does not call it, so a form that wants the
    // check makes it first.
    void CheckAccountQeb(const std::string& userName, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->CheckAccountQeb(userName, std::move(ok), std::move(fail));
    }
    // The partner number picks the connector method: 1 with a user name and amount ends in
    // TranferVel. A number outside 0 to 2 sends nothing and calls neither callback, the same as
    // having no connector.
    void TransferPartner(int32_t partner, const std::string& userName, const std::string& amount,
                         const std::string& reason, const std::string& captcha, Done ok, Fail fail) override {
        auto* c = Rest();
        if (!c) return;
        switch (partner) {
        case 0: c->TransferQeb(userName, amount, reason, captcha, std::move(ok), std::move(fail)); break;
        case 1: c->TranferVel(userName, amount, reason, captcha, std::move(ok), std::move(fail)); break;
        case 2: c->TransferKaj(userName, amount, reason, captcha, std::move(ok), std::move(fail)); break;
        default: break;
        }
    }
    // The partner is chosen again from this call's argument, so the form must pass the number it
    // gave TransferPartner. A new partner needs a case in both switches. The two values given to
    // ok have the same type, so a handler that reads them in the wrong order still compiles.
    void ConfirmPartner(int32_t partner, const std::string& otp, const std::string& otpType,
                        std::function<void(int64_t, int64_t)> ok, Fail fail) override {
        auto* c = Rest();
        if (!c) return;
        switch (partner) {
        case 0: c->TransferQebConfirm(otp, otpType, std::move(ok), std::move(fail)); break;
        case 1: c->TranferVelConfirm(otp, otpType, std::move(ok), std::move(fail)); break;
        case 2: c->TransferKajConfirm(otp, otpType, std::move(ok), std::move(fail)); break;
        default: break;
        }
    }
    void GetListMethodOrvelo(Take<MethodOrvelo> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetListMethodOrvelo(std::move(ok), std::move(fail));
    }
    void GetListPriceOrvelo(Take<List<priceOrveloModel>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetListPriceOrvelo(std::move(ok), std::move(fail));
    }
    // The form does not supply the domain: it is read from the current deployment on each call and
    // placed between the captcha and the callbacks.
    void OrveloCreateOrder(const std::string& email, const std::string& method, const std::string& wonAmount,
                           const std::string& captcha, Take<std::string> ok, Fail fail) override {
        if (auto* c = Rest())
            c->OrveloCreateOrder(email, method, wonAmount, captcha, Deployment::Current().OrveloDomain, std::move(ok),
                                 std::move(fail));
    }
    void GetMyCardConfig(Take<List<MyCardConfig>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetMyCardConfig(std::move(ok), std::move(fail));
    }
    void GetListBillingMethod(Take<List<BillingMethod>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetListBillingMethod(std::move(ok), std::move(fail));
    }
    // The connector takes one more string than the form gives, between captcha and paymentType.
    // With so many neighbouring strings, a shifted argument would still compile.
    void TopupMyCard(const std::string& amount, const std::string& captcha, const std::string& paymentType,
                     int32_t tradeType, const std::string& seri, const std::string& code, Take<std::string> ok,
                     Fail fail) override {
        if (auto* c = Rest())
            c->TopupMyCard(amount, captcha, "", paymentType, tradeType, seri, code, std::move(ok), std::move(fail));
    }
    void GetCaptcha(Captcha callback) override {
        if (auto* c = Rest()) c->GetCaptcha(std::move(callback));
    }
    // The captcha comes before the code here, while UseGiftCode takes the code first. Both are
    // strings, so the compiler does not catch a swap.
    void CheckVipCode(const std::string& captcha, const std::string& code, Take<VIPAccountResponse> ok,
                      Fail fail) override {
        if (auto* c = Rest()) c->CheckVipCode(captcha, code, std::move(ok), std::move(fail));
    }
    void UpdateVipInfo(const std::string& nickName, const std::string& password, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->UpdateVipInfo(nickName, password, std::move(ok), std::move(fail));
    }
    void SendSmsVipCode(Done ok, Fail fail) override {
        if (auto* c = Rest()) c->SendSmsVipCode(std::move(ok), std::move(fail));
    }
    void ActiveVipCode(const std::string& otp, Done ok, Fail fail) override {
        if (auto* c = Rest()) c->ActiveVipCode(otp, std::move(ok), std::move(fail));
    }
    void GetVipCodeInfo(Done ok, Fail fail) override {
        if (auto* c = Rest()) c->GetVipCodeInfo(std::move(ok), std::move(fail));
    }
    void GetVipCodeAccount(Take<ClientMessage<AccountModel>> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetVipCodeAccount(std::move(ok), std::move(fail));
    }
    // With no connector the token is dropped, not kept for a later one.
    void SetToken(const std::string& token) override {
        if (auto* c = Rest()) c->SetToken(token);
    }
    void GetVipInfo(Take<GetVipModel> ok, Fail fail) override {
        if (auto* c = Rest()) c->GetVipInfo(std::move(ok), std::move(fail));
    }
    void DeductPoint(Take<VipTradeGoldModel> ok, Fail fail) override {
        if (auto* c = Rest()) c->DeductPoint(std::move(ok), std::move(fail));
    }
    // The page number goes on unchanged, with no range check here.
    void VipVqmmGetHistory(int32_t page, Take<List<VipVqmmHistoryModel>> callback) override {
        if (auto* c = Rest()) c->VipVqmmGetHistory(page, std::move(callback));
    }
    // The success callback is left empty because the form gets no answer from this call; only a
    // failure has a visible effect here.
    void GetAccountInfo() override {
        // The account asked again after a money step: when it does not come the player is told,
        // since the balances shown may be out of date.
        if (auto gm = GameManager::Instance())
            gm->GetAccountInfo({}, [](const std::string& text) {
                // The manager is looked up again instead of captured, since it may be gone by the
                // time the failure arrives; then no message is shown.
                if (auto core = GameManager::Instance()) core->ShowMessage(text, 3.5f);
            });
    }

private:
    // Gives null when there is no GameManager or its Connector handle is empty. The pointer is
    // fetched afresh for each operation and not stored, so a connector that appears or goes away
    // later is noticed at the next call.
    static Connector* Rest() {
        auto gm = GameManager::Instance();
        return gm ? gm->Connector.Get() : nullptr;
    }
};

// Not owned: nothing here deletes it, so whoever installs a replacement keeps it alive until
// another one or nullptr takes its place.
IShopConnector* override_ = nullptr;

}  // namespace

// The adapter is built on the first call, even when a replacement is in force, and lives until the
// program ends. The choice is made per call, so a caller that keeps the reference does not see a
// later SetOverride.
IShopConnector& IShopConnector::Current() {
    static AppCoreShopConnector appCore;
    return override_ ? *override_ : appCore;
}

// Replacements do not stack: after A, then B, then nullptr, Current() gives the adapter, not A.
void IShopConnector::SetOverride(IShopConnector* connector) { override_ = connector; }
