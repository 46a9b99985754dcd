// The login form and the second-factor form in the lobby scene against the sandbox identity
// service: the captcha only after the server asks, the remembered credentials, each showing
// starting empty, the sign-in answers as the form sees them, the captcha failure text, the code
// kinds and deliveries, the code confirmation's answers and the Facebook button without its SDK.

#include "account/LoginFormsFixture.h"
#include "core/Utils.h"
#include "lobby/ProfileWindow.h"
#include "platform/engine/core/Log.h"
#include "support/Phrases.h"

using Platform::Button;

namespace {

class LoginFormsTest : public LoginFormsFixture {};

}  // namespace

TEST_F(LoginFormsTest, CaptchaAppearsOnlyOnceTheServerAsksThenSignsIn) {
    LoadLobby(Config());
    ASSERT_FALSE(Shown("Canvas/PanelLogin"));
    // Through the header: no captcha is sent; the server asks for one.
    HeaderLogin("careful", "pw-careful");
    ASSERT_TRUE(Until([&] { return CaptchaShown(); }));
    EXPECT_TRUE(LastBody("authenticate")["Verify"].is_null());
    EXPECT_TRUE(Shown("Canvas/PanelLogin"));
    EXPECT_EQ(Message(), Phrase("me-1005"));
    EXPECT_TRUE(MessageShown());
    EXPECT_FALSE(SignedIn());
    // The fields of the freshly shown form are empty.
    EXPECT_EQ(Field("Canvas/PanelLogin/InputUserName")->GetText(), "");

    // Again on the full form, with the typed captcha and the token of the picture shown.
    Field("Canvas/PanelLogin/InputUserName")->SetText("careful");
    Field("Canvas/PanelLogin/InputPassword")->SetText("pw-careful");
    Field("Canvas/PanelLogin/InputCaptcha")->SetText(kCaptchaText);
    Find("Canvas/PanelLogin/BtnLogin")->GetComponent<Button>()->Press();
    ASSERT_TRUE(Until([&] { return Shown("Canvas/Header/Frame/HeaderAfferLogin"); }));
    const auto body = LastBody("authenticate");
    EXPECT_EQ(body["Verify"], identity->LastCaptchaToken());
    EXPECT_EQ(body["Captcha"], kCaptchaText);
    EXPECT_TRUE(SignedIn());
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));

    // A wrong captcha fetches a new picture: the token changes, the row stays.
    Core()->Connector->Logout();
    Step();
    HeaderLogin("careful", "pw-careful");
    ASSERT_TRUE(Until([&] { return CaptchaShown(); }));
    const std::string first = identity->LastCaptchaToken();
    Field("Canvas/PanelLogin/InputUserName")->SetText("careful");
    Field("Canvas/PanelLogin/InputPassword")->SetText("pw-careful");
    Field("Canvas/PanelLogin/InputCaptcha")->SetText("0000");
    Form().DoLogin();
    ASSERT_TRUE(Until([&] { return identity->LastCaptchaToken() != first && Message() == Phrase("me-1012"); }));
    EXPECT_TRUE(Until([&] { return CaptchaShown(); }));
}

TEST_F(LoginFormsTest, DoLoginRemembersTheNameAndThePasswordOnlyInTheCredentialStore) {
    LoadLobby(Config());
    Core()->MenuManager->ShowDangNhap();
    Step();
    Platform::LogCapture log;
    Field("Canvas/PanelLogin/InputUserName")->SetText("guarded");
    Field("Canvas/PanelLogin/InputPassword")->SetText("pw-guarded");
    Form().DoLogin();
    EXPECT_EQ(Platform::Settings::Shared().GetString(HeaderManager::UserNameSetting), "guarded");
    EXPECT_EQ(credentials.Read(HeaderManager::PasswordEntry), "pw-guarded");
    for (const char* key : {"password", "Password", HeaderManager::PasswordEntry})
        EXPECT_FALSE(Platform::Settings::Shared().HasKey(key)) << key;
    ASSERT_TRUE(UntilRequests("authenticate", 1));
    EXPECT_FALSE(log.Contains("pw-guarded"));

    // No checks of its own: empty fields go to the server, which refuses.
    Core()->MenuManager->ShowDangNhap();
    Form().DoLogin();
    ASSERT_TRUE(UntilRequests("authenticate", 2));
    EXPECT_EQ(LastBody("authenticate")["Username"], "");
    EXPECT_TRUE(Until([&] { return Message() == Phrase("me-1006"); }));
}

