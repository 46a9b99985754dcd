// The cash-out forms on screen, against the recording connector: the phone top-up's confirmation
// (shown twice, pressed once, a refusal stays), a rates answer without amounts, the card
// purchase's empty telco, its card rows and history mode, a second press while an order is open,
// and which one-time password kinds the confirmation offers.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "account/HistoryForms.h"
#include "lobby/LayoutKit.h"
#include "payments/CardBuyInformation.h"
#include "payments/ComfirmBuy.h"
#include "payments/PanelMuathe.h"
#include "payments/PhoneTopupForm.h"
#include "payments/ShowCardInfo.h"

using Platform::GameObject;

namespace {

class CashOutFormsTest : public ShopFixture {
public:
    void SetUp() override { Start(ShopConfig()); }
    void Start(std::shared_ptr<GameConfig> config) {
        SignedIn(std::move(config));
        Platform::Testing::SetPhrases({{"me-999000", "Fill in every field."}, {"me11", "Try again"},
                                       {"se26", "sms"}, {"se33", "app"}, {"se81", "tavlo"}});
    }

    // A form built by `build` under a holder of its own, shown and started.
    GameObject* Open(GameObject* (*build)(GameObject*)) {
        form_ = build(GameObject::Create("Holder"));
        form_->SetActive(true);
        RunFor(0.1);
        return form_;
    }
    GameObject* In(const std::string& relative) const { return form_->Find(relative); }
    void Type(const std::string& relative, const std::string& text) {
        In(relative)->GetComponent<Platform::InputField>()->SetText(text);
    }
    void Tap(const std::string& relative) { In(relative)->GetComponent<Platform::Button>()->Press(); }
    std::string Says(const std::string& relative) const { return Text(In(relative)); }
    bool Visible(const std::string& relative) const {
        GameObject* go = In(relative);
        return go && go->ActiveInHierarchy();
    }

    // The prepaid form with the first telco's rates answered.
    void OpenPrepaid(std::vector<TieuMox::Prize> prizes) {
        Open(&ShopForms::BuildNapTruoc);
        ::GetTelcoExchange rates;
        rates.TelcoCode = "096|097";
        rates.Prize = std::move(prizes);
        ASSERT_EQ(shop.Lines("GetTelcoExchange"), std::vector<std::string>{"GetTelcoExchange VTEL"});
        ASSERT_TRUE(shop.Answer("GetTelcoExchange", rates));
    }
    static TieuMox::Prize Prize(int64_t amount, int64_t total) {
        TieuMox::Prize p;
        p.TelcoCode = "VTEL";
        p.Amount = amount;
        p.TotalMoney = total;
        return p;
    }
    void OpenPrepaidWithOneAmount() { OpenPrepaid({Prize(50000, 55000)}); }
    void OrderPrepaid() {
        Type("Input/InputLastNumber", "1234567");
        Type("Input/InputCaptcha", "4821");
        Tap("Input/BtnBuy");
    }

    // The card form with two telcos, the first with one card value, the second with none.
    void OpenCards() {
        Open(&ShopForms::BuildMuaThe);
        TelcoModel viettel, vina;
        viettel.TelcoCode = "VTT";
        viettel.TelcoName = "Viettel";
        vina.TelcoCode = "VNP";
        vina.TelcoName = "Vinaphone";
        ASSERT_TRUE(shop.Answer("GetListTelco", std::vector<TelcoModel>{viettel, vina}));
        Product card;
        card.ProductID = 31;
        card.Amount = 10000;
        ASSERT_TRUE(shop.Answer("GetProduct", std::vector<Product>{card}));
    }
    static BuyItemModel Order() {
        BuyItemModel order;
        order.UserName = "tester";
        order.productName = "Viettel 10.000";
        order.Quantity = 3;
        return order;
    }
    static std::vector<CardInfo> Cards(int n) {
        std::vector<CardInfo> cards(n);
        for (int i = 0; i < n; ++i) {
            cards[i].CategoryName = "Viettel";
            cards[i].Value = 10000;
            cards[i].Code = "code-" + std::to_string(i);
        }
        return cards;
    }
    // The card rows shown, by their code.
    static std::vector<std::string> ShownCodes(GameObject* display) {
        std::vector<std::string> codes;
        for (GameObject* row : display->Children())
            if (row->GetComponent<CardBuyInformation>() && row->ActiveInHierarchy())
                codes.push_back(Text(row->Find("TxtCardCode")));
        return codes;
    }

    GameObject* form_ = nullptr;
};

}  // namespace

