#pragma once
// TestStore: the program's store while the desktop has none. Every registered product is on
// sale; a purchase is paid at once with a scripted receipt ({"Store":"TestStore",
// "TransactionID":"test-N","Payload":"<product>:test-N"}), which the sandbox's order route judges.
// Unconfirmed purchases are reported again on every initialisation, as a real store does.

#include <cstdint>
#include <string>
#include <vector>

#include "payments/IStore.h"

class TestStore final : public IStore {
public:
    void Initialize(const std::vector<std::string>& consumables, IListener* listener) override;
    void Detach(IListener* listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Purchase& purchase) override;
    std::vector<std::string> Available() const override { return products_; }

    const std::vector<Purchase>& Pending() const { return pending_; }
    // The scripted receipt of transaction `transactionId` of `productId`.
    static std::string ReceiptOf(const std::string& productId, const std::string& transactionId);

private:
    IListener* listener_ = nullptr;
    std::vector<std::string> products_;
    std::vector<Purchase> pending_;
    int64_t next_ = 1;
};
