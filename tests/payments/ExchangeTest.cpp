// The two currency exchanges: their previews, the checks before sending, the exact request,
// the balances an answer writes back, and what a refusal leaves.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelChuyenKhoan.h"
#include "payments/PanelDoiRu.h"
#include "payments/PanelGoldToCoin.h"
#include "payments/PaymentForm.h"

using K = EButtonConfig;

namespace {

TEST(ExchangePreviews, CoinsMoxAndTheReceiversShare) {
    struct Case {
        // The previews belong to three different forms; the common function type lets one table
        // run them all. An empty result means that the form leaves its shown text alone.
        std::function<std::optional<std::string>(const std::string&)> preview;
        const char* typed;
        std::optional<std::string> shown;
    };
    // Coins are the amount times 100, with dots between thousands: 12 gives 1.200. Mox is the
    // amount times 1000 without dots. The receiver gets 98 percent, rounded down: 150 gives 147,
    // and 1 gives 0. For the overflow row, 92233720368547759 times 100 is 9223372036854775900,
    // just above the 64-bit maximum of 9223372036854775807.
    const Case cases[] = {
        {&PanelGoldToCoin::CoinPreview, "12", "1.200"},
        {&PanelGoldToCoin::CoinPreview, "0", "0"},
        {&PanelGoldToCoin::CoinPreview, "25000", "2.500.000"},
        {&PanelGoldToCoin::CoinPreview, "1.5", std::nullopt},
        {&PanelGoldToCoin::CoinPreview, "", std::nullopt},
        // Beyond 64 bits the preview stays as it was instead of wrapping.
        {&PanelGoldToCoin::CoinPreview, "92233720368547759", std::nullopt},
        {&PanelDoiRu::MoxPreview, "5", "5000"},
        {&PanelDoiRu::MoxPreview, "1234", "1234000"},
        {&PanelDoiRu::MoxPreview, "", std::nullopt},
        {&PanelDoiRu::MoxPreview, "five", std::nullopt},
        {&PanelChuyenKhoan::ReceivePreview, "1000", "980"},
        {&PanelChuyenKhoan::ReceivePreview, "1", "0"},
        {&PanelChuyenKhoan::ReceivePreview, "150", "147"},
        {&PanelChuyenKhoan::ReceivePreview, "1000000", "980.000"},
        {&PanelChuyenKhoan::ReceivePreview, "abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.preview(c.typed), c.shown) << c.typed;
}

class ExchangeTest : public ShopFixture {
protected:
    // These paths are as At and ShownAt take them; Press needs kNap and a slash in front.
    static constexpr const char* kGoldToCoin = "PanelNapCoin/PanelGoldToCoin";
    static constexpr const char* kRu = "PanelNapCoin/PanelDoiRu";

    void SetUp() override {
        auto config = ShopConfig();
        // The button is enabled in the config before signing in with it, since the tests reach the
        // gold-to-coin form through that button.
        config->ButtonConfig->EnableButton[K::ChangeZulToCoin] = true;
        LoadBundle(AllTemplates());
        SignedIn(config);
        Platform::Testing::UseShippedPhrases("Vietnamese");
        Platform::Testing::SetPhrases({{"me-999000", "Fill in every field."}});
        // The event is static and outlives the fixture, while the handler captures `this`.
        // TearDown therefore has to unsubscribe, or a later raise would call into a destroyed
        // object.
        redraws = GameManager::OnGetAccountInfo.Subscribe([this] { ++redrawCount; });
        Window().BuyXu();
        RunFor(0.1);
    }
    void TearDown() override { GameManager::OnGetAccountInfo.Unsubscribe(redraws); }

    void Open(const char* button) {
        Press(std::string(kNap) + "/PanelNapCoin/PanelChooseCoinMethod/Content/" + button);
        Step();
    }
    Platform::InputField* Field(const std::string& path) { return At(path)->GetComponent<Platform::InputField>(); }
    // Types into a field and leaves it, as the player does.
    void Type(const std::string& path, const std::string& text) {
        // SetText alone does not stand for leaving the field, so the end of editing is raised by
        // hand; the previews are checked after it. Tests that only need a value to send use Field
        // and SetText directly.
        Field(path)->SetText(text);
        Field(path)->OnEndEdit().Invoke(text);
    }
    // The gold-to-coin form opened and `amount` sent with the captcha.
    void SendGoldToCoin(const char* amount) {
        Open("BtnZulToCoin");
        const std::string form = kGoldToCoin;
        Field(form + "/Input/IfGoldTranfer")->SetText(amount);
        Field(form + "/Input/InputCaptcha")->SetText("4821");
        Press(std::string(kNap) + "/" + form + "/Input/BtnOk");
    }

    Platform::SubscriptionId redraws = 0;
    int redrawCount = 0;
};

}  // namespace

TEST_F(ExchangeTest, GoldToCoinChecksSendsOnceAndWritesTheAnswersBalances) {
    Open("BtnZulToCoin");
    const std::string form = kGoldToCoin;
    ASSERT_TRUE(ShownAt(form));
    EXPECT_EQ(Text(At(form + "/Input/TxtGold")), "2.500.000");
    Type(form + "/Input/IfGoldTranfer", "12");
    EXPECT_EQ(Text(At(form + "/Input/TxtCoin")), "1.200");
    Type(form + "/Input/IfGoldTranfer", "twelve");
    // Text that does not read as a number leaves the previous preview standing, so this is still
    // the result for 12.
    EXPECT_EQ(Text(At(form + "/Input/TxtCoin")), "1.200");

    // An empty amount or captcha: the notice, its colour unchanged, nothing sent.
    auto* notice = At(form + "/Notify")->GetComponent<Platform::Text>();
    // The colour is kept for comparison because a server refusal turns this same notice red, while
    // the form's own check must not.
    const Platform::Color before = notice->GetColor();
    // Each pair leaves out one of the two fields, so either check failing to work would show up
    // alone.
    for (auto [amount, captcha] : {std::pair{"", "4821"}, std::pair{"12", ""}}) {
        Field(form + "/Input/IfGoldTranfer")->SetText(amount);
        Field(form + "/Input/InputCaptcha")->SetText(captcha);
        Press(std::string(kNap) + "/" + form + "/Input/BtnOk");
        EXPECT_EQ(notice->GetText(), "Fill in every field.");
        EXPECT_EQ(notice->GetColor(), before);
    }
    EXPECT_TRUE(shop.Lines("TransferGoldToCoin").empty());

    // Sent: the captcha emptied at once, so a second press meanwhile sends nothing more.
    Field(form + "/Input/IfGoldTranfer")->SetText("12");
    Field(form + "/Input/InputCaptcha")->SetText("4821");
    Press(std::string(kNap) + "/" + form + "/Input/BtnOk");
    EXPECT_EQ(Field(form + "/Input/InputCaptcha")->GetText(), "");
    EXPECT_TRUE(LoadingShown());
    // The button stays pressable during the request. What stops a second order is the emptied
    // captcha, which fails the check for empty fields.
    EXPECT_TRUE(At(form + "/Input/BtnOk")->GetComponent<Platform::Button>()->Interactable());
    // The notice still holds the text from the loop above. Clearing it makes its return proof that
    // the second press was refused.
    notice->SetText("");
    Press(std::string(kNap) + "/" + form + "/Input/BtnOk");
    EXPECT_EQ(notice->GetText(), "Fill in every field.");
    EXPECT_EQ(shop.Lines("TransferGoldToCoin"), std::vector<std::string>{"TransferGoldToCoin 12 4821"});

    TranferGoldToCoinModel answer;
    answer.CoinAmout = 1200;
    // The new gold balance is the starting 2500000 less the 12 sent, and the 1200 coins are 12
    // times 100.
    answer.GoldBalance = 2499988;
    answer.CoinBalance = 151200;
    redrawCount = 0;
    // The fixture's counter runs on from the form's opening, so only the difference is meaningful:
    // a finished exchange asks for one new captcha.
    const int captchas = shop.captchas;
    ASSERT_TRUE(shop.Answer("TransferGoldToCoin", std::optional(answer)));
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2499988);
    EXPECT_EQ(Core()->AccountInfo->CoinBalance, 151200);
    // The balances come straight from the answer, so one redraw is enough and no account request
    // follows.
    EXPECT_EQ(redrawCount, 1);
    EXPECT_TRUE(shop.Lines("GetAccountInfo").empty());
    EXPECT_TRUE(ShownAt(form + "/Success"));
    EXPECT_FALSE(ShownAt(form + "/Input"));
    EXPECT_EQ(Text(At(form + "/Success/ZulValue")), "2.499.988");
    EXPECT_EQ(Text(At(form + "/Success/XuValue")), "151.200");
    EXPECT_EQ(Text(At(form + "/Input/TxtGold")), "2.499.988");
    // The input panel is hidden by now but is already reset for the next exchange: the new gold
    // balance and a preview of 0.
    EXPECT_EQ(Text(At(form + "/Input/TxtCoin")), "0");
    EXPECT_EQ(shop.captchas, captchas + 1);
    EXPECT_FALSE(LoadingShown());
    // The header shows both balances before any fetch.
    RunFor(0.1);
    EXPECT_EQ(Text(Find("Canvas/Header/Frame/HeaderAfferLogin/ImgXuObject/TxtNumberXu")), "151.200");
}

// A success whose balances do not read ({"c":0}) is a success all the same: the success panel, no
// red notice, and the account asked again for the balances.
TEST_F(ExchangeTest, AGoldToCoinSuccessWithoutBalancesShowsAsSuccessAndAsksTheAccount) {
    SendGoldToCoin("12");
    const std::string form = kGoldToCoin;
    // The empty optional is an accepted exchange whose balances could not be read, as opposed to
    // Refuse, which reports a failure.
    ASSERT_TRUE(shop.Answer("TransferGoldToCoin", std::optional<TranferGoldToCoinModel>()));
    EXPECT_TRUE(ShownAt(form + "/Success"));
    EXPECT_FALSE(ShownAt(form + "/Notify"));
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2500000);  // until the account answers
    EXPECT_FALSE(LoadingShown());
}

