// The forgot-password window and the change-password page in the lobby scene, against scripted
// answers of the sandbox (the captcha from its identity service).

#include "account/ChangePassWord.h"
#include "account/FormFields.h"
#include "account/ChooseWayChangePassword.h"
#include "account/PasswordRules.h"
#include "account/ProfileFormsFixture.h"
#include "account/ResetPasswordInputEmail.h"
#include "account/ResetPasswordTavlo.h"
#include "core/Utils.h"

namespace {

class PasswordFormsTest : public ProfileFormsFixture {
protected:
    static constexpr const char* kForgot = "Canvas/PanelProfile/Window/PanelForgetPassword";
    static constexpr const char* kReset = "Canvas/PanelProfile/Window/PanelForgetPassword/PanelResetPassword";
    static constexpr const char* kChange = "Canvas/PanelProfile/Window/PanelHoso/PanelChangePassWord";

    void SetUp() override {
        LoadLobby(ProfileConfig());
        Answer(&DomainConfig::ResetPassword, "reset", R"({"c":0})");
        Answer(&DomainConfig::ResetPasswordByEmail, "mail", R"({"c":0})");
        Answer(&DomainConfig::ConfirmPasswordByEmail, "mailconfirm", R"({"c":0})");
        Answer(&DomainConfig::ChangePassword, "change", R"({"c":0})");
    }

    std::string Sms(const char* child) { return std::string(kReset) + "/PanelResetPasswordSms/" + child; }
    std::string Mail(const char* page, const char* child) {
        return std::string(kReset) + "/PanelResetPasswordEmail/" + page + "/" + child;
    }
    std::string Changing(const char* child) { return std::string(kChange) + "/PanelChange/" + child; }
    // Chooses a way from the opened list; the form's buttons are bound a frame later.
    void Way(const char* button) {
        Find(std::string(kReset) + "/ChooseWay")->GetComponent<Platform::Button>()->Press();
        Press(std::string(kReset) + "/ListWays/" + button);
        Step();
    }
    void Type(const std::string& path, const std::string& text) { Field(path)->SetText(text); }
    std::string Typed(const std::string& path) { return Field(path)->GetText(); }
    size_t Captchas() { return Requests("/api/Captcha/Get"); }

    // Opens the forgot-password window and waits for its captcha.
    void OpenForgot() {
        const size_t before = Captchas();
        Window().ShowForgetPassword();
        ASSERT_TRUE(UntilRequests("/api/Captcha/Get", before + 1));
    }
    void FillSms(const std::string& password, const std::string& repeated) {
        Type(Sms("InputAccount"), "guarded");
        Type(Sms("InputOTP"), "246810");
        Type(Sms("InputPassword"), password);
        Type(Sms("InputRepeatPassword"), repeated);
        Type(Sms("InputCaptcha"), kCaptchaText);
    }
    // Presses `button` and waits for `count` requests to `part` and the answer.
    void PressAndWait(const std::string& button, const std::string& part, size_t count) {
        Press(button);
        ASSERT_TRUE(UntilRequests(part, count)) << part;
    }
    void OpenChange() {
        const size_t before = Captchas();
        Window().ShowProflie();
        Tabs().ShowChangePassword();
        ASSERT_TRUE(UntilRequests("/api/Captcha/Get", before + 1));
    }
    void FillChange(const std::string& old, const std::string& secret, const std::string& repeated) {
        Type(Changing("OldPassword"), old);
        Type(Changing("NewPassword"), secret);
        Type(Changing("RepeatPassword"), repeated);
        Type(Changing("Captcha"), kCaptchaText);
    }
    Platform::Text& ChangeNotify() { return *Find(Changing("Notify"))->GetComponent<Platform::Text>(); }
};

}  // namespace

