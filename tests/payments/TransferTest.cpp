// Player and agency transfers: the checks of the request step and their order, the exact
// request, the one-time-password step (kinds, the receiver's question, the balance written
// back) and the agency list with its rows.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/ConfirmChuyenKhoan.h"
#include "payments/LineAgency.h"
#include "payments/PanelChuyenKhoan.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/Transform.h"

namespace {

// Plays a transfer through the shop's form: Open signs in, sets the phrases and turns to the
// transfer tab, ToConfirmation fills and answers the request step, and the tests go on with the
// code step, whose accepted answer carries the new balance. The fixture's `shop` records requests
// as text lines and holds them until a test answers or refuses them, which leaves room to close
// the window or cross two answers in between. The agency tests extend the same class, because a
// row of that list leads back into this form.
class TransferTest : public ShopFixture {
protected:
    static constexpr const char* kForm = "PanelChuyenKhoan";

    // A test passes its own configuration when a switch has to be set before sign-in, as with
    // UseAppOTP. The phrases are set before the form opens, so its notices can be compared with
    // these short texts.
    void Open(std::shared_ptr<GameConfig> config = ShopConfig()) {
        LoadBundle(AllTemplates());
        SignedIn(std::move(config));
        Platform::Testing::SetPhrases({{"me-999000", "Fill in every field."},
                                       {"me-999001", "The nicknames differ."},
                                       {"me-60", "The amount is not valid."},
                                       {"iap212", "Send to"},
                                       {"se26", "sms hint"},
                                       {"se33", "app hint"},
                                       {"se81", "tavlo hint"},
                                       {"se76", "sms sent"}});
        OpenGold();
        Press(std::string(kNap) + "/Header/BtnChuyenKhoan");
        Step();
    }
    // Builds the full path that Find and Press take. At and ShownAt start from the shop window
    // instead and get the path without this prefix.
    std::string P(const std::string& relative) { return std::string(kNap) + "/" + kForm + "/" + relative; }
    // The path has to name an existing input field, because the result of Find is used directly.
    Platform::InputField* Field(const std::string& relative) { return Find(P(relative))->GetComponent<Platform::InputField>(); }
    // Writes the texts and leaves the end-of-edit handlers to the tests: the receiver check and
    // the preview of the received amount are triggered by invoking OnEndEdit by hand.
    void Fill(const char* receiver, const char* repeated, const char* amount, const char* captcha, const char* reason) {
        Field("Input/InputAccount")->SetText(receiver);
        Field("Input/InputAccountRepeat")->SetText(repeated);
        Field("Input/InputAmount")->SetText(amount);
        Field("Input/InputCaptcha")->SetText(captcha);
        Field("Input/InputReason")->SetText(reason);
    }
    std::string Notice() { return Text(Find(P("Input/Notify"))); }
    PanelChuyenKhoan& Form() { return *At(kForm)->GetComponent<PanelChuyenKhoan>(); }
    ConfirmChuyenKhoan& Confirm() { return *Form().panelConfirmChuyenKhoan; }
    // The yes/no question belongs to the app core and lies outside the form, so its buttons are
    // pressed by their own canvas path and not through P.
    MessageConfirm& Dialog() { return *Core()->MessageYesNoConfirmer; }
    // Through the request step to the code step, for `receiver`.
    void ToConfirmation(const char* receiver = "Friend") {
        Fill(receiver, receiver, "1000", "4821", "gift");
        // Ending the edit computes the received amount, which the code step shows later: 1000
        // gives 980.
        Field("Input/InputAmount")->OnEndEdit().Invoke("1000");
        Press(P("Input/BtnContinue"));
        // A failed assertion returns from this helper alone, so the caller goes on to its next
        // statement.
        ASSERT_TRUE(shop.AnswerDone("TransferAccount"));
        Step();
    }
};

}  // namespace