TEST_F(LoginFormsTest, EachShowingStartsEmptyAndReviewModeRemovesForgotPassword) {
    LoadLobby(Config());
    auto* menu = Core()->MenuManager.Get();
    menu->ShowDangNhap();
    Step();
    EXPECT_TRUE(Shown("Canvas/PanelLogin/BtnForgetPassword"));
    Field("Canvas/PanelLogin/InputUserName")->SetText("someone");
    Field("Canvas/PanelLogin/InputPassword")->SetText("typed");
    Form().SetMessage("old text");
    Form().showCaptcha();
    EXPECT_TRUE(MessageShown());
    Find("Canvas/PanelLogin")->SetActive(false);
    menu->ShowDangNhap();
    EXPECT_EQ(Field("Canvas/PanelLogin/InputUserName")->GetText(), "");
    EXPECT_EQ(Field("Canvas/PanelLogin/InputPassword")->GetText(), "");
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(MessageShown());
    EXPECT_FALSE(CaptchaShown());
    // The forgot-password button opens the profile window's page.
    Find("Canvas/PanelLogin/BtnForgetPassword")->GetComponent<Button>()->Press();
    EXPECT_EQ(QuickLinkLoader::Instance()->ProfileInstance()->CurrentPage(), ProfileWindow::Page::ForgetPassword);
}

TEST_F(LoginFormsTest, ReviewModeRemovesTheForgotPasswordButton) {
    LoadLobby(Config(false, 1));
    Core()->MenuManager->ShowDangNhap();
    Step();
    Step();
    EXPECT_EQ(Find("Canvas/PanelLogin/BtnForgetPassword"), nullptr);
}

TEST_F(LoginFormsTest, SignInAnswersAsTheFormSeesThem) {
    LoadLobby(Config());
    const struct {
        const char* name;
        std::string answer;
        const char* message;
        bool loginShown, otpShown;
        std::string otpUser;
    } cases[] = {
        {"otp", R"({"c":2,"p":["guarded"]})", "me2", false, true, "guarded"},
        {"otp-without-name", R"({"c":2})", "me2", false, true, ""},
        {"nickname", R"({"c":3})", "me3", true, false, ""},
        // A "success" without an account is refused as an unreadable answer is, never "Success.".
        {"done-without-account", R"({"c":0,"m":"tok"})", "me11", true, false, ""},
        {"refused", R"({"c":-1006})", "me-1006", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Find("Canvas/PanelLogin")->SetActive(false);
        Find("Canvas/PanelLoginOTP")->SetActive(false);
        Answer(&DomainConfig::LoginUrl, c.name, c.answer);
        const size_t before = Requests(c.name);
        HeaderLogin("anyone", "pw");
        ASSERT_TRUE(UntilRequests(c.name, before + 1));
        EXPECT_FALSE(SignedIn());
        EXPECT_EQ(Shown("Canvas/PanelLogin"), c.loginShown);
        EXPECT_EQ(Shown("Canvas/PanelLoginOTP"), c.otpShown);
        // The message line keeps the code's text, also behind the second-factor form.
        EXPECT_EQ(Message(), Phrase(c.message));
        if (c.otpShown) EXPECT_EQ(OtpForm().Username(), c.otpUser);
        EXPECT_FALSE(Core()->Connector->AuthenToken.has_value());
    }
}

TEST_F(LoginFormsTest, AnUnreadableSignInAnswerEndsTheSpinnerWithItsToast) {
    LoadLobby(Config());
    Answer(&DomainConfig::LoginUrl, "login-unreadable", "<html>oops</html>");
    HeaderLogin("anyone", "pw");
    ASSERT_TRUE(UntilRequests("login-unreadable", 1));
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Toast(), Phrase("me11"));
    EXPECT_FALSE(SignedIn());
}