TEST_F(CashOutFormsTest, PrepaidConfirmationShownTwiceSendsOneConfirmationPerPress) {
    OpenPrepaid({Prize(50000, 55000), Prize(100000, 110000)});
    EXPECT_EQ(Says("Input/TxtTotalMoney"), "55.000");
    OrderPrepaid();
    ASSERT_EQ(shop.Lines("TopupTelco"), std::vector<std::string>{"TopupTelco 50000 0961234567 VTEL 1 4821"});
    TopupTelcoResponse summary;
    summary.TelcoName = "Viettel";
    summary.Amount = 50000;
    summary.TotalMoney = 55000;
    ASSERT_TRUE(shop.Answer("TopupTelco", summary));
    RunFor(0.1);
    ASSERT_TRUE(Visible("Confirm"));
    EXPECT_EQ(Says("Confirm/TxtPhoneNumber"), "0961234567");
    // Back, and the same order again: the view is shown a second time.
    Tap("Confirm/BtnBack");
    OrderPrepaid();
    ASSERT_TRUE(shop.Answer("TopupTelco", summary));
    RunFor(0.1);
    ASSERT_TRUE(Visible("Confirm"));

    Type("Confirm/InputOtp", "999999");
    Tap("Confirm/BtnConfirm");
    EXPECT_EQ(shop.Lines("ConfirmTopupTelco"), std::vector<std::string>{"ConfirmTopupTelco 999999 1"});
    // Refused: the view stays with the retry text, the code emptied.
    ASSERT_TRUE(shop.Refuse("ConfirmTopupTelco", "Try again"));
    EXPECT_TRUE(Visible("Confirm"));
    EXPECT_EQ(Says("Confirm/Notify"), "Try again");
    EXPECT_FALSE(Visible("Success"));
    EXPECT_TRUE(shop.Lines("GetAccountInfo").empty());

    Type("Confirm/InputOtp", "112233");
    Tap("Confirm/BtnConfirm");
    EXPECT_EQ(shop.Lines("ConfirmTopupTelco").size(), 2u);
    ASSERT_TRUE(shop.Answer("ConfirmTopupTelco", std::string("On its way")));
    EXPECT_TRUE(Visible("Success"));
    EXPECT_FALSE(Visible("Confirm"));
    EXPECT_EQ(Says("Success/TxtNotifySuccess"), "On its way");
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
}

TEST_F(CashOutFormsTest, RatesWithoutAmountsShowNothingAndSendNothing) {
    OpenPrepaid({});
    EXPECT_EQ(Says("Input/Notify"), "Try again");
    EXPECT_EQ(In("Input/MenhGia")->GetComponent<MenhGiaMuaTheManager>()->Describe(), "rows=0");
    EXPECT_EQ(Says("Input/TxtTotalMoney"), "");
    OrderPrepaid();
    EXPECT_TRUE(shop.Lines("TopupTelco").empty());
    EXPECT_EQ(Says("Input/Notify"), "Fill in every field.");
}

// A second press while the order is open finds the captcha emptied: nothing more is sent.
TEST_F(CashOutFormsTest, ASecondPressDuringAnOpenOrderSendsNothing) {
    struct Case {
        const char* name;
        void (CashOutFormsTest::*open)();
        const char* order;
        const char* notify;
        std::string refusal;
    };
    const Case cases[] = {
        {"prepaid", &CashOutFormsTest::OpenPrepaidWithOneAmount, "TopupTelco", "Input/Notify", "Fill in every field."},
        {"cards", &CashOutFormsTest::OpenCards, "BuyItem", "Notify", "Fill in every field."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.open)();
        if (In("Input/InputLastNumber")) Type("Input/InputLastNumber", "1234567");
        Type("Input/InputCaptcha", "4821");
        Tap("Input/BtnBuy");
        Tap("Input/BtnBuy");
        EXPECT_EQ(shop.Lines(c.order).size(), 1u);
        EXPECT_EQ(Says(c.notify), c.refusal);
        Platform::Destroy(form_->Parent());
        RunFor(0.1);
        shop.calls.clear();
    }
}