TEST_F(TransferTest, TheRequestChecksInOrderThenSendsOnceWithTheCurrency) {
    Open();
    ASSERT_TRUE(ShownAt(kForm));
    EXPECT_EQ(Text(Find(P("Input/TxtGoldBalance"))), "2.500.000");
    struct {
        const char *receiver, *repeated, *amount, *captcha, *reason, *notice;
    } cases[] = {
        {"", "abc", "1000", "4821", "gift", "Fill in every field."},
        {"abc", "", "1000", "4821", "gift", "Fill in every field."},
        {"abc", "abc", "", "4821", "gift", "Fill in every field."},
        {"abc", "abc", "1000", "", "gift", "Fill in every field."},
        {"abc", "abc", "1000", "4821", "", "Fill in every field."},
        // Emptiness first, then the exact comparison.
        {"abc", "ABC", "", "4821", "gift", "Fill in every field."},
        {"abc", "ABC", "1000", "4821", "gift", "The nicknames differ."},
        // Outside 32 bits: refused here, never wrapped.
        {"abc", "abc", "2147483648", "4821", "gift", "The amount is not valid."},
        {"abc", "abc", "-2147483649", "4821", "gift", "The amount is not valid."},
        {"abc", "abc", "ten", "4821", "gift", "The amount is not valid."},
    };
    for (const auto& c : cases) {
        Fill(c.receiver, c.repeated, c.amount, c.captcha, c.reason);
        // All rows have to be refused in the client; the check after the loop covers them together
        // by finding no TransferAccount line.
        Press(P("Input/BtnContinue"));
        EXPECT_EQ(Notice(), c.notice) << c.receiver << "/" << c.repeated << "/" << c.amount;
    }
    EXPECT_TRUE(shop.Lines("TransferAccount").empty());

    // Changed while the form is already open: the 2 in the recorded line proves that the currency
    // is read when the request is sent.
    Core()->CurrencyId = 2;
    // 2147483647 is the largest 32-bit value and passes, while one more was refused above. It also
    // exceeds the displayed balance of 2.500.000, so the form leaves the judgement on funds to the
    // server.
    Fill("Friend", "Friend", "2147483647", "4821", "for the table");
    Press(P("Input/BtnContinue"));
    EXPECT_EQ(Field("Input/InputCaptcha")->GetText(), "");
    // The captcha went with the request: a second press meanwhile sends nothing more.
    Press(P("Input/BtnContinue"));
    EXPECT_EQ(Notice(), "Fill in every field.");
    // The line holds the currency, receiver, amount, reason in brackets and captcha. One entry
    // after two presses shows that the second was stopped by the emptied captcha.
    EXPECT_EQ(shop.Lines("TransferAccount"),
              std::vector<std::string>{"TransferAccount 2 Friend 2147483647 [for the table] 4821"});
    // Read before the refusal, so the comparison below shows that a refusal fetches exactly one
    // new captcha, which the player needs because the old one went with the request.
    const int captchas = shop.captchas;
    ASSERT_TRUE(shop.Refuse("TransferAccount", "The transaction failed."));
    EXPECT_EQ(Notice(), "The transaction failed.");
    EXPECT_EQ(Find(P("Input/Notify"))->GetComponent<Platform::Text>()->GetColor(), PaymentForm::NoticeRed);
    EXPECT_EQ(shop.captchas, captchas + 1);
    // A refused request stays on the input step, ready for another try.
    EXPECT_TRUE(ShownAt(std::string(kForm) + "/Input"));
}

TEST_F(TransferTest, TheReceiverCheckMarksTheFieldWithoutBlockingAndThePreviewFollowsTheAmount) {
    Open();
    // An empty receiver is not worth a request, so ending the edit there asks nothing.
    Field("Input/InputAccount")->OnEndEdit().Invoke("");
    EXPECT_TRUE(shop.Lines("CheckAccountExist").empty());
    Field("Input/InputAccount")->SetText("Ghost");
    Field("Input/InputAccount")->OnEndEdit().Invoke("Ghost");
    ASSERT_TRUE(shop.Refuse("CheckAccountExist Ghost", "The account does not exist."));
    // One image serves both outcomes and changes its sprite, so the same pointer can be read again
    // after the second answer.
    auto* mark = Find(P("Input/IsHave"))->GetComponent<Platform::Image>();
    EXPECT_TRUE(mark->GetGameObject()->ActiveSelf());
    EXPECT_EQ(mark->SpriteName(), "icon_account_missing");
    EXPECT_EQ(Notice(), "The account does not exist.");
    // Ending the edit again asks again even for an unchanged name, and the good answer also clears
    // the notice left by the refusal.
    Field("Input/InputAccount")->OnEndEdit().Invoke("Ghost");
    ASSERT_TRUE(shop.Answer("CheckAccountExist Ghost", AccountModel{}));
    EXPECT_EQ(mark->SpriteName(), "icon_account_found");
    EXPECT_EQ(Notice(), "");

    // 150 previews 147 and 1000 previews 980 elsewhere, both 2 percent less than the amount typed.
    Field("Input/InputAmount")->OnEndEdit().Invoke("150");
    EXPECT_EQ(Text(Find(P("Input/TxtGoldReceive"))), "147");
    // Text that is not a number leaves the last preview standing and does not reset it.
    Field("Input/InputAmount")->OnEndEdit().Invoke("x");
    EXPECT_EQ(Text(Find(P("Input/TxtGoldReceive"))), "147");
}