TEST_F(LoginFormsTest, ARefusedAccountFetchAfterSignInLeavesTheClientSignedOutWithItsText) {
    LoadLobby(Config());
    Sandbox::IdentityService::User plain{.password = "pw-plain"};
    plain.account = {{"Nickname", "Plain"}, {"CurrencyID", 1}};
    identity->AddUser("plain", plain);
    const struct {
        const char* name;
        std::string answer;
        std::string message;
    } cases[] = {
        {"account-refused", R"({"c":-1023})", Utils::MappingMessage(-1023)},
        {"account-unreadable", "<html>", Phrase("me11")},
        {"account-empty", "", Phrase("me11")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(&DomainConfig::GetAccountInfoUrl, c.name, c.answer);
        const size_t before = Requests(c.name);
        HeaderLogin("plain", "pw-plain");
        ASSERT_TRUE(UntilRequests(c.name, before + 1));
        EXPECT_FALSE(SignedIn());
        EXPECT_FALSE(Core()->AccountInfo.has_value());
        EXPECT_EQ(Core()->Connector->AuthenToken.value_or(""), "");
        EXPECT_TRUE(Shown("Canvas/Header/Frame/HeaderBeforeLogin"));
        EXPECT_FALSE(Shown("Canvas/Header/Frame/HeaderAfferLogin"));
        EXPECT_FALSE(Core()->BtnQuickLink && Core()->BtnQuickLink->ActiveInHierarchy());
        EXPECT_FALSE(Core()->BtnListJackPot && Core()->BtnListJackPot->ActiveInHierarchy());
        EXPECT_FALSE(Core()->IsInvoking("CheckAuthencation"));
        EXPECT_FALSE(LoadingShown());
        EXPECT_TRUE(MessageShown());
        EXPECT_EQ(Message(), c.message);
    }
    // The same player once the account answers: signed in, with the floating buttons.
    Answer(&DomainConfig::GetAccountInfoUrl, "account-good", R"({"c":0,"d":{"Nickname":"Plain","CurrencyID":1}})");
    HeaderLogin("plain", "pw-plain");
    ASSERT_TRUE(Until([&] { return Shown("Canvas/Header/Frame/HeaderAfferLogin"); }));
    EXPECT_TRUE(SignedIn());
    EXPECT_TRUE(Core()->IsInvoking("CheckAuthencation"));
}

TEST_F(LoginFormsTest, AFailedCaptchaFetchWritesMe48WhicheverFormAsked) {
    LoadLobby(Config());
    Core()->MenuManager->ShowDangNhap();
    Step();
    // A port nothing listens on: the fetch fails in transport.
    Sandbox::HttpSandbox closed;
    ASSERT_TRUE(closed.Start());
    const std::string dead = closed.BaseUrl();
    closed.Stop();
    GameManager::GameConfig()->DomainConfig->GetCaptchaUrl = dead + "/api/Captcha/Get";
    GameManager::GameConfig()->DomainConfig->GetAccountCaptcha = dead + "/api/Captcha/Get";
    Form().ReCaptcha();
    ASSERT_TRUE(Until([&] { return Message() == Phrase("me48"); }));
    EXPECT_FALSE(CaptchaShown());
    Form().SetMessage("");
    Core()->Connector->GetCaptcha([](const Platform::Picture&) {});  // another form's captcha
    EXPECT_TRUE(Until([&] { return Message() == Phrase("me48"); }));

    // A served captcha shows its picture and the row.
    GameManager::GameConfig()->DomainConfig->GetCaptchaUrl = server.BaseUrl() + "/api/Captcha/Get";
    Form().ReCaptcha();
    ASSERT_TRUE(Until([&] { return CaptchaShown(); }));
    EXPECT_TRUE(Form().imgCaptcha->Texture());
    EXPECT_EQ(*Core()->Connector->_captcha, identity->LastCaptchaToken());
}

TEST_F(LoginFormsTest, CodeKindsNotesAndDeliveries) {
    LoadLobby(Config(true));
    Core()->MenuManager->ShowLoginOTP("guarded");
    Step();
    Step();
    LoginOTP& form = OtpForm();
    ShowListObject& kinds = *form.showListObject;
    ASSERT_EQ(kinds.listKindObject.size(), 3u);  // the password app is offered
    const struct {
        const char* value;
        const char* note;
        bool getButton;
    } notes[] = {{"1", "se26", true}, {"2", "se33", false}, {"3", "se81", true}, {"7", "se81", true}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.value);
        kinds.SetValueObject(n.value);
        EXPECT_EQ(form.TxtNote->GetText(), Phrase(n.note));
        EXPECT_EQ(Shown("Canvas/PanelLoginOTP/BtnGetOtp"), n.getButton);
    }

    // Deliveries: SMS with the sign-in's service id, else the authenticator; no overlay. A code
    // sent is told in the success colour (the theme's green), a refused ask in the error colour.
    const Platform::Color success{0x2E / 255.f, 0xCC / 255.f, 0x71 / 255.f, 1}, failure{0xE7 / 255.f, 0x4C / 255.f, 0x3C / 255.f, 1};
    const struct {
        const char* value;
        const char* user;
        std::string sent;
        std::string notify;
        Platform::Color colour;
    } deliveries[] = {{"1", "guarded", "sms:guarded:12", Phrase("se76"), success},
                      {"3", "guarded", "tavlo:guarded", Phrase("se82"), success},
                      {"1", "nobody", "", Phrase("me-50"), failure}};
    for (const auto& d : deliveries) {
        SCOPED_TRACE(d.sent);
        form.Show(d.user);
        kinds.SetValueObject(d.value);
        const size_t before = identity->CodesSent().size();
        form.GetOtp();
        ASSERT_TRUE(Until([&] { return Shown("Canvas/PanelLoginOTP/Notify") && form.notify->GetText() == d.notify; }));
        EXPECT_EQ(form.notify->GetColor(), d.colour);
        const auto sent = identity->CodesSent();
        if (d.sent.empty())
            EXPECT_EQ(sent.size(), before);
        else
            EXPECT_EQ(sent.back(), d.sent);
        EXPECT_FALSE(LoadingShown());
    }
    EXPECT_EQ(LastBody("SendSMS")["Username"], "nobody");

    // Hidden: the code is cleared, the status line hidden and the dropdown no longer followed.
    form.inputOTP->SetText("1234");
    Find("Canvas/PanelLoginOTP")->SetActive(false);
    kinds.SetValueObject("2");
    EXPECT_EQ(form.TxtNote->GetText(), Phrase("se26"));
    EXPECT_EQ(form.inputOTP->GetText(), "");
    EXPECT_FALSE(form.notify->GetGameObject()->ActiveSelf());
    // Shown again, the note follows the current kind at once.
    Core()->MenuManager->ShowLoginOTP("guarded");
    EXPECT_EQ(form.TxtNote->GetText(), Phrase("se33"));
}

