// The phone-card form: networks then card values with their price rows, the order of the input
// checks, the confirmation and the exact request, the single-precision totals, a new captcha
// after every answer, and the account read again after an accepted card.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelNapThe.h"
#include "payments/Price.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// Walks the phone-card form through its chain of requests: the network list, the values of the
// chosen network, and the card itself once the dialog is confirmed. The scripted shop holds each
// request as a line of text until the test answers it, so Networks must run before Values: the
// form asks for values only after it has a network. Pressing BtnNap goes through the dialog, while
// calling Buy directly skips it, which lets tests check the rules on both ways in.
class CardTopupTest : public ShopFixture {
protected:
    static constexpr const char* kCard = "PanelNapGold/PanelNapThe";

    void SetUp() override {
        LoadBundle(AllTemplates());
        SignedIn(ShopConfig());
        // The placeholders take the card code, the network and the value in that order; the second
        // phrase is the notice for an incomplete form.
        Platform::Testing::SetPhrases({{"iap229", "Top up card {0} of {1} for {2}?"}, {"me-999000", "Fill in every field."}});
        OpenGold();
        Press(std::string(kNap) + "/PanelNapGold/PanelChooseGoldMethod/Content/BtnNapThe");
        Step();
    }

    PanelNapThe& Form() { return *At(kCard)->GetComponent<PanelNapThe>(); }
    static TelcoModel Network(const char* name) {
        TelcoModel t;
        t.TelcoName = name;
        return t;
    }
    // Promotion is the percentage of the amount that is credited: 100 adds nothing, 110 gives a
    // tenth more.
    static Product Card(int32_t amount, float promotion) {
        Product p;
        p.Amount = amount;
        p.Promotion = promotion;
        return p;
    }
    void Networks() {
        ASSERT_TRUE(shop.Answer<std::vector<TelcoModel>>("GetListTelco 0", {Network("Viettel"), Network("Mobifone")}));
    }
    void Values(std::vector<Product> products) {
        ASSERT_TRUE(shop.Answer<std::vector<Product>>("GetProduct", products));
    }
    void Type(const char* field, const std::string& text) {
        At(std::string(kCard) + "/Input/" + field)->GetComponent<Platform::InputField>()->SetText(text);
    }
    std::string Notice() { return Text(At(std::string(kCard) + "/Notify")); }
    MessageConfirm& Dialog() { return *Core()->MessageYesNoConfirmer; }
    bool DialogShown() { return Dialog().GetGameObject()->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(CardTopupTest, TheNetworksThenTheValuesOfTheFirstWithTheirRows) {
    EXPECT_TRUE(At(kCard)->ActiveSelf());
    EXPECT_FALSE(ShownAt("PanelNapGold/PanelChooseGoldMethod"));
    EXPECT_EQ(shop.Lines("GetListTelco"), std::vector<std::string>{"GetListTelco 0"});
    Networks();
    // Nobody tapped a network: the arrival of the list alone chose the first one and asked for its
    // values.
    EXPECT_EQ(shop.Lines("GetProduct"), std::vector<std::string>{"GetProduct Viettel 0"});
    Values({Card(10000, 100), Card(20000, 100), Card(50000, 110), Card(100000, 110), Card(200000, 105)});
    Step();
    auto& form = Form();
    ASSERT_EQ(form.listPriceCard.size(), 5u);
    // The rows sit 45 apart from 190 downwards, so row j is at 190 - 45 * j and the fifth at 10.
    const float heights[] = {190, 145, 100, 55, 10};
    for (size_t j = 0; j < 5; ++j) {
        GameObject* row = form.listPriceCard[j].Get();
        EXPECT_EQ(row->GetTransform()->AnchoredPosition().y, heights[j]) << j;
        EXPECT_TRUE(row->ActiveSelf());
    }
    Price* third = form.listPriceCard[2]->GetComponent<Price>();
    EXPECT_EQ(third->Amount->GetText(), "50.000");
    // 50000 at 110 percent is 55000, and the label beside it shows only the 10 above the full
    // hundred.
    EXPECT_EQ(third->TotalPrice->GetText(), "55.000");
    EXPECT_EQ(third->promotion->GetText(), "10%");
    Price* first = form.listPriceCard[0]->GetComponent<Price>();
    EXPECT_EQ(first->TotalPrice->GetText(), "10.000");
    EXPECT_EQ(first->promotion->GetText(), "0%");
    // The chosen value stays plain digits, unlike the dotted label, since this text goes into the
    // request.
    EXPECT_EQ(form.CardPrice->ValueObject(), "10000");
    // Another network with two values: the rows beyond are hidden, none is added.
    form.MenhGia("Mobifone");
    Values({Card(10000, 100), Card(20000, 100)});
    // Rows are reused across networks: the list keeps its five objects and only the first two stay
    // active.
    EXPECT_EQ(form.listPriceCard.size(), 5u);
    for (size_t j = 0; j < 5; ++j) EXPECT_EQ(form.listPriceCard[j]->ActiveSelf(), j < 2) << j;
}

TEST_F(CardTopupTest, ANetworkRowTapChoosesTheNetworkAndReloadsItsValues) {
    Networks();
    Values({Card(10000, 100)});
    auto& list = *Form().cardType;
    list.GetComponent<Platform::Button>()->Press();
    // A frame passes between opening the list and tapping one of its rows.
    Step();
    list.listSubKindOfObject[1]->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(list.ValueObject(), "Mobifone");
    EXPECT_EQ(shop.Lines("GetProduct").back(), "GetProduct Mobifone 0");
}

TEST(CardTotals, SinglePrecisionRoundedHalfToEven) {
    // Halves go to the even neighbour: 5 at 110 is 5.5 and becomes 6, 15 gives 16.5 and becomes
    // 16, 25 gives 27.5 and becomes 28.
    struct {
        int32_t amount;
        float promotion;
        int64_t total, bonus;
    } cases[] = {{50000, 100, 50000, 0}, {50000, 110, 55000, 10}, {5, 110, 6, 10},
                 {15, 110, 16, 10},      {25, 110, 28, 10},       {100000, 102.5f, 102500, 2},
                 {10000, 103.5f, 10350, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.promotion));
        EXPECT_EQ(PanelNapThe::TotalOf(c.amount, c.promotion), c.total);
        // The bonus rounds the same way: 102.5 leaves 2.5 and gives 2, 103.5 leaves 3.5 and gives
        // 4.
        EXPECT_EQ(PanelNapThe::BonusOf(c.promotion), c.bonus);
    }
}

TEST_F(CardTopupTest, EachEmptyFieldStopsTheCardBeforeTheDialog) {
    Networks();
    Values({Card(50000, 110)});
    struct {
        const char *serial, *code, *captcha;
    } cases[] = {{"", "C1", "4821"}, {"S1", "", "4821"}, {"S1", "C1", ""}};
    // Each case leaves one field empty and fills the other two, so a missing check on that field
    // would let the dialog open.
    for (const auto& c : cases) {
        Type("InputSeri", c.serial);
        Type("InputCode", c.code);
        Type("InputCaptcha", c.captcha);
        Press(std::string(kNap) + "/" + kCard + "/Input/BtnNap");
        EXPECT_EQ(Notice(), "Fill in every field.");
        EXPECT_FALSE(DialogShown());
    }
    EXPECT_TRUE(shop.Lines("Topup").empty());
}

TEST_F(CardTopupTest, TheConfirmedCardGoesWithItsExactValuesAndEachAnswerBringsANewCaptcha) {
    Networks();
    Values({Card(50000, 110), Card(100000, 110)});
    Type("InputSeri", "S-1");
    Type("InputCode", "C-1");
    Type("InputCaptcha", "4821");
    Press(std::string(kNap) + "/" + kCard + "/Input/BtnNap");
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().TxtMessage->GetText(), "Top up card C-1 of Viettel for 50000?");
    // The button only asks; the card is not sent until the dialog's OK.
    EXPECT_TRUE(shop.Lines("Topup").empty());
    // Counted before the card goes out, so the checks below measure only the captchas that its
    // answers bring.
    const int captchas = shop.captchas;
    Press("Canvas/MessageYesNoConfirmer/BtnOK");
    EXPECT_EQ(shop.Lines("Topup"), std::vector<std::string>{"Topup Viettel 50000 S-1 C-1 4821"});
    auto* captcha = At(std::string(kCard) + "/Input/InputCaptcha")->GetComponent<Platform::InputField>();
    // The captcha is emptied on sending, before any answer, which is why the second attempt has to
    // type it again.
    EXPECT_EQ(captcha->GetText(), "");
    EXPECT_TRUE(Form().Nap->Interactable());
    // Refused: red notice, serial and code kept, a new captcha.
    shop.Refuse("Topup", "The card was used.");
    EXPECT_EQ(Notice(), "The card was used.");
    EXPECT_EQ(At(std::string(kCard) + "/Notify")->GetComponent<Platform::Text>()->GetColor(), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(shop.captchas, captchas + 1);
    EXPECT_EQ(At(std::string(kCard) + "/Input/InputSeri")->GetComponent<Platform::InputField>()->GetText(), "S-1");
    // A refused card changes no balance, so the account is not read again.
    EXPECT_TRUE(shop.Lines("GetAccountInfo").empty());
    // Accepted: the success view, the inputs emptied, another captcha.
    Type("InputCaptcha", "4821");
    // Serial and code are still there from the refused attempt, so the retyped captcha completes
    // the form.
    Form().Buy();
    shop.AnswerDone("Topup");
    EXPECT_TRUE(At(std::string(kCard) + "/Success")->ActiveSelf());
    EXPECT_FALSE(At(std::string(kCard) + "/Input")->ActiveSelf());
    EXPECT_FALSE(At(std::string(kCard) + "/Notify")->ActiveSelf());
    // The inputs are emptied although their view is now hidden, so the used card is gone when the
    // view returns.
    EXPECT_EQ(At(std::string(kCard) + "/Input/InputSeri")->GetComponent<Platform::InputField>()->GetText(), "");
    // One captcha for the refusal and one for the acceptance.
    EXPECT_EQ(shop.captchas, captchas + 2);
    // The card credits the account: it is read again once, for the header's new balance.
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    // Back: the gold page; hidden, the form shows its input view again.
    Press(std::string(kNap) + "/" + kCard + "/BtnBack");
    EXPECT_FALSE(At(kCard)->ActiveSelf());
    EXPECT_TRUE(At(std::string(kCard) + "/Input")->ActiveSelf());
    EXPECT_TRUE(ShownAt("PanelNapGold/PanelChooseGoldMethod"));
}

TEST_F(CardTopupTest, WithoutACardValueNothingIsSent) {
    Networks();
    Values({});
    Type("InputSeri", "S-1");
    Type("InputCode", "C-1");
    Type("InputCaptcha", "4821");
    // Buy is called without the button or the dialog, so the check for a missing value must hold
    // inside Buy as well.
    Form().Buy();
    EXPECT_EQ(Notice(), "Fill in every field.");
    EXPECT_TRUE(shop.Lines("Topup").empty());
}

TEST_F(CardTopupTest, OnlyAValueOfTheChosenNetworksLatestListIsAskedAboutAndSent) {
    Networks();
    Values({Card(50000, 110)});
    Type("InputSeri", "S-1");
    Type("InputCode", "C-1");
    Type("InputCaptcha", "4821");
    auto& networks = *Form().cardType;
    // Choosing a row also sends a GetProduct for that network, which stays pending until the test
    // answers it.
    auto pick = [&](size_t row) {
        networks.GetComponent<Platform::Button>()->Press();
        Step();
        networks.listSubKindOfObject[row]->GetComponent<Platform::Button>()->Press();
    };
    auto confirm = [&] { Press(std::string(kNap) + "/" + kCard + "/Input/BtnNap"); };
    // Another network chosen, its values not in yet: the old network's value is not asked about.
    pick(1);
    confirm();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Notice(), "Fill in every field.");
    // Its list is empty: no value stays chosen, nothing is asked or sent.
    Values({});
    EXPECT_EQ(Form().CardPrice->ValueObject(), "");
    confirm();
    EXPECT_FALSE(DialogShown());
    Form().Buy();
    EXPECT_TRUE(shop.Lines("Topup").empty());
    // Two more choices; the earlier network's answer comes after the later one's and is dropped.
    pick(0);
    pick(1);
    // The four requests are Viettel from the start, Mobifone, then Viettel and Mobifone again.
    // AnswerNth counts from zero, so 3 is the latest choice and 2 the one it replaced.
    ASSERT_EQ(shop.Lines("GetProduct").size(), 4u);
    ASSERT_TRUE(shop.AnswerNth<std::vector<Product>>("GetProduct", 3, {Card(20000, 100)}));
    // The shop does deliver this late answer; it is the form that ignores it. Otherwise 50000
    // would become the chosen value of the wrong network.
    ASSERT_TRUE(shop.AnswerNth<std::vector<Product>>("GetProduct", 2, {Card(50000, 110), Card(100000, 110)}));
    EXPECT_EQ(Form().CardPrice->ValueObject(), "20000");
    // One entry is the later network's single value; the late list would have made it two.
    EXPECT_EQ(Form().listPrice.size(), 1u);
    confirm();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().TxtMessage->GetText(), "Top up card C-1 of Mobifone for 20000?");
    Press("Canvas/MessageYesNoConfirmer/BtnOK");
    EXPECT_EQ(shop.Lines("Topup"), std::vector<std::string>{"Topup Mobifone 20000 S-1 C-1 4821"});
}

