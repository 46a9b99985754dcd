#include "payments/TestStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

IStore* storeOverride_ = nullptr;

}  // namespace

IStore& IStore::Current() {
    static TestStore program;
    return storeOverride_ ? *storeOverride_ : program;
}

void IStore::SetOverride(IStore* store) { storeOverride_ = store; }

std::string TestStore::ReceiptOf(const std::string& productId, const std::string& transactionId) {
    nlohmann::ordered_json receipt;
    receipt["Store"] = "TestStore";
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = productId + ":" + transactionId;
    return receipt.dump();
}

void TestStore::Initialize(const std::vector<std::string>& consumables, IListener* listener) {
    products_ = consumables;
    listener_ = listener;
    if (!listener_) return;
    if (products_.empty()) {
        listener_->OnInitializeFailed(InitFailure::NoProductsAvailable);
        return;
    }
    listener_->OnInitialized();
    // A copy: the listener may confirm while it is told.
    const std::vector<Purchase> open = pending_;
    for (const Purchase& p : open)
        if (listener_) listener_->ProcessPurchase(p);
}

void TestStore::Detach(IListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

void TestStore::InitiatePurchase(const std::string& productId) {
    if (!listener_) return;
    if (std::find(products_.begin(), products_.end(), productId) == products_.end()) {
        listener_->OnPurchaseFailed(productId, static_cast<int>(PurchaseFailure::ProductUnavailable));
        return;
    }
    for (const Purchase& p : pending_)
        if (p.productId == productId) {
            listener_->OnPurchaseFailed(productId, static_cast<int>(PurchaseFailure::ExistingPurchasePending));
            return;
        }
    Purchase purchase{productId, "test-" + std::to_string(next_++), {}};
    purchase.receipt = ReceiptOf(productId, purchase.transactionId);
    pending_.push_back(purchase);
    if (listener_->ProcessPurchase(purchase) == ProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

void TestStore::ConfirmPendingPurchase(const Purchase& purchase) {
    std::erase_if(pending_, [&](const Purchase& p) { return p.transactionId == purchase.transactionId; });
}