TEST_F(LoginFormsTest, CodeConfirmationAnswers) {
    const std::string account = R"({"AccountID":77,"Username":"guarded","Nickname":"Guarded","CurrencyID":1})";
    const struct {
        const char* name;
        std::string answer;
        bool signedIn;
        std::optional<std::string> token;  // the bearer token afterwards
        const char* toast;
    } cases[] = {
        {"done", R"({"c":0,"m":"tok-0","p":["voice"],"d":)" + account + "}", true, "tok-0", ""},
        // A "success" without an account ends as the password sign-in does: the sign-in failed.
        {"done-without-account", R"({"c":0,"m":"tok-x"})", false, std::nullopt, "me11"},
        {"otp-with-account", R"({"c":2,"m":"tok-2","d":)" + account + "}", true, "tok-2", ""},
        {"nickname-with-account", R"({"c":3,"d":)" + account + "}", true, std::nullopt, ""},
        {"refused", R"({"c":-5,"m":"tok-r"})", false, std::nullopt, "me-5"},
        {"empty", "", false, std::nullopt, ""},
        {"unreadable", "{not json", false, std::nullopt, ""},
    };
    LoadLobby(Config());
    // Something for the account fetch of a completed sign-in.
    Answer(&DomainConfig::GetAccountInfoUrl, "account", R"({"c":0,"d":)" + account + "}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core()->Connector->AuthenToken.reset();
        Core()->AccountInfo.reset();
        Answer(&DomainConfig::AuthenOtpUrl, c.name, c.answer);
        Core()->MenuManager->ShowLoginOTP("guarded");
        Step();
        LoginOTP& form = OtpForm();
        form.inputOTP->SetText(kCode);
        form.LoginOTPEvent();
        ASSERT_TRUE(UntilRequests(c.name, 1));
        EXPECT_EQ(SignedIn(), c.signedIn);
        EXPECT_EQ(Shown("Canvas/PanelLoginOTP"), !c.signedIn);
        EXPECT_EQ(Core()->Connector->AuthenToken, c.token);
        if (c.signedIn) {
            EXPECT_EQ(Core()->AccountInfo->AccountID, 77);
        } else if (std::string(c.name) != "unreadable") {
            EXPECT_EQ(form.inputOTP->GetText(), "");  // refused: the code is cleared
            EXPECT_TRUE(Shown("Canvas/PanelLoginOTP/Notify"));
        } else {
            EXPECT_EQ(form.inputOTP->GetText(), kCode);
        }
        if (*c.toast) EXPECT_EQ(Toast(), CodeText(c.toast));
        EXPECT_FALSE(LoadingShown());
        for (const char* key : {"password", "Password", HeaderManager::PasswordEntry})
            EXPECT_FALSE(Platform::Settings::Shared().HasKey(key)) << key;
        Core()->Connector->Logout();
        Step();
    }
}