TEST_F(CardTopupTest, TheOldNetworksValuesGoWhileTheNewListIsOnItsWayOrEmpty) {
    Networks();
    Values({Card(50000, 110), Card(100000, 110)});
    auto& form = Form();
    // Three things must agree: no chosen value, no entries to choose from, and no visible price
    // row left over from the old network.
    auto nothingOffered = [&] {
        EXPECT_EQ(form.CardPrice->ValueObject(), "");
        EXPECT_TRUE(form.CardPrice->listKindObject.empty());
        for (auto& row : form.listPriceCard) EXPECT_FALSE(row->ActiveSelf());
    };
    // Makes sure a value was on offer beforehand, so that the emptiness checked next comes from
    // changing the network.
    ASSERT_EQ(form.CardPrice->ValueObject(), "50000");
    // The old values have to go as soon as the new ones are requested, not when they arrive;
    // otherwise a card could be sent with another network's value.
    form.MenhGia("Mobifone");
    {
        SCOPED_TRACE("on its way");
        nothingOffered();
    }
    Values({});
    {
        SCOPED_TRACE("empty");
        nothingOffered();
    }
    Type("InputSeri", "S-1");
    Type("InputCode", "C-1");
    Type("InputCaptcha", "4821");
    Press(std::string(kNap) + "/" + kCard + "/Input/BtnNap");
    // All three inputs are filled, so it is the missing value alone that stops the card.
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Notice(), "Fill in every field.");
}

TEST_F(CardTopupTest, AFailedListShowsItsTextAndLeavesTheFormUsable) {
    shop.Refuse("GetListTelco", "me11 text");
    EXPECT_EQ(Notice(), "me11 text");
    // Without a network list there is no network to ask values for, so the chain stops at its
    // first step.
    EXPECT_TRUE(shop.Lines("GetProduct").empty());
    // Called by hand, because the refused list left no row to tap.
    Form().MenhGia("Viettel");
    shop.Refuse("GetProduct", "no values");
    EXPECT_EQ(Notice(), "no values");
    // The first row exists even though no value ever arrived, and it stays hidden.
    EXPECT_FALSE(Form().listPriceCard[0]->ActiveSelf());
    EXPECT_TRUE(Form().Nap->Interactable());
}