TEST_F(TransferTest, TheCodeKindsTheEscapedQuestionAndTheBalanceWrittenBack) {
    auto config = ShopConfig();
    // Set before Open, while the window is still to be built; the rows below include kind 2 with
    // its app hint.
    config->UseAppOTP = true;
    Open(config);
    ToConfirmation("<b>x");
    ASSERT_TRUE(ShownAt(std::string(kForm) + "/Confirm"));
    EXPECT_FALSE(ShownAt(std::string(kForm) + "/Input"));
    EXPECT_EQ(Text(Find(P("Confirm/TxtGoldGet"))), "980");
    EXPECT_EQ(Text(Find(P("Confirm/TxtGoldBalance"))), "2.500.000");
    // By the time the code step is reached, the agency list has been asked for once.
    EXPECT_EQ(shop.Lines("GetAgencies"), std::vector<std::string>{"GetAgencies 1"});
    // Starting on its first kind, SMS.
    auto& kinds = *Confirm().lsOTP;
    EXPECT_EQ(kinds.ValueObject(), "1");
    struct {
        const char* kind;
        bool button;
        const char* note;
    } cases[] = {{"2", false, "app hint"}, {"3", true, "tavlo hint"}, {"1", true, "sms hint"}};
    for (const auto& c : cases) {
        kinds.SetValueObject(c.kind);
        EXPECT_EQ(ShownAt(std::string(kForm) + "/Confirm/BtnGetOtp"), c.button) << c.kind;
        EXPECT_EQ(Text(Find(P("Confirm/TxtNote"))), c.note) << c.kind;
    }
    Press(P("Confirm/BtnGetOtp"));
    ASSERT_TRUE(shop.AnswerDone("GetSmsOtp 1 21"));
    EXPECT_EQ(Text(Find(P("Confirm/Notify"))), "sms sent");

    // No code: nothing asked. A code: the question names the receiver, whose markup stays inert.
    Press(P("Confirm/BtnConfirm"));
    EXPECT_EQ(Text(Find(P("Confirm/Notify"))), "Fill in every field.");
    Field("Confirm/InputOtp")->SetText("135790");
    Press(P("Confirm/BtnConfirm"));
    ASSERT_TRUE(Dialog().GetGameObject()->ActiveInHierarchy());
    // The opening bracket is followed by a zero-width space, so the receiver's text no longer
    // reads as a tag while the yellow tag around it still works. The escape takes exactly four hex
    // digits, so the b after it is part of the name.
    EXPECT_EQ(Dialog().TxtMessage->GetText(), "Send to <color=yellow><\u200Bb>x</color>");
    // The code leaves the field as soon as the question appears, which is why it has to be typed
    // again after the question is closed.
    EXPECT_EQ(Field("Confirm/InputOtp")->GetText(), "");
    // Closing the question sends nothing.
    Press("Canvas/MessageYesNoConfirmer/BtnClose");
    EXPECT_TRUE(shop.Lines("TransferAccountConfirm").empty());

    Field("Confirm/InputOtp")->SetText("135790");
    Press(P("Confirm/BtnConfirm"));
    Press("Canvas/MessageYesNoConfirmer/BtnOK");
    EXPECT_EQ(shop.Lines("TransferAccountConfirm"), std::vector<std::string>{"TransferAccountConfirm 135790 1"});
    ASSERT_TRUE(shop.Refuse("TransferAccountConfirm", "The code is wrong."));
    EXPECT_EQ(Text(Find(P("Confirm/Notify"))), "The code is wrong.");
    // A refused confirmation must not touch the account.
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2500000);

    int redraws = 0;
    // Subscribed after the refusal, so the count covers the accepted answer alone. The event is
    // static and the lambda refers to a local variable, so it has to be unsubscribed before the
    // test ends.
    auto listener = GameManager::OnGetAccountInfo.Subscribe([&redraws] { ++redraws; });
    Field("Confirm/InputOtp")->SetText("246800");
    Press(P("Confirm/BtnConfirm"));
    Press("Canvas/MessageYesNoConfirmer/BtnOK");
    // 2499000 is 2500000 less the full 1000: the sender pays the typed amount, while the receiver
    // gets the 980 shown before.
    ASSERT_TRUE(shop.Answer<std::optional<int64_t>>("TransferAccountConfirm 246800 1", 2499000));
    GameManager::OnGetAccountInfo.Unsubscribe(listener);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2499000);
    EXPECT_TRUE(ShownAt(std::string(kForm) + "/Success"));
    EXPECT_FALSE(ShownAt(std::string(kForm) + "/Confirm"));
    EXPECT_EQ(Text(Find(P("Success/TxtGoldValue"))), "2.499.000");

    // Hidden and shown again: an empty input panel.
    Press(std::string(kNap) + "/Header/BtnNapZul");
    Press(std::string(kNap) + "/Header/BtnChuyenKhoan");
    EXPECT_TRUE(ShownAt(std::string(kForm) + "/Input"));
    EXPECT_FALSE(ShownAt(std::string(kForm) + "/Success"));
    EXPECT_EQ(Field("Input/InputAccount")->GetText(), "");
    EXPECT_EQ(Text(Find(P("Input/TxtGoldReceive"))), "0");
    EXPECT_EQ(Text(Find(P("Input/TxtGoldBalance"))), "2.499.000");
}

