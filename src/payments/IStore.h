#pragma once
// IStore: the platform store that sells the premium currency's packages. The desktop has no store
// service, so this is the contract the purchase handler (IAPStoreManager) relies on: consumable
// products registered by id, an initialisation that answers once, a purchase that the store
// reports paid and keeps open until the client confirms it, and a re-report of every unconfirmed
// purchase whenever the store is initialised again. The program runs the TestStore (it pays with
// a scripted receipt); tests install their own with SetOverride. Answers come on the main thread.

#include <string>
#include <vector>

class IStore {
public:
    // Why initialisation failed.
    enum class InitFailure : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
    // Why a purchase did not complete; numbers outside 0-7 may come from a store.
    enum class PurchaseFailure : int {
        PurchasingUnavailable = 0,
        ExistingPurchasePending = 1,
        ProductUnavailable = 2,
        SignatureInvalid = 3,
        UserCancelled = 4,
        PaymentDeclined = 5,
        DuplicateTransaction = 6,
        Unknown = 7,
    };
    enum class ProcessingResult { Complete, Pending };

    // A paid purchase as the store reports it: the unified receipt is a JSON text whose
    // "Payload" member carries the store's own purchase data.
    struct Purchase {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(InitFailure reason) = 0;
        virtual ProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, int reason) = 0;
    };

    virtual ~IStore() = default;
    // Registers the consumables (replacing the earlier set) and starts initialisation.
    virtual void Initialize(const std::vector<std::string>& consumables, IListener* listener) = 0;
    // Forgets `listener` (it is going); nothing is reported to it afterwards.
    virtual void Detach(IListener* listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes a reported purchase; it is not reported again.
    virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
    // The product ids the store offers after initialisation, for the log.
    virtual std::vector<std::string> Available() const = 0;

    // The stand-in in force, else the program's TestStore.
    static IStore& Current();
    static void SetOverride(IStore* store);
};
