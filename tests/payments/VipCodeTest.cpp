// VIP codes: the completion checks, the routing by the code's state, the activation and the
// play-now sign-in, which takes only an answer that carries an account.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelVipCode.h"
#include "support/EngineTest.h"

namespace {

// Follows a VIP code from its check to the sign-in. The first test calls the completion check
// directly with texts at its limits; the others work on the page, where the state in the server's
// answer leads to the input, update or activation panel, and activation leads on to the success
// panel. Its play-now button makes two requests in a row and replaces the account only when the
// second answer is good. Requests wait in the fixture's `shop` until a test answers them, so the
// page can be read before and after. The expected notices are the shipped Vietnamese phrases,
// which have to be loaded first.
constexpr const char* kIncomplete = "Bạn chưa điền đầy đủ thông tin!";
constexpr const char* kBadNick = "Nickname phải từ 4-13 kí tự và không chứa các từ ngữ nhạy cảm";
constexpr const char* kBadPassword =
    "Mật khẩu từ 8 đến 18 ký tự, gồm chữ hoa, chữ thường, số và ký tự đặc biệt. Không trùng với tài khoản";
constexpr const char* kBadRepeat = "Nhập lại mật khẩu không chính xác";

// Repeats a whole unit and not a byte, so a two-byte letter taken 13 times gives 13 characters in
// 26 bytes.
std::string Repeat(const std::string& unit, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// Builds an answer in which only the state and the expiry vary; the gift amounts and the mobile
// are fixed, because the tests look for them in the panels.
VIPAccountResponse Code(int32_t status, bool expired = false) {
    VIPAccountResponse a;
    a.AccountID = 77;
    a.Username = "vip.owner";
    a.Mobile = "0912345678";
    a.GiftMox = 1500000;
    a.GiftXu = 20000;
    a.Status = status;
    a.IsExpired = expired;
    return a;
}

// The completion's refusals are phrases, read here in Vietnamese.
class VipCodeCompletion : public Platform::Testing::EngineTest {
protected:
    VipCodeCompletion() { Platform::Testing::UseShippedPhrases("Vietnamese"); }
    // The phrase table is shared between tests, so it is put back when this fixture goes.
    ~VipCodeCompletion() override { VerrinLocalization::ResetTable(); }
};

}  // namespace

TEST_F(VipCodeCompletion, ChecksInOrderWithLengthsInCharacters) {
    // Both have the smallest accepted length, 8 and 4 characters, so a row that changes one value
    // fails for that value alone.
    const std::string pass8 = "Abcdef1!", nick4 = "abcd";
    // The lengths are tried on both sides of each limit: nicknames of 3 and 4, 13 and 14,
    // passwords of 7 and 8, 18 and 19. The 13 two-byte letters would be refused if bytes were
    // counted.
    struct {
        const char* what;
        std::string nick, password, repeat;
        std::string error;
    } cases[] = {
        {"empty nickname reported first", "", pass8, pass8, kIncomplete},
        {"empty repeat", nick4, pass8, "", kIncomplete},
        {"nickname of 3", "abc", pass8, pass8, kBadNick},
        {"nickname of 4", nick4, pass8, pass8, ""},
        {"nickname of 13", Repeat("n", 13), pass8, pass8, ""},
        {"nickname of 14", Repeat("n", 14), pass8, pass8, kBadNick},
        {"13 two-byte letters", Repeat("ă", 13), pass8, pass8, ""},
        {"password of 7", nick4, "Abcde1!", "Abcde1!", kBadPassword},
        {"password of 18", nick4, Repeat("p", 18), Repeat("p", 18), ""},
        {"password of 19", nick4, Repeat("p", 19), Repeat("p", 19), kBadPassword},
        {"repeat differs", nick4, pass8, "Abcdef1?", kBadRepeat},
    };
    // The check returns the refusal text itself, and an empty text when the entries are accepted.
    for (const auto& c : cases) EXPECT_EQ(PanelVipCode::CompletionError(c.nick, c.password, c.repeat), c.error) << c.what;
    EXPECT_EQ(PanelVipCode::GiftLine(Code(2)), "<color=#FE427BFF>1.500.000</color> Zul - 20.000 XU");
}

namespace {

class VipCodeTest : public ShopFixture {
protected:
    static constexpr const char* kPage = "Canvas/PanelProfile/Window/PanelVipAndGiftCode/PanelVipCode";