TEST_F(ExchangeTest, AGoldToCoinRefusalIsRedWithANewCaptchaAndNoBalanceChange) {
    SendGoldToCoin("99");
    const std::string form = kGoldToCoin;
    const int captchas = shop.captchas;
    redrawCount = 0;
    ASSERT_TRUE(shop.Refuse("TransferGoldToCoin", "Wait 30 seconds (2 attempts left)."));
    auto* notice = At(form + "/Notify")->GetComponent<Platform::Text>();
    EXPECT_EQ(notice->GetText(), "Wait 30 seconds (2 attempts left).");
    // Red marks the server's refusal, unlike the notice for empty fields, which keeps its colour.
    EXPECT_EQ(notice->GetColor(), PaymentForm::NoticeRed);
    EXPECT_EQ(shop.captchas, captchas + 1);
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2500000);
    // No balance was written, so nothing is told to redraw, and the player stays on the input
    // panel with a fresh captcha.
    EXPECT_EQ(redrawCount, 0);
    EXPECT_TRUE(ShownAt(form + "/Input"));
    EXPECT_FALSE(LoadingShown());
}

TEST_F(ExchangeTest, TheRuExchangeChecksSendsAndShowsTheNewBalances) {
    Open("BtnDoiRu");
    const std::string form = kRu;
    ASSERT_TRUE(ShownAt(form));
    EXPECT_FALSE(ShownAt("PanelNapCoin/PanelChooseCoinMethod"));
    // On opening, the balance is written without dots; after an accepted exchange the same field
    // shows them, as in 2.495.000 below.
    EXPECT_EQ(Text(At(form + "/PanelChuyen/TxtMox")), "2500000");
    Type(form + "/PanelChuyen/InputRu", "5");
    EXPECT_EQ(Text(At(form + "/PanelChuyen/TxtMoxLost")), "5000");
    Type(form + "/PanelChuyen/InputRu", "");
    // An empty field gives no preview, so the 5000 worked out for 5 stays on screen.
    EXPECT_EQ(Text(At(form + "/PanelChuyen/TxtMoxLost")), "5000");

    // Empty fields: the fixed text, without spinner or request.
    Field(form + "/PanelChuyen/InputCaptcha")->SetText("");
    Press(std::string(kNap) + "/" + form + "/PanelChuyen/BtnChange");
    EXPECT_EQ(Text(At(form + "/Notify")), "Bạn điền thông tin chưa đầy đủ !");
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(shop.Lines("TransferZulToRu").empty());

    // A refusal ("ResponseStatus" 0 reads as the transport text): the input panel stays.
    Field(form + "/PanelChuyen/InputRu")->SetText("5");
    Field(form + "/PanelChuyen/InputCaptcha")->SetText("4821");
    Press(std::string(kNap) + "/" + form + "/PanelChuyen/BtnChange");
    EXPECT_EQ(shop.Lines("TransferZulToRu"), std::vector<std::string>{"TransferZulToRu 5 4821"});
    // Unlike the gold-to-coin form, this one keeps the typed captcha after sending. The second
    // press further down relies on that: it sends the same 5 and 4821 without retyping.
    EXPECT_EQ(Field(form + "/PanelChuyen/InputCaptcha")->GetText(), "4821");
    const int captchas = shop.captchas;
    ASSERT_TRUE(shop.Refuse("TransferZulToRu", "Cannot connect."));
    EXPECT_EQ(Text(At(form + "/Notify")), "Cannot connect.");
    EXPECT_TRUE(ShownAt(form + "/PanelChuyen"));
    // A refusal here does not ask for a new captcha either, where the gold-to-coin form does.
    EXPECT_EQ(shop.captchas, captchas);
    EXPECT_FALSE(LoadingShown());

    ResponseModel answer;
    answer.ResponseStatus = 1;
    // 5 Ru cost 5 times 1000 Mox, which takes the starting 2500000 down to 2495000.
    answer.MoxBalance = 2495000;
    answer.RuBalance = 5;
    Press(std::string(kNap) + "/" + form + "/PanelChuyen/BtnChange");
    ASSERT_TRUE(shop.Answer("TransferZulToRu", answer));
    EXPECT_TRUE(ShownAt(form + "/PanelSuccess"));
    EXPECT_FALSE(ShownAt(form + "/PanelChuyen"));
    EXPECT_EQ(Text(At(form + "/PanelSuccess/TxtRu")), "5");
    EXPECT_EQ(Text(At(form + "/PanelSuccess/TxtMox")), "2.495.000");
    // The answer's balance goes to the input panel as well as the success panel, so it is already
    // right when the player returns.
    EXPECT_EQ(Text(At(form + "/PanelChuyen/TxtMox")), "2.495.000");
    // The success panel has the account fetched again; its back button returns to the input.
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    // The success panel has only just been shown; it gets a step before its back button is
    // pressed.
    Step();
    Press(std::string(kNap) + "/" + form + "/PanelSuccess/BtnBack");
    EXPECT_TRUE(ShownAt(form + "/PanelChuyen"));
    EXPECT_FALSE(ShownAt(form + "/PanelSuccess"));
}