// Each row types amounts into the postpaid form, one after the other, and orders: what is sent is
// the amount the screen shows ("50.000" is fifty thousand); one that does not read is refused,
// never replaced by an earlier one.
TEST_F(CashOutFormsTest, APostpaidAmountIsSentAsTheScreenShowsIt) {
    const struct {
        std::vector<std::string> typed;
        const char* price;  // shown beside the amount at the rate 1
        const char* sent;   // the order's amount, or "" when refused
    } rows[] = {
        {{"50.000"}, "50.000", "50000"},
        {{"100000", "50.000"}, "50.000", "50000"},
        {{"1.000.000"}, "1.000.000", "1000000"},
        {{"100000", "50.00"}, "", ""},
        {{"100000", "fifty"}, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.back());
        Open(&ShopForms::BuildNapSau);
        ::GetTelcoExchange rates;
        rates.TelcoCode = "096|097";
        TieuMox::Prize rate = Prize(0, 0);
        rate.ExchangeRate = 1;
        rates.Prize = {rate};
        ASSERT_TRUE(shop.Answer("GetTelcoExchange", rates));
        for (const std::string& text : row.typed) {
            Type("Input/InputMoney", text);
            In("Input/InputMoney")->GetComponent<Platform::InputField>()->OnEndEdit().Invoke(text);
        }
        EXPECT_EQ(Says("Input/TxtTotalMoney"), row.price);
        OrderPrepaid();
        const auto orders = shop.Lines("TopupTelco");
        if (*row.sent) {
            ASSERT_EQ(orders.size(), 1u);
            EXPECT_EQ(orders[0].substr(0, orders[0].find(' ', 11)), std::string("TopupTelco ") + row.sent);
        } else {
            EXPECT_TRUE(orders.empty());
            EXPECT_EQ(Says("Input/Notify"), "Fill in every field.");
        }
        Platform::Destroy(form_->Parent());
        RunFor(0.1);
        shop.calls.clear();
    }
}

TEST_F(CashOutFormsTest, ATelcoWithoutCardsIsRefusedUntilOneOfItsValuesIsChosen) {
    OpenCards();
    ASSERT_EQ(shop.Lines("GetPrice"), std::vector<std::string>{"GetPrice 31 1"});
    auto& form = *form_->GetComponent<PanelMuathe>();
    form.cardType->SetValueObject("VNP");
    form.GetProductList();
    EXPECT_EQ(shop.Lines("GetProduct").back(), "GetProduct VNP 1");
    ASSERT_TRUE(shop.Answer("GetProduct", std::vector<Product>{}));
    EXPECT_EQ(form.productValue->ValueObject(), "");
    EXPECT_EQ(Says("Input/ProductValue/TxtName"), "");
    EXPECT_EQ(Says("Input/TxtTotalPrice"), "");
    Type("Input/InputCaptcha", "4821");
    Tap("Input/BtnBuy");
    EXPECT_TRUE(shop.Lines("BuyItem").empty());
    EXPECT_EQ(Says("Notify"), "Fill in every field.");
    EXPECT_EQ(shop.Lines("GetPrice").size(), 1u);
}

TEST_F(CashOutFormsTest, ThreeCardsFillTwoRowsAndOneMoreBoughtNowOrFromTheHistory) {
    OpenCards();
    Type("Input/InputCaptcha", "4821");
    Tap("Input/BtnBuy");
    ASSERT_TRUE(shop.Answer("BuyItem", Order()));
    RunFor(0.1);
    ASSERT_TRUE(Visible("Confirm"));
    Type("Confirm/InputOtp", "246810");
    Tap("Confirm/BtnConfirm");
    // Code 0 without cards comes back as a failure: the view stays.
    ASSERT_TRUE(shop.Refuse("ConfirmBuyItem", "No cards"));
    EXPECT_TRUE(Visible("Confirm"));
    EXPECT_EQ(Says("Confirm/Notify"), "No cards");
    EXPECT_FALSE(Visible("CardInfo"));
    Type("Confirm/InputOtp", "246810");
    Tap("Confirm/BtnConfirm");
    ASSERT_TRUE(shop.Answer("ConfirmBuyItem", Cards(3)));
    RunFor(0.1);
    ASSERT_TRUE(Visible("CardInfo"));
    EXPECT_EQ(ShownCodes(In("CardInfo")), (std::vector<std::string>{"code-0", "code-1", "code-2"}));
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    Tap("CardInfo/BtnBack");
    EXPECT_TRUE(Visible("Input"));
    EXPECT_FALSE(Visible("CardInfo"));

    // The history's card detail: the same display, shown twice, never fetching the account.
    GameObject* tab = GameObject::Create("PanelLichSu");
    GameObject* list = LayoutKit::Node("HistoryContend", tab, false);
    GameObject* page = LayoutKit::Node("ShowCardInfo", tab, false);
    IShowCardInfo* detail = ShopForms::BuildHistoryCardInfo(page);
    RunFor(0.1);
    ASSERT_NE(dynamic_cast<ShowCardInfo*>(detail), nullptr);
    EXPECT_EQ(detail->kindshow, IShowCardInfo::kindShow::history);
    for (int n : {3, 1}) {
        detail->cardInfoResponse = Cards(n);
        detail->Show();
        RunFor(0.1);
        EXPECT_EQ(ShownCodes(page).size(), static_cast<size_t>(n));
    }
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    page->Find("BtnBack")->GetComponent<Platform::Button>()->Press();
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_FALSE(page->ActiveSelf());
    // Installed, the history builds it; uninstalled, the stand-in serves again.
    EXPECT_TRUE(HistoryForms::BuildCardInfo);
    ShopForms::Uninstall();
    EXPECT_FALSE(HistoryForms::BuildCardInfo);
    ShopForms::Install();
}

