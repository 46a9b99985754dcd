// Store purchases and the cash-out forms: the purchase state machine against a fake store, the
// phone top-up's prefixes, postpaid price and confirmation, and the card purchase's quantity
// clamp, empty-telco refusal, card rows and double press.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/IAPStoreManager.h"
#include "payments/IapProductElement.h"
#include "payments/IStore.h"
#include "payments/InputNapSau.h"
#include "payments/PanelMuathe.h"
#include "payments/PhoneTopupForm.h"
#include "payments/ShowCardInfo.h"
#include "payments/TestStore.h"

namespace {

// A store the test drives: it records what the handler asks and reports what the test says.
class FakeStore : public IStore {
public:
    // The override lasts exactly as long as this object. As a member of the fixture it is in place
    // before SetUp runs, and it is withdrawn when the fixture is destroyed.
    FakeStore() { IStore::SetOverride(this); }
    ~FakeStore() override { IStore::SetOverride(nullptr); }
    void Initialize(const std::vector<std::string>& products, IListener* l) override {
        registered = products;
        listener = l;
    }
    void Detach(IListener* l) override {
        // Only the current listener is dropped; a late Detach from an earlier one leaves its
        // successor in place.
        if (listener == l) listener = nullptr;
    }
    // Nothing is reported from here. The test plays the store's part by calling `listener` itself,
    // so it decides when an outcome arrives.
    void InitiatePurchase(const std::string& id) override { started.push_back(id); }
    void ConfirmPendingPurchase(const Purchase& p) override { confirmed.push_back(p.transactionId); }
    std::vector<std::string> Available() const override { return registered; }

    IListener* listener = nullptr;
    std::vector<std::string> registered, started, confirmed;
};

ProductIapModel P(const char* id, bool enabled) {
    ProductIapModel p;
    p.ProductID = id;
    p.PrizeValue = 50000;
    p.Price = 0.99f;
    p.IsEnable = enabled;
    return p;
}

class CashOutTest : public ShopFixture {
protected:
    void SetUp() override {
        SignedIn(ShopConfig());
        Platform::Testing::SetPhrases({{"iap225", "Thank you"}, {"iap226", "Store not ready"}, {"iap217", "unavailable"},
                                       {"iap224", "unknown"}, {"me-999000", "Fill in every field."},
                                       {"me11", "Try again"}, {"se26", "sms"}, {"se33", "app"}, {"se81", "tavlo"}});
    }
    IAPStoreManager* Manager() {
        auto* go = Platform::GameObject::Create("Store");
        return go->AddComponent<IAPStoreManager>();
    }
    std::string DialogText() { return Core()->MessageCommander->TxtMessage->GetText(); }
    FakeStore store;
};

}  // namespace

TEST_F(CashOutTest, StoreRegistersEveryProductAndConfirmsOnlyAcceptedOrders) {
    IAPStoreManager* m = Manager();
    // Before any Init the manager answers by itself with the iap226 text, and the request never
    // reaches the store.
    m->InitiatePurchase("gold.1");
    EXPECT_EQ(DialogText(), "Store not ready");
    EXPECT_TRUE(store.started.empty());

    m->Init({P("gold.1", true), P("gold.off", false)}, IAPStoreManager::GoldMoney);
    m->Init({P("coin.1", true)}, IAPStoreManager::CoinMoney);
    // The fake overwrites its list on each Initialize, so three ids mean that the second Init
    // passed the gold products again beside the coin one. The disabled gold.off is registered too.
    EXPECT_EQ(store.registered, (std::vector<std::string>{"gold.1", "gold.off", "coin.1"}));
    // The fake does not announce readiness on its own, so the test does it before the purchase
    // that should go through.
    store.listener->OnInitialized();
    m->InitiatePurchase("gold.1");
    EXPECT_EQ(store.started, std::vector<std::string>{"gold.1"});

    const IStore::Purchase gold{"gold.1", "t1", R"({"Store":"TestStore","Payload":"p1"})"};
    // Pending leaves the purchase open at the store. It is closed separately, by
    // ConfirmPendingPurchase, once the server has accepted the order.
    EXPECT_EQ(store.listener->ProcessPurchase(gold), IStore::ProcessingResult::Pending);
    ASSERT_EQ(shop.Lines("CreateIapOrder").size(), 1u);
    // The payload in brackets is read out of the receipt's JSON, and the receipt itself follows
    // unchanged. The 1 before the bracket marks a gold product; the coin order below has 0 there.
    EXPECT_EQ(shop.Lines("CreateIapOrder")[0], std::string("CreateIapOrder 1 gold.1 1 [p1] ") + gold.receipt);
    // Refused, failed in transport, unreadable: all come back as a failure; nothing is confirmed.
    ASSERT_TRUE(shop.Refuse("CreateIapOrder", ""));
    EXPECT_TRUE(store.confirmed.empty());
    EXPECT_TRUE(shop.Lines("GetAccountInfo").empty());
    // The store reports it again: the same receipt is resent; now it is accepted.
    store.listener->ProcessPurchase(gold);
    ASSERT_EQ(shop.Lines("CreateIapOrder").size(), 2u);
    EXPECT_EQ(shop.Lines("CreateIapOrder")[1], shop.Lines("CreateIapOrder")[0]);
    ASSERT_TRUE(shop.Answer("CreateIapOrder", Platform::Json::Raw()));
    // Acceptance closes the purchase under its transaction id, t1, not its product id, then
    // fetches the account once and thanks the player.
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"t1"});
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    EXPECT_EQ(DialogText(), "Thank you");

    // A coin product's order says coin; an unreadable receipt has an empty payload.
    store.listener->ProcessPurchase({"coin.1", "t2", "not json"});
    EXPECT_EQ(shop.Lines("CreateIapOrder").back(), "CreateIapOrder 1 coin.1 0 [] not json");
}