    // The shipped phrases go in before the single override, so that "me11" keeps its short text.
    // The page is opened last, with all phrases ready.
    void SetUp() override {
        SignedIn(ShopConfig());
        Platform::Testing::UseShippedPhrases("Vietnamese");
        Platform::Testing::SetPhrases({{"me11", "Cannot connect."}});
        Open();
    }
    // Shows the page afresh (hiding it empties it).
    void Open() {
        Window().ShowGiftCode();
        Step();
        Window().ShowVipCode();
        Step();
    }
    // Hides the fixture's function of the same name: this one returns a path for Find, Press and
    // Shown, not an object.
    std::string At(const std::string& part) const { return std::string(kPage) + "/" + part; }
    // Sends the check and leaves its answer to the test. With an empty code the page stops it
    // before any request is made.
    void Check(const std::string& code) {
        Type(At("Input/InputVipCode"), code);
        Type(At("Input/InputCaptcha"), "4821");
        Press(At("Input/BtnInput"));
    }
    std::string Notice() { return Text(Find(At("Notify"))); }
    // Kept apart from the text, because the notice can hold a message while it is hidden.
    bool NoticeShown() { return Shown(At("Notify")); }
};

}  // namespace

TEST_F(VipCodeTest, TheCodesStateChoosesThePanelAndOnlyTheNoticesText) {
    // One page at a time: the gift-code page turns to this one, whose back button turns back.
    const std::string gift = "Canvas/PanelProfile/Window/PanelVipAndGiftCode/PanelGiftCode";
    ASSERT_TRUE(Shown(kPage));
    EXPECT_FALSE(Shown(gift));
    Press(At("BtnBack"));
    EXPECT_TRUE(Shown(gift));
    EXPECT_FALSE(Shown(kPage));
    Press(gift + "/BtnVipCode");
    EXPECT_TRUE(Shown(kPage));
    EXPECT_FALSE(Shown(gift));
    struct {
        const char* what;
        VIPAccountResponse answer;
        const char* notice;
        const char* panel;
    } cases[] = {
        // Status 3 leaves the notice as it was (empty on a first check).
        {"to activate", Code(3), "", "Active"},
        {"no such code", Code(0), "vipcode không tồn tại!", "Input"},
        {"used", Code(1), "vipcode đã được sử dụng!", "Input"},
        {"an unknown state counts as used", Code(7), "vipcode đã được sử dụng!", "Input"},
        {"expired, to complete", Code(2, true), "vipcode đã hết hạn sử dụng!", "Update"},
    };
    // The expired code comes last on purpose: the checks after the loop read the update panel that
    // this row leaves open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Check("VIP-1");
        // The captcha stands before the code in the recorded line.
        ASSERT_EQ(shop.calls.back().line, "CheckVipCode 4821 VIP-1");
        // Read before the answer: whatever the state, one answer brings one new captcha.
        const int before = shop.captchas;
        ASSERT_TRUE(shop.Answer("CheckVipCode", c.answer));
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_FALSE(NoticeShown());  // the state never shows the notice
        EXPECT_TRUE(Shown(At(c.panel)));
        EXPECT_EQ(shop.captchas, before + 1);
    }
    // The update panel names the account's mobile; the inputs were emptied.
    EXPECT_EQ(Text(Find(At("Update/TxtMobile"))), "0912345678");
    EXPECT_EQ(Find(At("Input/InputVipCode"))->GetComponent<Platform::InputField>()->GetText(), "");

    // An empty field is refused here and shows the notice.
    Open();
    // The captcha is filled in and the code alone is empty. Unlike the states above, this refusal
    // comes from the page itself and makes the notice visible.
    Check("");
    EXPECT_EQ(Notice(), kIncomplete);
    EXPECT_TRUE(NoticeShown());
}