TEST_F(LoginFormsTest, SecondFactorEndToEndOnTheSandbox) {
    LoadLobby(Config());
    HeaderLogin("guarded", "pw-guarded");
    ASSERT_TRUE(Until([&] { return Shown("Canvas/PanelLoginOTP"); }));
    EXPECT_EQ(OtpForm().Username(), "guarded");
    Step();
    EXPECT_EQ(OtpForm().TxtNote->GetText(), Phrase("se26"));
    OtpForm().inputOTP->SetText(kCode);
    Find("Canvas/PanelLoginOTP/BtnLogin")->GetComponent<Button>()->Press();
    ASSERT_TRUE(Until([&] { return Shown("Canvas/Header/Frame/HeaderAfferLogin"); }));
    EXPECT_TRUE(SignedIn());
    EXPECT_TRUE(identity->TokenValid(*Core()->Connector->AuthenToken));
    EXPECT_FALSE(Shown("Canvas/PanelLoginOTP"));
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
}

// The toast is a phrase: the Vietnamese text as it always was, and an English line in English.
TEST_F(LoginFormsTest, FacebookWithoutItsSdkShowsAFixedToastAndSendsNothing) {
    LoadLobby(Config());
    Core()->MenuManager->ShowDangNhap();
    Step();
    const size_t before = server.Requests().size();
    for (const char* language : {"Vietnamese", "English"}) {
        SCOPED_TRACE(language);
        Platform::Testing::UseShippedPhrases(language);
        Find("Canvas/PanelLogin/BtnLoginFacebook")->GetComponent<Button>()->Press();
        const std::string toast = Toast();
        if (language == std::string("Vietnamese")) EXPECT_EQ(toast, "Hệ thống Facebook chưa sẵn sàng!");
        else EXPECT_FALSE(toast.empty() || Platform::Testing::HasVietnameseLetter(toast)) << toast;
        RunFor(0.2);
    }
    EXPECT_EQ(server.Requests().size(), before);
}