// Each row confirms a purchase and lets time pass before the cards come; the player waits behind
// the loading sign, is told when the deadline passes, and the cards come in their own panel.
TEST_F(CashOutFormsTest, ALateCardConfirmationIsWaitedForAndItsCardsGetTheirOwnPanel) {
    Platform::Testing::SetPhrases({{"me-999000", "Fill in every field."}, {"me11", "Try again"}, {"se26", "sms"},
                                   {"se33", "app"}, {"se81", "tavlo"}, {"me12", "No answer in time."}});
    const struct {
        const char* name;
        double before;    // seconds before the answer
        bool backFirst;   // the player went back to the purchase form after the deadline
        bool told;
    } rows[] = {{"in time", 2, false, false}, {"after the deadline", 25, false, true}, {"after going back", 25, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OpenCards();
        Type("Input/InputCaptcha", "4821");
        Tap("Input/BtnBuy");
        ASSERT_TRUE(shop.Answer("BuyItem", Order()));
        RunFor(0.1);
        Type("Confirm/InputOtp", "246810");
        Tap("Confirm/BtnConfirm");
        EXPECT_TRUE(LoadingShown());
        RunFor(row.before);
        EXPECT_EQ(LoadingShown(), !row.told);
        if (row.told) EXPECT_EQ(Toast(), "No answer in time.");
        if (row.backFirst) {
            Tap("Confirm/BtnBack");
            ASSERT_TRUE(Visible("Input"));
        }
        ASSERT_TRUE(shop.Answer("ConfirmBuyItem", Cards(2)));
        RunFor(0.1);
        EXPECT_FALSE(LoadingShown());
        EXPECT_TRUE(Visible("CardInfo"));
        EXPECT_FALSE(Visible("Input"));
        EXPECT_FALSE(Visible("Confirm"));
        Tap("CardInfo/BtnBack");
        EXPECT_TRUE(Visible("Input"));
        shop.calls.clear();
    }
}

TEST_F(CashOutFormsTest, TheCardConfirmationOffersTheKindsOfOneTimePassword) {
    struct Case {
        bool useAppOtp;
        const char* kind;
        size_t kinds;
        bool getCode;
        const char* note;
        const char* request;
    };
    const Case cases[] = {
        {false, "1", 2, true, "sms", "GetSmsOtp 1 19"},
        {false, "3", 2, true, "tavlo", "GetTavloOtp 0"},
        {true, "2", 3, false, "app", nullptr},
        {true, "1", 3, true, "sms", "GetSmsOtp 1 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.useAppOtp ? " with the app" : ""));
        TearDownLobby();
        auto config = ShopConfig();
        config->UseAppOTP = c.useAppOtp;
        Start(config);
        OpenCards();
        Type("Input/InputCaptcha", "4821");
        Tap("Input/BtnBuy");
        ASSERT_TRUE(shop.Answer("BuyItem", Order()));
        RunFor(0.1);
        auto& kinds = *In("Confirm/OtpKind")->GetComponent<ShowListObject>();
        EXPECT_EQ(kinds.listKindObject.size(), c.kinds);
        kinds.SetValueObject(c.kind);
        EXPECT_EQ(Visible("Confirm/BtnGetOtp"), c.getCode);
        EXPECT_EQ(Says("Confirm/TxtNote"), c.note);
        if (c.request) {
            Tap("Confirm/BtnGetOtp");
            ASSERT_FALSE(shop.calls.empty());
            EXPECT_EQ(shop.calls.back().line, c.request);
        }
        // An empty code is refused before anything is sent.
        Tap("Confirm/BtnConfirm");
        EXPECT_TRUE(shop.Lines("ConfirmBuyItem").empty());
        EXPECT_EQ(Says("Confirm/Notify"), "Fill in every field.");
    }
}
