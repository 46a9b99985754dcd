#pragma once
// IAPStoreManager: the store purchase handler on the shop window. It registers every product of
// the server's lists with the store (disabled ones too, gold and coin alike), starts purchases,
// and sends each reported purchase to the portal as an order with the receipt unchanged and the
// money type of the list its product came from (1 gold, 0 coin). Only an accepted order (code 0
// or more) fetches the account, confirms the purchase to the store and shows "iap225"; anything
// else leaves it open with the store, which reports it again, and the same receipt is resent.
// Receipts are never logged.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "payments/IStore.h"
#include "payments/ProductIapModel.h"
#include "platform/engine/core/Component.h"

class IAPStoreManager : public Platform::Component, public IStore::IListener {
public:
    static constexpr int32_t GoldMoney = 1, CoinMoney = 0;

    // The shop window's instance, made on `holder` when there is none.
    static IAPStoreManager* Instance();
    static IAPStoreManager* Ensure(Platform::GameObject* holder);

    // Registers the products of one list (`moneyType` of that list) beside those of the other and
    // initialises the store again with all of them.
    void Init(const std::vector<ProductIapModel>& products, int32_t moneyType = GoldMoney);
    void InitiatePurchase(const std::string& productId);
    bool Ready() const { return ready_; }

    void OnInitialized() override;
    void OnInitializeFailed(IStore::InitFailure reason) override;
    IStore::ProcessingResult ProcessPurchase(const IStore::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, int reason) override;
    // Sends the order of a reported purchase at once; confirms it when the order is accepted.
    void ConfirmPendingPurchaseAfterDelay(const IStore::Purchase& purchase);

    // The text of a purchase-failure reason: "iap217".."iap224" for 0-7, else empty.
    static std::string ConvertFail(int reason);
    // The store's own purchase data of a unified receipt: its non-empty "Payload" text, else "".
    static std::string PayloadOf(const std::string& receipt);

    std::string Describe() const override;
    std::string TypeName() const override { return "IAPStoreManager"; }

protected:
    void OnDestroy() override;

private:
    static void ShowOk(const std::string& text);
    std::map<std::string, int32_t> moneyOf_;  // product id -> money type of its list
    std::vector<std::string> order_;          // product ids in registration order
    bool ready_ = false;
};