TEST(PasswordRules, TheResetChecksPresenceThenEquality) {
    const struct {
        std::string account, secret, repeated, code, captcha;
        std::optional<std::string> refusal;
    } cases[] = {
        {"", "abc", "abc", "1", "c", "me-999000"},     {"a", "", "", "1", "c", "me-999000"},
        {"a", "abc", "abc", "", "c", "me-999000"},     {"a", "abc", "abc", "1", "", "me-999000"},
        {"a", "abc", "ABC", "1", "c", "auth22"},       {"a", "abc", "abc", "1", "c", std::nullopt},
        {"a", "", "x", "1", "c", "me-999000"},  // empty before unequal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account + "/" + c.secret + "/" + c.repeated);
        EXPECT_EQ(PasswordRules::Reset({c.account, c.secret, c.repeated, c.code, c.captcha}, c.secret, c.repeated),
                  c.refusal);
    }
}

TEST(PasswordRules, TheChangeChecksLengthsInCharactersOldBeforeNew) {
    const std::string s5(5, 'a'), s6(6, 'a'), s18(18, 'a'), s19(19, 'a');
    // Six and eighteen characters of two bytes each: lengths in bytes would refuse them.
    const std::string vi6 = "đăngkí", vi18 = "đăngkíđăngkíđăngkí";
    const struct {
        std::string old, secret, repeated, captcha;
        std::optional<std::string> refusal;
    } cases[] = {
        {"", s6, s6, "c", "me-999000"}, {s6, s6, s6, "", "me-999000"}, {s5, s5, s6, "c", "pr33"},
        {s19, s6, s6, "c", "pr33"},     {s6, s5, s5, "c", "pr34"},     {s6, s19, s19, "c", "pr34"},
        {s6, s18, s6, "c", "pr35"},     {s6, s18, s18, "c", std::nullopt}, {s18, s6, s6, "c", std::nullopt},
        {vi6, vi18, vi18, "c", std::nullopt}, {s5, "abc", "abc", "c", "pr33"}, {s6, "abc", "abc", "c", "pr34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old + "/" + c.secret);
        EXPECT_EQ(PasswordRules::Change(c.old, c.secret, c.repeated, c.captcha), c.refusal);
    }
}

TEST_F(PasswordFormsTest, TheWayChooserOpensOnSmsAndShowsOneWayAtATime) {
    OpenForgot();
    auto& chooser = *Find(std::string(kReset) + "/ChooseWay")->GetComponent<ChooseWayChangePassword>();
    auto title = [&] { return Text(std::string(kReset) + "/NameWay"); };
    EXPECT_TRUE(Shown(Sms("InputAccount")));
    EXPECT_EQ(title(), Phrase("pr29"));

    const struct {
        const char* button;
        const char* shown;
        const char* key;
    } ways[] = {{"BtnTavlo", "PanelTavlo", "pr42"},
                {"BtnEmail", "PanelResetPasswordEmail/PanelInputEmail", "pr30"},
                {"BtnSms", "PanelResetPasswordSms", "pr29"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        chooser.ToggleList();
        EXPECT_TRUE(Shown(std::string(kReset) + "/ListWays"));
        FormFields::SetText(chooser.notify, "old text");
        // The e-mail confirmation is hidden by every choice, even while its way is chosen.
        Find(std::string(kReset) + "/PanelResetPasswordEmail/PanelConfirmEmail")->SetActive(true);
        Press(std::string(kReset) + "/ListWays/" + way.button);
        EXPECT_FALSE(Shown(std::string(kReset) + "/ListWays"));
        EXPECT_EQ(title(), Phrase(way.key));
        EXPECT_EQ(Text(std::string(kReset) + "/Notify"), "");
        EXPECT_TRUE(Shown(std::string(kReset) + "/" + way.shown));
        EXPECT_FALSE(Find(std::string(kReset) + "/PanelResetPasswordEmail/PanelConfirmEmail")->ActiveSelf());
        int shown = 0;
        for (const char* p : {"PanelResetPasswordSms", "PanelTavlo", "PanelResetPasswordEmail"})
            shown += Shown(std::string(kReset) + "/" + p);
        EXPECT_EQ(shown, 1);
    }

    // Hidden on the Tavlo way, the window reopens on SMS.
    Way("BtnTavlo");
    Window().Close();
    OpenForgot();
    EXPECT_TRUE(Shown(Sms("InputAccount")));
    EXPECT_FALSE(Shown(std::string(kReset) + "/PanelTavlo"));
}

TEST_F(PasswordFormsTest, TheCodeRequestsNameTheirServiceAndSendAnEmptyAccount) {
    OpenForgot();
    PressAndWait(Sms("BtnGetOtp"), "/api/Account/SendSMS", 1);
    const auto body = LastBody("/api/Account/SendSMS");
    EXPECT_EQ(body["ServiceID"], 11);
    EXPECT_EQ(body["Username"], "");
    // The sandbox refuses an account without a second factor.
    EXPECT_EQ(Text(Sms("Notify")), Utils::MappingMessage(-50));
    EXPECT_FALSE(LoadingShown());

    Type(Sms("InputAccount"), "guarded");
    PressAndWait(Sms("BtnGetOtp"), "/api/Account/SendSMS", 2);
    EXPECT_EQ(Text(Sms("Notify")), Phrase("se76"));
    EXPECT_EQ(identity->CodesSent().back(), "sms:guarded:11");

    Way("BtnTavlo");
    Type(std::string(kReset) + "/PanelTavlo/InputAccount", "guarded");
    PressAndWait(std::string(kReset) + "/PanelTavlo/BtnGetOtp", "/api/Account/SendTavlo", 1);
    EXPECT_EQ(Text(std::string(kReset) + "/PanelTavlo/Notify"), Phrase("se82"));
}

TEST_F(PasswordFormsTest, TheSmsResetChecksThenSendsAndTakesAnyCodeFromZero) {
    OpenForgot();
    // Refused by the form: nothing sent.
    FillSms("abc", "abC");
    Press(Sms("BtnResetPassword"));
    EXPECT_EQ(Text(Sms("Notify")), Phrase("auth22"));
    Type(Sms("InputOTP"), "");
    Press(Sms("BtnResetPassword"));
    EXPECT_EQ(Text(Sms("Notify")), Phrase("me-999000"));
    EXPECT_EQ(Requests("/test/reset"), 0u);

    // A refusal by the server: its text and a new captcha; the form stays.
    Answer(&DomainConfig::ResetPassword, "reset", R"({"c":-1012})");
    FillSms("abc", "abc");
    size_t captchas = Captchas();
    PressAndWait(Sms("BtnResetPassword"), "/test/reset", 1);
    EXPECT_EQ(Text(Sms("Notify")), Utils::MappingMessage(-1012));
    EXPECT_GT(Captchas(), captchas);
    EXPECT_FALSE(LoadingShown());
    const auto sent = LastBody("/test/reset");
    EXPECT_EQ(sent["Password"], "abc");  // no length rule: the server judges
    EXPECT_EQ(sent["Username"], "guarded");
    EXPECT_EQ(sent["Otp"], "246810");

    // An unreadable answer is "me11"; a positive code is a success.
    Answer(&DomainConfig::ResetPassword, "reset", "<html>");
    Type(Sms("InputCaptcha"), kCaptchaText);
    PressAndWait(Sms("BtnResetPassword"), "/test/reset", 2);
    EXPECT_EQ(Text(Sms("Notify")), Phrase("me11"));
    Answer(&DomainConfig::ResetPassword, "reset", R"({"c":1})");
    Type(Sms("InputCaptcha"), kCaptchaText);
    captchas = Captchas();
    PressAndWait(Sms("BtnResetPassword"), "/test/reset", 3);
    EXPECT_TRUE(Shown(std::string(kForgot) + "/PanelSuccess"));
    EXPECT_FALSE(Shown(kReset));
    EXPECT_GT(Captchas(), captchas);
    for (const char* f : {"InputAccount", "InputOTP", "InputPassword", "InputRepeatPassword", "InputCaptcha"})
        EXPECT_EQ(Typed(Sms(f)), "") << f;
    EXPECT_EQ(Text(Sms("Notify")), "");
    EXPECT_FALSE(LoadingShown());

    // Hidden, the window returns to its reset page.
    Window().Close();
    OpenForgot();
    EXPECT_TRUE(Shown(kReset));
    EXPECT_FALSE(Shown(std::string(kForgot) + "/PanelSuccess"));
}

TEST_F(PasswordFormsTest, TheMailStepsHandOverTheAccountAndTakeOnlyZero) {
    OpenForgot();
    const size_t opened = Captchas();
    Way("BtnEmail");
    ASSERT_TRUE(UntilRequests("/api/Captcha/Get", opened + 1));
    Press(Mail("PanelInputEmail", "BtnConfirmEmail"));
    EXPECT_EQ(Text(Mail("PanelInputEmail", "Notify")), Phrase("me-999000"));

    // Code 1 is a refusal for this step, with a new captcha.
    Answer(&DomainConfig::ResetPasswordByEmail, "mail", R"({"c":1})");
    Type(Mail("PanelInputEmail", "InputAccount"), "guarded");
    Type(Mail("PanelInputEmail", "InputEmail"), "guarded@mail.test");
    Type(Mail("PanelInputEmail", "InputCaptcha"), kCaptchaText);
    size_t captchas = Captchas();
    PressAndWait(Mail("PanelInputEmail", "BtnConfirmEmail"), "/test/mail", 1);
    EXPECT_EQ(Text(Mail("PanelInputEmail", "Notify")), Utils::MappingMessage(1));
    EXPECT_GT(Captchas(), captchas);
    EXPECT_EQ(LastBody("/test/mail")["Culture"], "vi");

    Answer(&DomainConfig::ResetPasswordByEmail, "mail", R"({"c":0})");
    Type(Mail("PanelInputEmail", "InputCaptcha"), kCaptchaText);
    PressAndWait(Mail("PanelInputEmail", "BtnConfirmEmail"), "/test/mail", 2);
    EXPECT_TRUE(Shown(Mail("PanelConfirmEmail", "TxtEmail")));
    EXPECT_FALSE(Shown(Mail("PanelInputEmail", "InputAccount")));
    EXPECT_EQ(Text(Mail("PanelConfirmEmail", "TxtEmail")), "guarded@mail.test");
    EXPECT_EQ(Text(Mail("PanelConfirmEmail", "TxtAccountName")), "guarded");
    EXPECT_EQ(Text(Mail("PanelInputEmail", "Notify")), Phrase("se72"));
    EXPECT_EQ(Typed(Mail("PanelInputEmail", "InputEmail")), "");

    // Step two: the handed-over account, no captcha; a refusal keeps the form.
    Answer(&DomainConfig::ConfirmPasswordByEmail, "mailconfirm", R"({"c":-1010})");
    Type(Mail("PanelConfirmEmail", "InputNewPassword"), "mậtkhẩu9");
    Type(Mail("PanelConfirmEmail", "InputRepeatNewPassword"), "mậtkhẩu9");
    Type(Mail("PanelConfirmEmail", "InputOTPMail"), "777");
    captchas = Captchas();
    PressAndWait(Mail("PanelConfirmEmail", "BtnResetPass"), "/test/mailconfirm", 1);
    EXPECT_EQ(Text(Mail("PanelConfirmEmail", "Notify")), Utils::MappingMessage(-1010));
    EXPECT_EQ(Captchas(), captchas);
    const auto sent = LastBody("/test/mailconfirm");
    EXPECT_EQ(sent["Username"], "guarded");
    EXPECT_EQ(sent["Password"], "mậtkhẩu9");
    EXPECT_EQ(sent["Otp"], "777");

    Answer(&DomainConfig::ConfirmPasswordByEmail, "mailconfirm", R"({"c":0})");
    PressAndWait(Mail("PanelConfirmEmail", "BtnResetPass"), "/test/mailconfirm", 2);
    EXPECT_TRUE(Shown(std::string(kForgot) + "/PanelSuccess"));
    EXPECT_EQ(Text(Mail("PanelConfirmEmail", "TxtAccountName")), "");
    EXPECT_EQ(Typed(Mail("PanelConfirmEmail", "InputOTPMail")), "");
}

TEST_F(PasswordFormsTest, AConfirmationWithoutAFirstStepSendsAnEmptyAccount) {
    OpenForgot();
    auto& confirm = *Find(std::string(kReset) + "/PanelResetPasswordEmail/PanelConfirmEmail")->GetComponent<ConfirmResetPasswordEmail>();
    confirm.GetGameObject()->SetActive(true);
    Find(std::string(kReset) + "/PanelResetPasswordEmail")->SetActive(true);
    Type(Mail("PanelConfirmEmail", "InputNewPassword"), "abc");
    Type(Mail("PanelConfirmEmail", "InputRepeatNewPassword"), "abd");
    Type(Mail("PanelConfirmEmail", "InputOTPMail"), "777");
    confirm.ResetPassword();
    EXPECT_EQ(Text(Mail("PanelConfirmEmail", "Notify")), Phrase("auth22"));
    Type(Mail("PanelConfirmEmail", "InputRepeatNewPassword"), "abc");
    confirm.ResetPassword();
    ASSERT_TRUE(UntilRequests("/test/mailconfirm", 1));
    EXPECT_EQ(LastBody("/test/mailconfirm")["Username"], "");
    // Hidden, the form empties its inputs.
    Window().Close();
    EXPECT_EQ(Typed(Mail("PanelConfirmEmail", "InputNewPassword")), "");
}

TEST_F(PasswordFormsTest, TheChangeTakesOnlyZeroAndEveryRefusalBringsACaptchaAndRedText) {
    SignIn(AccountModel{});
    OpenChange();
    EXPECT_TRUE(Shown(Changing("OldPassword")));
    FillChange("12345", "abc", "abc");
    Press(Changing("ChangePassword"));
    EXPECT_EQ(ChangeNotify().GetText(), Phrase("pr33"));
    EXPECT_TRUE(Shown(Changing("Notify")));
    EXPECT_EQ(Requests("/test/change"), 0u);

    FillChange("oldpass", "newpass", "newpass");
    const struct {
        const char* answer;
        std::string shown;
    } refusals[] = {
        {R"({"c":1})", Utils::MappingMessage(1)},
        {R"({"c":-1012})", Utils::MappingMessage(-1012)},
        {"Server busy", "Server busy"},
        {"see HTTP://host/error", Phrase("me11")},
        {"", Phrase("me11")},
    };
    size_t sent = 0;
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.answer);
        Answer(&DomainConfig::ChangePassword, "change", r.answer);
        Type(Changing("Captcha"), kCaptchaText);
        const size_t captchas = Captchas();
        PressAndWait(Changing("ChangePassword"), "/test/change", ++sent);
        EXPECT_EQ(ChangeNotify().GetText(), r.shown);
        EXPECT_EQ(ChangeNotify().GetColor(), (Platform::Color{1, 0, 0, 1}));
        EXPECT_GT(Captchas(), captchas);
        EXPECT_EQ(Typed(Changing("OldPassword")), "oldpass");
    }
    // A request that fails in transport.
    (*GameManager::GameConfig()->DomainConfig).ChangePassword = "http://127.0.0.1:1/api/Account/ChangePassword";
    ChangeNotify().SetText("");
    Type(Changing("Captcha"), kCaptchaText);
    Press(Changing("ChangePassword"));
    ASSERT_TRUE(Until([&] { return !ChangeNotify().GetText().empty(); }));
    EXPECT_EQ(ChangeNotify().GetText(), Phrase("me11"));

    Answer(&DomainConfig::ChangePassword, "change", R"({"c":0})");
    Type(Changing("Captcha"), kCaptchaText);
    PressAndWait(Changing("ChangePassword"), "/test/change", ++sent);
    const auto body = LastBody("/test/change");
    EXPECT_EQ(body["OldPassword"], "oldpass");
    EXPECT_EQ(body["NewPassword"], "newpass");
    EXPECT_TRUE(Shown(std::string(kChange) + "/PanelSuccess"));
    EXPECT_FALSE(Shown(std::string(kChange) + "/PanelChange"));
    EXPECT_EQ(Typed(Changing("OldPassword")), "");

    // Back to the summary; a new showing opens on the form with a captcha.
    Press(std::string(kChange) + "/PanelSuccess/BtnSuccessBack");
    EXPECT_FALSE(Shown(kChange));
    EXPECT_TRUE(Shown(std::string(kTabs) + "/PanelHosoInfo"));
    OpenChange();
    EXPECT_TRUE(Shown(Changing("OldPassword")));
    // Hidden, the page empties its fields.
    Type(Changing("OldPassword"), "typed");
    Window().Close();
    EXPECT_EQ(Typed(Changing("OldPassword")), "");
}
