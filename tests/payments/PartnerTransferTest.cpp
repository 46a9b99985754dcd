// Transfers to partner platforms: one form relabelled per target, the checks before sending, the
// send button held while a request runs, and the confirmations that move the header's gold.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelChangeGoldToOther.h"

namespace {

using K = EButtonConfig;
using Kind = PanelChangeGoldToOther::KindMoney;

class PartnerTransferTest : public ShopFixture {
protected:
    static constexpr const char* kForm = "Canvas/PanelProfile/Window/PanelNapTieu/PanelTieu/PanelChangeGoldToOther";

    void SetUp() override {
        auto config = ShopConfig();
        config->ButtonConfig->EnableButton = {};
        for (K k : {K::ButtonNap, K::ButtonTieu, K::TranferZulToZ, K::TranferZulToP, K::TranferZulToZn})
            config->ButtonConfig->EnableButton[k] = true;
        LoadBundle({"panegoldtoqb"});
        SignedIn(config);
        Platform::Testing::SetPhrases({{"me-999000", "Fill in every field."},
                                       {"me-999001", "The names differ."},
                                       {"me11", "Cannot connect."}});
        Window().ShowTieu();
        RunFor(0.1);
        ASSERT_TRUE(Tieu() && Tieu()->PanelGoldToQb);
    }
    PanelChangeGoldToOther& Form() { return *Find(kForm)->GetComponent<PanelChangeGoldToOther>(); }
    std::string At(const std::string& part) const { return std::string(kForm) + "/" + part; }
    std::string Placeholder(const char* field) {
        auto* input = Find(At(std::string("Input/") + field))->GetComponent<Platform::InputField>();
        return dynamic_cast<Platform::Text*>(input->Placeholder())->GetText();
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (auto& t : Form().lsTextChange) out.push_back(t->GetText());
        return out;
    }
    void Fill(const std::string& name, const std::string& repeat, const std::string& amount, const std::string& why,
              const std::string& captcha = "4821") {
        Type(At("Input/IfNickname"), name);
        Type(At("Input/IfNicknameRepeat"), repeat);
        Type(At("Input/IfGoldValue"), amount);
        Type(At("Input/InputReason"), why);
        Type(At("Input/InputCaptcha"), captcha);
    }
    std::string Notice() { return Text(Find(At("Notify"))); }
};

}  // namespace

TEST_F(PartnerTransferTest, EachTabRelabelsTheOneForm) {
    // The first tab opens on Qeb.
    EXPECT_EQ(Form().kindMoney, Kind::Qb);
    EXPECT_EQ(Placeholder("IfNickname"), "Nickname QB");
    Press("Canvas/PanelProfile/Window/PanelNapTieu/PanelTieu/Header/BtnGoldToKj");
    Tieu()->ShowZulToVl();
    Press("Canvas/PanelProfile/Window/PanelNapTieu/PanelTieu/Header/BtnGoldToKj");
    EXPECT_EQ(Form().kindMoney, Kind::Kj);
    EXPECT_EQ(Placeholder("IfNickname"), "Nickname KJ");
    EXPECT_EQ(Placeholder("IfNicknameRepeat"), "Nickname KJ");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Send gold to KJ", "KJ account", "Received on KJ:"}));
    EXPECT_EQ(PanelChangeGoldToOther::Relabel("QB, VL and KJ", Kind::Vl), "VL, VL and VL");
}

TEST_F(PartnerTransferTest, ChecksComeFirstAndOnlyQebChecksTheReceiver) {
    struct {
        const char* what;
        const char* name;
        const char* repeat;
        const char* amount;
        const char* why;
        const char* captcha;
        const char* notice;
    } refused[] = {{"no name", "", "bob", "1000", "gift", "4821", "Fill in every field."},
                   {"no amount", "bob", "bob", "", "gift", "4821", "Fill in every field."},
                   {"no captcha", "bob", "bob", "1000", "gift", "", "Fill in every field."},
                   {"no reason", "bob", "bob", "1000", "", "4821", "Fill in every field."},
                   {"names differ", "bob", "Bob", "1000", "gift", "4821", "The names differ."}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Fill(c.name, c.repeat, c.amount, c.why, c.captcha);
        Press(At("Input/Btnsend"));
        EXPECT_EQ(Notice(), c.notice);
    }
    EXPECT_TRUE(shop.Lines("TransferPartner").empty());

    // Qeb checks the receiver when the name is left; a missing one is marked.
    Form().IfNickname->OnEndEdit().Invoke("ghost");
    ASSERT_EQ(shop.calls.back().line, "CheckAccountQeb bob");
    ASSERT_TRUE(shop.Refuse("CheckAccountQeb", "Tài khoản không tồn tại!"));
    EXPECT_EQ(Notice(), "Tài khoản không tồn tại!");
    EXPECT_EQ(Form().ishave->GetSprite(), Form().noHaveAccount);

    // Vel checks nothing and leaves the mark; its request names it.
    Tieu()->ShowZulToVl();
    Form().IfNickname->OnEndEdit().Invoke("bob");
    EXPECT_EQ(shop.Lines("CheckAccountQeb").size(), 1u);
    EXPECT_EQ(Form().ishave->GetSprite(), Form().noHaveAccount);
}