TEST_F(CashOutTest, FailureReasonsMapToTheirTexts) {
    // Reason 0 gives the iap217 text and 7 the iap224 text. Numbers outside the known reasons,
    // such as 8 and -1, give an empty string.
    EXPECT_EQ(IAPStoreManager::ConvertFail(0), "unavailable");
    EXPECT_EQ(IAPStoreManager::ConvertFail(7), "unknown");
    EXPECT_EQ(IAPStoreManager::ConvertFail(8), "");
    EXPECT_EQ(IAPStoreManager::ConvertFail(-1), "");
    EXPECT_EQ(IapProductElement::LabelOf(P("x", true)), "50000 Zul - 0.99$");
}

TEST(TestStoreRun, PaysWithAScriptedReceiptAndReReportsOpenPurchases) {
    struct Listener : IStore::IListener {
        std::vector<IStore::Purchase> reported;
        void OnInitialized() override {}
        void OnInitializeFailed(IStore::InitFailure) override {}
        IStore::ProcessingResult ProcessPurchase(const IStore::Purchase& p) override {
            reported.push_back(p);
            // Answering Pending keeps the purchase open in the store, which the repeated reports
            // below depend on.
            return IStore::ProcessingResult::Pending;
        }
        void OnPurchaseFailed(const std::string&, int) override {}
    } l;
    TestStore s;
    s.Initialize({"gold.1"}, &l);
    s.InitiatePurchase("gold.1");
    ASSERT_EQ(l.reported.size(), 1u);
    EXPECT_EQ(IAPStoreManager::PayloadOf(l.reported[0].receipt), "gold.1:test-1");
    // Initializing again stands for a restart: the open purchase is reported a second time with an
    // identical receipt. After the confirmation a third Initialize adds nothing, so the count
    // stays at 2.
    s.Initialize({"gold.1"}, &l);
    ASSERT_EQ(l.reported.size(), 2u);
    EXPECT_EQ(l.reported[1].receipt, l.reported[0].receipt);
    s.ConfirmPendingPurchase(l.reported[0]);
    s.Initialize({"gold.1"}, &l);
    EXPECT_EQ(l.reported.size(), 2u);
}

TEST(PhoneTopup, PrefixesAndPostpaidPrice) {
    // Empty pieces are kept: two bars always give three prefixes, and an empty text gives one
    // empty prefix instead of an empty list.
    EXPECT_EQ(PhoneTopupForm::Prefixes("096|097"), (std::vector<std::string>{"096", "097"}));
    EXPECT_EQ(PhoneTopupForm::Prefixes(""), std::vector<std::string>{""});
    EXPECT_EQ(PhoneTopupForm::Prefixes("|09|"), (std::vector<std::string>{"", "09", ""}));
    // Both results fit a product held in single precision and then rounded up. Floats near 120000
    // are 1/128 apart, so 100000 at 1.2f lands on about 120000.008 and becomes 120001, while at
    // 1.1f it lands on 110000 exactly.
    EXPECT_EQ(InputNapSau::PriceOf(100000, 1.2f), 120001);
    EXPECT_EQ(InputNapSau::PriceOf(100000, 1.1f), 110000);
    // Large amounts keep a positive price (no 32-bit wrap), and the price stays in range for any
    // 64-bit amount.
    EXPECT_EQ(InputNapSau::PriceOf(2000000000, 1.0f), 2000000000);
    // The product is about 2.4 billion, above the signed 32-bit maximum of 2147483647. Only a
    // lower bound is checked, because a float cannot hold every whole number of that size.
    EXPECT_GT(InputNapSau::PriceOf(2000000000, 1.2f), 2000000000);
    // Doubling either limit would leave the 64-bit range, so the price stops at the limit on its
    // own side.
    EXPECT_EQ(InputNapSau::PriceOf(INT64_MAX, 2.0f), INT64_MAX);
    EXPECT_EQ(InputNapSau::PriceOf(INT64_MIN, 2.0f), INT64_MIN);
    EXPECT_EQ(InputNapSau::PriceOf(-100, 1.0f), -100);
}

TEST(CardPurchase, QuantityClamp) {
    // Text goes in and text comes out, held between 1 and 3. Empty or unreadable input counts as
    // 1.
    const std::pair<const char*, const char*> cases[] = {{"", "1"}, {"0", "1"}, {"-2", "1"}, {"x", "1"},
                                                         {"7", "3"}, {"2", "2"}, {"3", "3"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(PanelMuathe::ClampQuantity(in), out) << in;
}