TEST_F(VipCodeTest, CompletionActivationAndTheSmsCode) {
    Check("VIP-2");
    ASSERT_TRUE(shop.Answer("CheckVipCode", Code(2)));
    ASSERT_TRUE(Shown(At("Update")));
    EXPECT_EQ(Text(Find(At("Update/TxtMox"))), "<color=#FE427BFF>1.500.000</color> Zul - 20.000 XU");
    // Three characters, one below the limit, so the completion check refuses it and no request
    // goes out.
    Type(At("Update/InputNickName"), "abc");
    Type(At("Update/InputPassword"), "Abcdef1!");
    Type(At("Update/InputRepeatPassword"), "Abcdef1!");
    Press(At("Update/BtnUpdate"));
    EXPECT_EQ(Notice(), kBadNick);
    EXPECT_TRUE(shop.Lines("UpdateVipInfo").empty());

    // A refusal (the connector gives "me11" for an empty body) stays on the update panel.
    Type(At("Update/InputNickName"), "newvip");
    Press(At("Update/BtnUpdate"));
    ASSERT_TRUE(shop.Refuse("UpdateVipInfo", "Cannot connect."));
    EXPECT_EQ(Notice(), "Cannot connect.");
    EXPECT_TRUE(Shown(At("Update")));
    // Pressed again without retyping: the entries have to survive a refusal.
    Press(At("Update/BtnUpdate"));
    ASSERT_TRUE(shop.AnswerDone("UpdateVipInfo"));
    EXPECT_TRUE(Shown(At("Active")));
    // Once the completion is accepted, the password does not stay behind in its field.
    EXPECT_EQ(Find(At("Update/InputPassword"))->GetComponent<Platform::InputField>()->GetText(), "");

    Press(At("Active/BtnGetOtpCode"));
    ASSERT_TRUE(shop.AnswerDone("SendSmsVipCode"));
    EXPECT_EQ(Notice(), "Nhận lại mã kích hoạt thành công");

    // An empty code is sent too; the server judges it.
    Press(At("Active/BtnActive"));
    EXPECT_EQ(shop.calls.back().line, "ActiveVipCode []");
    ASSERT_TRUE(shop.AnswerDone("ActiveVipCode"));
    EXPECT_TRUE(Shown(At("Success")));
    // The name comes from the checked code's answer, vip.owner, and not from the nickname newvip
    // typed during the completion.
    EXPECT_EQ(Text(Find(At("Success/TxtSuccess"))),
              "Chúc mừng bạn đã kích hoạt thành công tài khoản <color=yellow>vip.owner</color>");
}

TEST_F(VipCodeTest, PlayNowSignsInOnlyWithAnAccount) {
    Check("VIP-3");
    // State 3 goes straight to activation and skips the update panel.
    ASSERT_TRUE(shop.Answer("CheckVipCode", Code(3)));
    Press(At("Active/BtnActive"));
    ASSERT_TRUE(shop.AnswerDone("ActiveVipCode"));

    // Refused information: the notice, nothing read.
    Press(At("Success/BtnPlayNow"));
    // The first of two requests. The account is asked for only after this one succeeds, so a
    // refusal here ends the attempt.
    ASSERT_TRUE(shop.Refuse("GetVipCodeInfo", "Cannot connect."));
    EXPECT_EQ(Notice(), "Cannot connect.");
    EXPECT_TRUE(shop.Lines("GetVipCodeAccount").empty());

    // An answer without an account keeps the account and the token.
    struct {
        const char* what;
        ClientMessageCode code;
        bool withAccount;
    } bad[] = {{"negative code", static_cast<ClientMessageCode>(-1), true}, {"no account", ClientMessageCode::Done, false}};
    // Either fault is enough to refuse the sign-in: the first row has an account but a negative
    // code, the second a good code but no account.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        Press(At("Success/BtnPlayNow"));
        ASSERT_TRUE(shop.AnswerDone("GetVipCodeInfo"));
        ClientMessage<AccountModel> answer;
        answer.Code = c.code;
        answer.Message = "error text";
        if (c.withAccount) answer.Data = AccountModel{};
        ASSERT_TRUE(shop.Answer("GetVipCodeAccount", answer));
        // The toast shows the page's own phrase and not the answer's "error text".
        EXPECT_EQ(Toast(), "Cannot connect.");
        ASSERT_TRUE(Core()->AccountInfo);
        EXPECT_EQ(Core()->AccountInfo->Nickname, "Tester");
        // No token may be stored for a refused account, or it would no longer belong to the player
        // still signed in.
        EXPECT_TRUE(shop.Lines("SetToken").empty());
        EXPECT_TRUE(Shown(kPage));
    }

    Press(At("Success/BtnPlayNow"));
    ASSERT_TRUE(shop.AnswerDone("GetVipCodeInfo"));
    ClientMessage<AccountModel> good;
    // In a good answer the message field carries the token, which is handed on unchanged.
    good.Message = "token-77";
    good.Data = AccountModel{};
    good.Data->AccountID = 77;
    good.Data->Nickname = "newvip";
    good.Data->GoldBalance = 1500000;
    ASSERT_TRUE(shop.Answer("GetVipCodeAccount", good));
    EXPECT_EQ(shop.Lines("SetToken"), std::vector<std::string>{"SetToken token-77"});
    ASSERT_TRUE(Core()->AccountInfo);
    EXPECT_EQ(Core()->AccountInfo->Nickname, "newvip");
    // A successful sign-in also closes the page, while the refused attempts left it open.
    EXPECT_FALSE(Shown(kPage));
}