TEST_F(TransferTest, AnAnswerAfterTheShopClosedStillWritesTheBalanceAndTellsThePlayer) {
    Open();
    Platform::Testing::SetPhrases({{"app012", "Sent. Balance: {0}"}});
    // The refused row comes first, because it expects the starting balance that the accepted row
    // then changes.
    const struct {
        bool accepted;
        const char* toast;
        int64_t balance;
    } cases[] = {{false, "The code is wrong.", 2500000}, {true, "Sent. Balance: 2.499.000", 2499000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // The first row finds the form open from Open; the second has to open the shop again,
        // because the row before it closed the window.
        if (!ShownAt(kForm)) {
            OpenGold();
            Press(std::string(kNap) + "/Header/BtnChuyenKhoan");
            Step();
        }
        // Goes through a complete request step, so the row has its own confirmation to wait for.
        ToConfirmation();
        Field("Confirm/InputOtp")->SetText("246800");
        Press(P("Confirm/BtnConfirm"));
        Press("Canvas/MessageYesNoConfirmer/BtnOK");
        // The player gives up waiting and closes the shop; the answer comes after.
        Window().Close();
        // Lets the closing take effect before the answer arrives; otherwise the answer could still
        // meet an open form.
        Step();
        int redraws = 0;
        auto listener = GameManager::OnGetAccountInfo.Subscribe([&redraws] { ++redraws; });
        if (c.accepted)
            ASSERT_TRUE(shop.Answer<std::optional<int64_t>>("TransferAccountConfirm", 2499000));
        else
            ASSERT_TRUE(shop.Refuse("TransferAccountConfirm", "The code is wrong."));
        GameManager::OnGetAccountInfo.Unsubscribe(listener);
        EXPECT_EQ(Core()->AccountInfo->GoldBalance, c.balance);
        // An accepted answer announces the account once even with the shop closed, so other
        // displays of the balance follow; a refusal announces nothing.
        EXPECT_EQ(redraws, c.accepted ? 1 : 0);
        // With the form gone its notice cannot be seen, so both outcomes have to reach the player
        // as a toast.
        EXPECT_EQ(Toast(), c.toast);
    }
}

// Two transfers whose answers cross: the newest transfer's balance stands in the account (and the
// header), whatever order the answers come in; the success panel shows the answer it came with.
TEST_F(TransferTest, WhenTwoTransfersAnswersCrossTheNewestBalanceStands) {
    Open();
    const struct {
        const char* name;
        // The number picks both the request and its balance, so a balance stays with its own
        // transfer whatever the order.
        std::vector<size_t> order;  // which confirmation answers first (0 the older)
    } rows[] = {{"in order", {0, 1}}, {"crossed", {1, 0}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // With the record emptied, 0 and 1 below mean the two confirmations of this row and not
        // those of the row before.
        shop.calls.clear();
        // The earlier row leaves the form on a later step. Turning to another tab and back brings
        // up an empty input step again.
        if (!ShownAt(std::string(kForm) + "/Input")) {
            Press(std::string(kNap) + "/Header/BtnNapZul");
            Press(std::string(kNap) + "/Header/BtnChuyenKhoan");
            Step();
        }
        ToConfirmation();
        // Both codes go out before either is answered: sending leaves the code step open, so the
        // second can be typed at once.
        for (const char* code : {"111111", "222222"}) {
            Field("Confirm/InputOtp")->SetText(code);
            Press(P("Confirm/BtnConfirm"));
            Press("Canvas/MessageYesNoConfirmer/BtnOK");
        }
        // In the crossed row 2498000 arrives first and the older 2499000 after it; the late answer
        // must not put the account back, so both rows end on 2498000.
        const int64_t balances[] = {2499000, 2498000};  // after the first, after the second
        for (size_t k : row.order)
            ASSERT_TRUE(shop.AnswerNth<std::optional<int64_t>>("TransferAccountConfirm", k, balances[k]));
        RunFor(0.1);
        EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2498000);
        // The header is read as well as the account, so a late answer that redrew it with the
        // older amount would be caught.
        EXPECT_EQ(Text(Find("Canvas/Header/Frame/HeaderAfferLogin/ImgGObject/TxtNumberSao")), "2.498.000");
    }
}

namespace {

// Makes one list entry; the fields without a parameter are the same for all entries. Only the
// nickname, verification, page and location are varied by the tests.
AgencyModel Agency(const char* nick, int32_t verify, const char* page, const char* location = "Ha Noi") {
    AgencyModel a;
    a.Nickname = nick;
    a.Fullname = std::string("Agency ") + nick;
    a.Mobiles = "0900";
    a.Location = location;
    a.VerifyType = verify;
    a.AgencyType = 2;
    a.Facebook = page;
    return a;
}

class AgencyListTest : public TransferTest {
protected:
    static constexpr const char* kList = "Canvas/PanelProfile/Window/PanelDSDL";

    // The callback is static and one test stores a lambda that refers to its local variables, so
    // it must not outlive that test.
    void TearDown() override { LineAgency::QuickOpenVoiceChat = nullptr; }

    // The voice switch goes into the configuration before Open. The three answers cover an
    // ordinary web address, an address with another scheme and an empty one; the third also has a
    // location of 400 characters to force a taller row.
    void ShowList(bool voice) {
        auto config = ShopConfig();
        config->ChatVoiceConfig = ChatVoiceConfig{};
        config->ChatVoiceConfig->IsEnable = voice;
        Open(config);
        Window().ShowDSDL();
        Step();
        const std::string longPlace(400, 'x');
        ASSERT_TRUE(shop.Answer<std::vector<AgencyModel>>(
            "GetAgencies 1", {Agency("Daily01", 1, "https://social.test/daily01"), Agency("Daily02", 2, "javascript:alert(1)"),
                              Agency("Daily03", 1, "", longPlace.c_str())}));
        Step();
    }
    // Counts only active children that carry a LineAgency, so hidden rows and other objects do not
    // shift the index. Null past the end lets the tests check the number of rows: Row(2) present
    // and Row(3) null means three.
    LineAgency* Row(size_t i) {
        auto rows = Find(std::string(kList) + "/Content")->Children();
        std::vector<LineAgency*> lines;
        for (auto* r : rows)
            if (auto* l = r->GetComponent<LineAgency>(); l && r->ActiveSelf()) lines.push_back(l);
        return i < lines.size() ? lines[i] : nullptr;
    }
};

}  // namespace

TEST_F(AgencyListTest, RowsShowEachAgencyAndOnlyAWebAddressReplacesTheDefaultPage) {
    std::vector<std::tuple<int32_t, int32_t, std::string, int>> chats;
    LineAgency::QuickOpenVoiceChat = [&](int32_t type, int32_t tier, const std::string& nick, int sibling) {
        chats.emplace_back(type, tier, nick, sibling);
    };
    ShowList(true);
    EXPECT_EQ(Find(std::string(kList) + "/Content")->GetTransform()->SizeDelta().y, 165);
    ASSERT_TRUE(Row(2));
    EXPECT_FALSE(Row(3));
    EXPECT_EQ(Row(0)->STT->GetText(), "1");
    EXPECT_EQ(Row(1)->Name->GetText(), "Agency Daily02");
    // Verification type 1 makes the mark pressable, type 2 does not.
    EXPECT_TRUE(Row(0)->StatusVerify->Interactable());
    EXPECT_FALSE(Row(1)->StatusVerify->Interactable());
    EXPECT_EQ(Row(0)->GetTransform()->SizeDelta().y, 50);
    // Short addresses keep the row at 50; the long one raises it to the height its text needs plus
    // 10.
    EXPECT_GT(Row(2)->GetTransform()->SizeDelta().y, 50);
    EXPECT_EQ(Row(2)->GetTransform()->SizeDelta().y, Row(2)->Address->PreferredHeight() + 10);

    for (size_t i = 0; i < 3; ++i) Row(i)->BtnFB->Press();
    // Pressed in row order: the first opens its own page, while the script address and the empty
    // one both fall back to the default.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://social.test/daily01", LineAgency::DefaultFacebookUrl,
                                                          LineAgency::DefaultFacebookUrl}));
    Row(1)->BtnChat->Press();
    ASSERT_EQ(chats.size(), 1u);
    // The shop window's sibling index is passed along with the agency's data.
    EXPECT_EQ(chats[0], std::make_tuple(3, 2, std::string("Daily02"), Window().GetGameObject()->SiblingIndex()));

    // A row fills the shop's transfer form and checks the receiver.
    Row(0)->BtnChuyenKhoan->Press();
    EXPECT_EQ(Field("Input/InputAccount")->GetText(), "Daily01");
    EXPECT_EQ(Field("Input/InputAccountRepeat")->GetText(), "Daily01");
    EXPECT_EQ(shop.Lines("CheckAccountExist"), std::vector<std::string>{"CheckAccountExist Daily01"});

    // Hidden, the rows hide; shown again, they are reused.
    Window().Close();
    EXPECT_FALSE(Row(0));
    // Counts hidden rows as well and is taken before the list is shown again; the same number
    // afterwards proves that no row was added.
    const size_t made = Find(std::string(kList) + "/Content")->Children().size();
    Window().ShowDSDL();
    Step();
    ASSERT_TRUE(shop.Answer<std::vector<AgencyModel>>("GetAgencies 1", {Agency("Daily09", 1, "")}));
    EXPECT_EQ(Find(std::string(kList) + "/Content")->Children().size(), made);
    EXPECT_EQ(Row(0)->NickName->GetText(), "Daily09");
    // One agency now uses one of the three existing rows, and the other two stay hidden.
    EXPECT_FALSE(Row(1));
}

// Two separate conditions: with the switch off the button itself is hidden, with the switch on but
// no callback set it is visible and a press has no effect.
TEST_F(AgencyListTest, WithVoiceChatOffOrNoChatControllerTheChatButtonDoesNothing) {
    ShowList(false);
    EXPECT_FALSE(Row(0)->BtnChat->GetGameObject()->ActiveSelf());
    // The configuration changes between the two halves, so the second list needs a newly built
    // lobby.
    TearDownLobby();
    ShowList(true);
    EXPECT_TRUE(Row(0)->BtnChat->GetGameObject()->ActiveSelf());
    Row(0)->BtnChat->Press();  // no chat controller: nothing happens
}
