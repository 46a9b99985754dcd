// The bank form: the banks and the nine amounts, the gold an amount buys, the order as typed and
// the payment page handed to the browser.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/BankGetGoldValue.h"
#include "payments/BankTopup.h"

namespace {

// Opens the bank form the way a player would, through the gold page and its bank button, and
// checks it against a scripted shop. The shop keeps each connector call as a line of text and
// leaves it pending until the test answers or refuses it, so a test can look at the form between
// request and answer. SetUp leaves the bank list unanswered; each form test decides its outcome
// first. Payment pages end in a recording opener.
class BankTopupTest : public ShopFixture {
protected:
    static constexpr const char* kBank = "PanelNapGold/PanelBank";

    void SetUp() override {
        auto config = ShopConfig();
        // The button is switched on before the configuration goes to SignedIn, because the press
        // on BtnBank below needs it.
        config->ButtonConfig->EnableButton[EButtonConfig::ButtonBank] = true;
        LoadBundle(AllTemplates());
        SignedIn(config);
        OpenGold();
        Press(std::string(kNap) + "/PanelNapGold/PanelChooseGoldMethod/Content/BtnBank");
        Step();
    }
    BankTopup& Form() { return *At(kBank)->GetComponent<BankTopup>(); }
    static BankInfo Bank(const char* code, const char* name) {
        BankInfo b;
        b.BankCode = code;
        b.BankName = name;
        return b;
    }
};

}  // namespace

TEST(BankGold, AnAmountBuysOneHundredAndTenPercent) {
    // 50000 gains a tenth and reads 55.000, while 1 comes to 1.1 and shows as 1. Zero is still an
    // amount; empty text, a stray letter or a number beyond 64 bits gives no text at all.
    struct {
        const char* amount;
        std::optional<std::string> gold;
    } cases[] = {{"50000", "55.000 GOLD"},      {"20000000", "22.000.000 GOLD"}, {"1", "1 GOLD"},
                 {"0", "0 GOLD"},               {"", std::nullopt},              {"12a", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(BankGetGoldValue::GoldText(c.amount), c.gold) << c.amount;
}

TEST_F(BankTopupTest, TheBanksTheAmountsAndTheOrderAsTyped) {
    ASSERT_TRUE(At(kBank)->ActiveSelf());
    EXPECT_EQ(shop.Lines("GetListBank").size(), 1u);
    ASSERT_TRUE(shop.Answer<std::vector<BankInfo>>("GetListBank", {Bank("VCB", "Bank One"), Bank("ACB", "Bank Two")}));
    BankTopup& form = Form();
    // The first bank is chosen without a tap, and the value is its code, not its name.
    EXPECT_EQ(form.ListBankType->ValueObject(), "VCB");
    ASSERT_EQ(form.ListAmount->listKindObject.size(), 9u);
    EXPECT_EQ(form.ListAmount->listKindObject[0], ShowListObject::ListKindObject("50.000 VNĐ", "50000", ""));
    EXPECT_EQ(form.ListAmount->listKindObject[8], ShowListObject::ListKindObject("20.000.000 VNĐ", "20000000", ""));
    // A tapped amount row shows its gold.
    form.ListAmount->GetComponent<Platform::Button>()->Press();
    Step();
    form.ListAmount->listSubKindOfObject[3]->GetComponent<Platform::Button>()->Press();
    // Index 3 is the fourth amount; 500000 and a tenth more make the 550.000 below.
    EXPECT_EQ(form.ListAmount->ValueObject(), "500000");
    EXPECT_EQ(Text(At(std::string(kBank) + "/TxtMoxValue")), "550.000 GOLD");
    // The order: no check of the inputs; the page the connector hands on opens.
    form.inputCaptcha->SetText("4821");
    Press(std::string(kNap) + "/" + kBank + "/BtnNap");
    EXPECT_EQ(shop.Lines("BankTopup"), std::vector<std::string>{"BankTopup [VCB] 500000 4821"});
    // The order is still unanswered here, so the button does not stay locked while one is pending.
    EXPECT_TRUE(form.btnNap->Interactable());
    shop.Answer<std::string>("BankTopup", "https://pay.test/order/1");
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://pay.test/order/1"});
    // A refused order: its text, nothing opened.
    Press(std::string(kNap) + "/" + kBank + "/BtnNap");
    shop.Refuse("BankTopup", "The bank refused the order.");
    EXPECT_EQ(Text(At(std::string(kBank) + "/TxtNotify")), "The bank refused the order.");
    // The single entry is the page of the accepted order; the refusal added none.
    EXPECT_EQ(opener->Opened().size(), 1u);
}

TEST_F(BankTopupTest, AnEmptyBankListSendsAnEmptyBankCode) {
    shop.Answer<std::vector<BankInfo>>("GetListBank", {});
    Form().Nap();
    // The brackets hold the missing code, 50000 is the first amount, chosen by default, and the
    // line ends in a space because the captcha is empty.
    EXPECT_EQ(shop.Lines("BankTopup"), std::vector<std::string>{"BankTopup [] 50000 "});
}

TEST_F(BankTopupTest, AFailedBankListShowsItsText) {
    shop.Refuse("GetListBank", "me11 text");
    EXPECT_EQ(Text(At(std::string(kBank) + "/TxtNotify")), "me11 text");
    EXPECT_TRUE(Form().ListBankType->listKindObject.empty());
}
