// The partner channel (methods, their prices in won, the order's page) and the point service's
// three ways (card, wallet, billing), with their orders' bodies and answers.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/MyCardControler.h"
#include "payments/OrveloTopUp.h"
#include "payments/Price.h"

namespace {

class PartnerTopupTest : public ShopFixture {
protected:
    void SetUp() override {
        SignedIn(ShopConfig());
        Platform::Testing::UseShippedPhrases("Vietnamese");
        Platform::Testing::SetPhrases({{"me11", "Cannot connect."}});
    }
    // A form built under the canvas and shown.
    template <class Build>
    Platform::GameObject* Show(Build build) {
        Platform::GameObject* root = build(Find("Canvas"));
        root->SetActive(true);
        Step();
        return root;
    }
    static priceOrveloModel PriceOf(const char* method, int64_t won, int64_t gold) {
        priceOrveloModel p;
        p.ID = method;
        p.AmountPartner = won;
        p.AmountInput = gold;
        return p;
    }
    static MethodOrvelo Methods() {
        MethodOrvelo m;
        m.ListProduct = {{"M1", "Card"}, {"M2", "Bank"}};
        return m;
    }
    static std::vector<priceOrveloModel> Prices() {
        return {PriceOf("M1", 10000, 9000), PriceOf("M2", 50000, 46000), PriceOf("M1", 20000, 18500),
                PriceOf("M2", 100000, 93000), PriceOf("M2", 200000, 190000)};
    }
    static std::vector<std::string> Captions(const ShowListObject& list) {
        std::vector<std::string> out;
        for (const auto& e : list.listKindObject) out.push_back(e.name + "=" + e.value);
        return out;
    }
    static size_t ShownRows(const std::vector<Platform::Handle<Platform::GameObject>>& rows) {
        size_t n = 0;
        for (const auto& r : rows) n += r && r->ActiveSelf();
        return n;
    }
    // Chooses row `i` of a dropdown as a tap does.
    static void Choose(ShowListObject& list, size_t i) { list.SetValueObject(list.listKindObject.at(i).value); }
};

}  // namespace

TEST_F(PartnerTopupTest, ThePartnerChannelPricesTheChosenMethod) {
    auto* form = Show(&ShopForms::BuildOrvelo)->GetComponent<OrveloTopUp>();
    // No captcha until the refresh button.
    EXPECT_EQ(shop.captchas, 0);
    ASSERT_TRUE(shop.Answer("GetListMethodOrvelo", Methods()));
    ASSERT_EQ(shop.Lines("GetListPriceOrvelo").size(), 1u);  // the first method's, asked once
    ASSERT_TRUE(shop.Answer("GetListPriceOrvelo", Prices()));
    EXPECT_EQ(form->currentPaymentID, "M1");
    EXPECT_EQ(Captions(*form->showListPrice), (std::vector<std::string>{"10.000 WON=10000", "20.000 WON=20000"}));
    EXPECT_EQ(ShownRows(form->listPriceCard), 2u);
    EXPECT_EQ(form->listPriceCard[1]->GetComponent<Price>()->TotalPrice->GetText(), "18.500");

    // Another method brings its own prices: three rows.
    Choose(*form->showListMethod, 1);
    ASSERT_EQ(shop.Lines("GetListPriceOrvelo").size(), 2u);
    ASSERT_TRUE(shop.Answer("GetListPriceOrvelo", Prices()));
    EXPECT_EQ(form->currentPaymentID, "M2");
    EXPECT_EQ(form->showListPrice->ValueObject(), "50000");
    EXPECT_EQ(ShownRows(form->listPriceCard), 3u);

    // The order names the method and its price as text; only a checked page opens.
    Type("Canvas/OrveloTopUp/InputEmail", "me@mail.test");
    Type("Canvas/OrveloTopUp/InputCaptcha", "4821");
    Press("Canvas/OrveloTopUp/BtnNap");
    EXPECT_EQ(shop.calls.back().line, "OrveloCreateOrder me@mail.test [M2] [50000] 4821");
    ASSERT_TRUE(shop.Refuse("OrveloCreateOrder", "Cannot connect."));
    EXPECT_TRUE(form->OpenedPages().empty());
    Press("Canvas/OrveloTopUp/BtnNap");
    ASSERT_TRUE(shop.Answer<std::string>("OrveloCreateOrder", "https://pay.partner.test/o/1"));
    EXPECT_EQ(form->OpenedPages(), std::vector<std::string>{"https://pay.partner.test/o/1"});
    Press("Canvas/OrveloTopUp/BtnResetCaptcha");
    EXPECT_EQ(shop.captchas, 1);
}

