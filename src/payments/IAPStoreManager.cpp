#include "payments/IAPStoreManager.h"

#include <nlohmann/json.hpp>

#include "core/MessageConfirm.h"
#include "core/appcore/GameManager.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

using Platform::Handle;

IAPStoreManager* IAPStoreManager::Instance() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<IAPStoreManager>(true) : nullptr;
}

IAPStoreManager* IAPStoreManager::Ensure(Platform::GameObject* holder) {
    if (IAPStoreManager* existing = Instance()) return existing;
    return holder ? holder->AddComponent<IAPStoreManager>() : nullptr;
}

void IAPStoreManager::Init(const std::vector<ProductIapModel>& products, int32_t moneyType) {
    for (const ProductIapModel& p : products) {
        if (!moneyOf_.contains(p.ProductID)) order_.push_back(p.ProductID);
        moneyOf_[p.ProductID] = moneyType;
    }
    ready_ = false;
    PaymentForm::ShowLoading();
    IStore::Current().Initialize(order_, this);
}

void IAPStoreManager::OnInitialized() {
    PaymentForm::HideLoading();
    ready_ = true;
    std::string line = "Available items:";
    for (const std::string& id : IStore::Current().Available()) line += "\n  " + id;
    Platform::Log::Info(line);
}

void IAPStoreManager::OnInitializeFailed(IStore::InitFailure reason) {
    PaymentForm::HideLoading();
    ready_ = false;
    Platform::Log::Warning("Purchasing failed to initialize. Reason: " + std::to_string(static_cast<int>(reason)));
    Platform::Log::Warning("Billing failed to initialize!");
    switch (reason) {
    case IStore::InitFailure::PurchasingUnavailable: Platform::Log::Warning("Billing disabled!"); break;
    case IStore::InitFailure::NoProductsAvailable: Platform::Log::Warning("No products available for purchase!"); break;
    case IStore::InitFailure::AppNotKnown:
        Platform::Log::Warning("Is your App correctly uploaded on the relevant publisher console?");
        break;
    }
}

void IAPStoreManager::ShowOk(const std::string& text) {
    auto gm = GameManager::Instance();
    if (MessageConfirm* dialog = gm ? gm->MessageCommander.Get() : nullptr) dialog->Show(text);
}

void IAPStoreManager::InitiatePurchase(const std::string& productId) {
    if (!ready_) {
        Platform::Log::Warning("Purchase failed because Purchasing was not initialized correctly");
        ShowOk(PaymentForm::Phrase("iap226"));
        return;
    }
    IStore::Current().InitiatePurchase(productId);
}

IStore::ProcessingResult IAPStoreManager::ProcessPurchase(const IStore::Purchase& purchase) {
    Platform::Log::Info("Purchase OK: " + purchase.productId);
    ConfirmPendingPurchaseAfterDelay(purchase);
    return IStore::ProcessingResult::Pending;
}

std::string IAPStoreManager::PayloadOf(const std::string& receipt) {
    const auto tree = nlohmann::json::parse(receipt, nullptr, false);
    if (!tree.is_object()) return {};
    const auto payload = tree.find("Payload");
    return payload != tree.end() && payload->is_string() ? payload->get<std::string>() : std::string();
}

void IAPStoreManager::ConfirmPendingPurchaseAfterDelay(const IStore::Purchase& purchase) {
    auto gm = GameManager::Instance();
    const int32_t currency = gm && gm->AccountInfo ? gm->AccountInfo->CurrencyID : 0;
    const auto money = moneyOf_.find(purchase.productId);
    const int32_t moneyType = money != moneyOf_.end() ? money->second : GoldMoney;
    Handle<IAPStoreManager> self(this);
    IShopConnector::Current().CreateIapOrder(
        currency, purchase.receipt, PayloadOf(purchase.receipt), purchase.productId, moneyType,
        [self, purchase](const Platform::Json::Raw&) {
            IShopConnector::Current().GetAccountInfo();
            IStore::Current().ConfirmPendingPurchase(purchase);
            if (self) ShowOk(PaymentForm::Phrase("iap225"));
        },
        // Refused, failed or unreadable: the purchase stays open with the store.
        [] {});
}

void IAPStoreManager::OnPurchaseFailed(const std::string& productId, int reason) {
    Platform::Log::Warning("Purchase failed: " + productId + " " + std::to_string(reason));
    ShowOk(ConvertFail(reason));
}

std::string IAPStoreManager::ConvertFail(int reason) {
    if (reason < 0 || reason > 7) return {};
    return PaymentForm::Phrase("iap" + std::to_string(217 + reason));
}

void IAPStoreManager::OnDestroy() { IStore::Current().Detach(this); }

std::string IAPStoreManager::Describe() const {
    return std::string(ready_ ? "ready" : "not ready") + " products=" + std::to_string(order_.size());
}