// A request step that is never answered: past the shared deadline the player is told (a toast, and
// the form keeps saying so), the loading sign goes and the form is usable again.
TEST_F(PartnerTransferTest, ARequestNeverAnsweredEndsAtTheDeadline) {
    Platform::Testing::SetPhrases({{"me12", "No answer in time."}});
    Tieu()->ShowZulToQb();
    Form().Back();
    Fill("bob", "bob", "1000", "gift");
    Press(At("Input/Btnsend"));
    EXPECT_TRUE(LoadingShown());
    RunFor(19);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(Form().Btnsend->Interactable());
    RunFor(2);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Form().Btnsend->Interactable());
    EXPECT_EQ(Notice(), "No answer in time.");
    EXPECT_EQ(Toast(), "No answer in time.");
}

TEST_F(PartnerTransferTest, TheSendButtonWaitsForTheAnswerAndTheConfirmationMovesTheGold) {
    struct {
        const char* what;
        void (PanelTieu::*tab)();
        int partner;
    } targets[] = {{"Qeb", &PanelTieu::ShowZulToQb, 0}, {"Vel", &PanelTieu::ShowZulToVl, 1}, {"Kaj", &PanelTieu::ShowZulToKj, 2}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.what);
        (Tieu()->*t.tab)();
        Form().Back();
        Fill("bob", "bob", "1000", "gift");
        Press(At("Input/Btnsend"));
        EXPECT_EQ(shop.calls.back().line, "TransferPartner " + std::to_string(t.partner) + " bob 1000 [gift] 4821");
        EXPECT_FALSE(Form().Btnsend->Interactable());
        // A refusal: its text, a new captcha, the input panel.
        const int captchas = shop.captchas;
        ASSERT_TRUE(shop.Refuse("TransferPartner", "Cannot connect."));
        EXPECT_TRUE(Form().Btnsend->Interactable());
        EXPECT_EQ(Notice(), "Cannot connect.");
        EXPECT_EQ(shop.captchas, captchas + 1);
        EXPECT_TRUE(Shown(At("Input")));

        Fill("bob", "bob", "1000", "gift");
        Press(At("Input/Btnsend"));
        ASSERT_TRUE(shop.AnswerDone("TransferPartner"));
        EXPECT_TRUE(Shown(At("Confirm")));
        EXPECT_FALSE(Shown(At("Input")));
        EXPECT_EQ(Text(Find(At("Confirm/TxtGold"))), "1.000");
        EXPECT_EQ(Text(Find(At("Confirm/TxtNickname"))), "bob");
        EXPECT_EQ(Find(At("Input/IfNickname"))->GetComponent<Platform::InputField>()->GetText(), "");
        Step();  // the kind dropdown starts on its first kind

        // The code goes as it stands; a pair that is no acceptance moves nothing.
        Type(At("Confirm/InputOtp"), " 12 ");
        Press(At("Confirm/BtnConfirm"));
        EXPECT_EQ(shop.calls.back().line, "ConfirmPartner " + std::to_string(t.partner) + " [ 12 ] 1");
        auto* confirm = shop.Last("ConfirmPartner");
        std::any_cast<std::function<void(int64_t, int64_t)>>(confirm->ok)(500, 0);
        EXPECT_EQ(Notice(), "Cannot connect.");
        EXPECT_TRUE(Shown(At("Confirm")));
        EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2500000);

        Press(At("Confirm/BtnConfirm"));
        std::any_cast<std::function<void(int64_t, int64_t)>>(shop.Last("ConfirmPartner")->ok)(0, 50);
        EXPECT_TRUE(Shown(At("Success")));
        EXPECT_EQ(Text(Find(At("Success/TxtGoldSuccess"))), "0");
        EXPECT_EQ(Text(Find(At("Success/TxtQbSuccess"))), "50");
        EXPECT_EQ(Core()->AccountInfo->GoldBalance, 0);
        Core()->AccountInfo->GoldBalance = 2500000;
    }
}