TEST_F(PartnerTopupTest, AnEmptyMethodListAsksNoPricesAndOrdersEmpty) {
    Show(&ShopForms::BuildOrvelo);
    ASSERT_TRUE(shop.Answer("GetListMethodOrvelo", MethodOrvelo{}));
    EXPECT_TRUE(shop.Lines("GetListPriceOrvelo").empty());
    Press("Canvas/OrveloTopUp/BtnNap");
    EXPECT_EQ(shop.calls.back().line, "OrveloCreateOrder  [] [] ");
}

namespace {

class PointServiceTest : public PartnerTopupTest {
protected:
    void SetUp() override {
        PartnerTopupTest::SetUp();
        window = Show(&ShopForms::BuildMyCard)->GetComponent<MyCardControler>();
    }
    static std::vector<MyCardConfig> Amounts() { return {{150, 5000}, {300, 10500}}; }
    static std::vector<BillingMethod> Billing() { return {{"BANK01", "Bank transfer"}, {"TEL01", "Phone bill"}}; }
    static constexpr const char* kHolder = "Canvas/PanelMyCard/MyCardComponent";
    MyCardControler* window = nullptr;
};

}  // namespace

TEST_F(PointServiceTest, ThreeWaysOneOrderEach) {
    EXPECT_TRUE(Shown(std::string(kHolder) + "/MethodMyCard"));
    struct {
        const char* what;
        const char* button;
        const char* form;
        bool billing;
        const char* body;
    } ways[] = {{"card", "BtnCard", "PayMentMyCardByCard", false, "TopupMyCard [150] 4821 INGAME 2 [S-1] [C-1]"},
                {"wallet", "BtnWallet", "PaymentMyCardWallet", false, "TopupMyCard [150] 4821 COSTPOINT 1 [] []"},
                {"billing", "BtnBilling", "PaymentMyCardBilling", true, "TopupMyCard [150] 4821 TEL01 1 [] []"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        window->ShowComponent(MyCardControler::MyCardComponent::PanelPickMethod);
        Press(std::string(kHolder) + "/MethodMyCard/SellectMethodMyCard/" + w.button);
        Step();
        const std::string form = std::string(kHolder) + "/" + w.form;
        ASSERT_TRUE(Shown(form));
        EXPECT_FALSE(Shown(std::string(kHolder) + "/MethodMyCard"));
        if (w.billing) {
            EXPECT_TRUE(shop.Lines("GetMyCardConfig").empty());  // not before the methods
            ASSERT_TRUE(shop.Answer("GetListBillingMethod", Billing()));
            Find(form + "/Input/ListMethod")->GetComponent<ShowListObject>()->SetValueObject("TEL01");
        }
        ASSERT_TRUE(shop.Answer("GetMyCardConfig", Amounts()));
        auto* amounts = Find(form + "/Input/listPrice")->GetComponent<ShowListObject>();
        EXPECT_EQ(Captions(*amounts), (std::vector<std::string>{"150 Points=150", "300 Points=300"}));
        if (w.form == std::string("PayMentMyCardByCard")) {
            // The serial is reported first, then the code, then the captcha; nothing is sent.
            Press(form + "/Input/BtnNap");
            EXPECT_EQ(Toast(), "Bạn chưa nhập vào số Seri thẻ !!!");
            Type(form + "/Input/InputSeri", "S-1");
            Press(form + "/Input/BtnNap");
            EXPECT_EQ(Toast(), "Bạn chưa nhập vào mã thẻ !!!");
            Type(form + "/Input/InputCode", "C-1");
        }
        Press(form + "/Input/BtnNap");
        EXPECT_EQ(Toast(), "Bạn chưa nhập vào mã captcha !!!");
        EXPECT_TRUE(shop.Lines("TopupMyCard").empty());
        Type(form + "/Input/InputCaptcha", "4821");
        Press(form + "/Input/BtnNap");
        EXPECT_EQ(shop.calls.back().line, w.body);
        // One order at a time: the button is off until the answer.
        auto* nap = Find(form + "/Input/BtnNap")->GetComponent<Platform::Button>();
        EXPECT_FALSE(nap->Interactable());
        // A JSON refusal passes the toast filter silently; the form is ready again.
        const int captchas = shop.captchas;
        ASSERT_TRUE(shop.Refuse("TopupMyCard", R"({"responseCode":-3})"));
        EXPECT_TRUE(nap->Interactable());
        EXPECT_EQ(shop.captchas, captchas + 1);
        shop.calls.clear();
    }
}

TEST_F(PointServiceTest, CardSuccessShowsItsPanelAndThePagesOpenOnlyWhenGiven) {
    window->ShowComponent(MyCardControler::MyCardComponent::PanelTopupByCard);
    Step();
    const std::string card = std::string(kHolder) + "/PayMentMyCardByCard";
    ASSERT_TRUE(shop.Answer("GetMyCardConfig", Amounts()));
    Type(card + "/Input/InputSeri", "S-1");
    Type(card + "/Input/InputCode", "C-1");
    Type(card + "/Input/InputCaptcha", "4821");
    Press(card + "/Input/BtnNap");
    ASSERT_TRUE(shop.Answer<std::string>("TopupMyCard", ""));
    EXPECT_TRUE(Shown(card + "/GiaoDichThanhCong"));
    EXPECT_FALSE(Shown(card + "/Input"));
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    EXPECT_TRUE(window->_myCardTopupCard->OpenedPages().empty());

    // The wallet opens the page it is given; an empty one opens nothing and the form is ready.
    window->ShowComponent(MyCardControler::MyCardComponent::PanelTopupByWallet);
    Step();
    const std::string wallet = std::string(kHolder) + "/PaymentMyCardWallet";
    ASSERT_TRUE(shop.Answer("GetMyCardConfig", std::vector<MyCardConfig>{}));
    Type(wallet + "/Input/InputCaptcha", "4821");
    Press(wallet + "/Input/BtnNap");
    // No amount to choose: the order goes without one (null on the wire).
    EXPECT_EQ(shop.calls.back().line, "TopupMyCard [] 4821 COSTPOINT 1 [] []");
    ASSERT_TRUE(shop.Answer<std::string>("TopupMyCard", ""));
    EXPECT_TRUE(window->_myCardWalletTopUp->OpenedPages().empty());
    EXPECT_TRUE(window->_myCardWalletTopUp->btnNap->Interactable());
    Press(wallet + "/Input/BtnNap");
    ASSERT_TRUE(shop.Answer<std::string>("TopupMyCard", "https://points.test/pay/9"));
    EXPECT_EQ(window->_myCardWalletTopUp->OpenedPages(), std::vector<std::string>{"https://points.test/pay/9"});
    EXPECT_TRUE(Shown(wallet + "/Input"));
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);

    // A failed method list loads no amounts.
    window->ShowComponent(MyCardControler::MyCardComponent::PanelTopupByBilling);
    Step();
    ASSERT_TRUE(shop.Refuse("GetListBillingMethod", "Cannot connect."));
    EXPECT_EQ(shop.Lines("GetMyCardConfig").size(), 2u);
}
