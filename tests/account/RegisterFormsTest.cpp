// The register form and the nickname form in the lobby scene against the sandbox identity
// service: the form's own checks in order, a captcha with every message, the answers as the form
// sees them, and the nickname that completes the sign-in of the new player.

#include "account/ProfileFormsFixture.h"

namespace {

class RegisterFormsTest : public ProfileFormsFixture {
protected:
    static constexpr const char* kForm = "Canvas/PanelRegister";
    static constexpr const char* kNick = "Canvas/PanelProfile/Window/PanelUpdateProfile";

    void OpenForm() {
        MenuManager::Instance()->ShowDangKy();
        ASSERT_TRUE(Until([&] { return Register().ImgCaptcha->Texture() != nullptr; }));
    }
    void Fill(bool policy, const std::string& user, const std::string& password, const std::string& repeated,
              const std::string& captcha = kCaptchaText) {
        Register().policy->SetIsOn(policy);
        Field(std::string(kForm) + "/InputUserName")->SetText(user);
        Field(std::string(kForm) + "/InputPassword")->SetText(password);
        Field(std::string(kForm) + "/InputPasswordRepeat")->SetText(repeated);
        Field(std::string(kForm) + "/InputCaptcha")->SetText(captcha);
    }
    std::string Typed(const char* field) { return Field(std::string(kForm) + "/" + field)->GetText(); }
    bool FieldsEmpty() {
        for (const char* f : {"InputUserName", "InputPassword", "InputPasswordRepeat", "InputCaptcha"})
            if (!Typed(f).empty()) return false;
        return true;
    }
    std::string FormMessage() { return Register().TxtMessage->GetText(); }
    bool FormMessageShown() { return Shown(std::string(kForm) + "/TxtMessage"); }
    size_t Captchas() { return Requests("/api/Captcha/Get"); }
    std::string Notice() { return Text(std::string(kNick) + "/TxtNotice"); }
    void Nickname(const std::string& text) {
        Field(std::string(kNick) + "/InputNickName")->SetText(text);
        Press(std::string(kNick) + "/BtnUpdate");
    }
};

}  // namespace

TEST_F(RegisterFormsTest, ChecksComeInOrderEachWithANewCaptcha) {
    LoadLobby(ProfileConfig());
    OpenForm();
    // Shown: the user name focused, the message hidden, one captcha fetched.
    EXPECT_TRUE(Field(std::string(kForm) + "/InputUserName")->IsFocused());
    EXPECT_FALSE(FormMessageShown());
    EXPECT_EQ(Captchas(), 1u);

    const struct {
        const char* name;
        bool policy;
        std::string user, password, repeated;
        const char* phrase;
    } checks[] = {
        {"terms off, whatever the fields", false, "newbie", "pw", "pw", "auth23"},
        {"terms off, empty fields", false, "", "", "x", "auth23"},
        {"no user name", true, "", "pw", "other", "auth21"},
        {"passwords differ in case", true, "newbie", "Secret", "secret", "auth22"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        const size_t captchas = Captchas();
        Fill(c.policy, c.user, c.password, c.repeated);
        Register().DoRegister();
        EXPECT_EQ(FormMessage(), Phrase(c.phrase));
        EXPECT_TRUE(FormMessageShown());
        EXPECT_TRUE(UntilRequests("/api/Captcha/Get", captchas + 1));
        EXPECT_EQ(Typed("InputUserName"), c.user);  // what was typed stays
        EXPECT_EQ(Typed("InputPassword"), c.password);
    }
    EXPECT_EQ(Requests("register"), 0u);
    // An empty message hides the line and also brings a new captcha.
    const size_t captchas = Captchas();
    Register().HideMessage();
    EXPECT_FALSE(FormMessageShown());
    EXPECT_TRUE(UntilRequests("/api/Captcha/Get", captchas + 1));

    // A user name of one space passes the form; the request carries it and the captcha token.
    Fill(true, " ", "pw", "pw");
    Register().DoRegister();
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(UntilRequests("register", 1));
    const auto body = LastBody("register");
    EXPECT_EQ(body["userName"], " ");
    EXPECT_EQ(body["Verify"], identity->LastCaptchaToken());
    EXPECT_EQ(body["Captcha"], kCaptchaText);
    EXPECT_FALSE(LoadingShown());

    // Hidden: the fields are emptied.
    Fill(true, "someone", "pw", "pw");
    Find(kForm)->SetActive(false);
    EXPECT_TRUE(FieldsEmpty());
}

TEST_F(RegisterFormsTest, AnswersAsTheFormSeesThem) {
    LoadLobby(ProfileConfig());
    OpenForm();
    const struct {
        const char* name;
        std::string answer;
        bool emptied, nicknameForm;
        const char* message;  // nullptr: the line is not touched
    } cases[] = {
        {"refused", R"({"c":-46,"m":"taken"})", false, false, "me-46"},
        {"done", R"({"c":0,"m":"a-token","d":{"AccountID":1,"Nickname":"X"}})", true, false, nullptr},
        {"nickname", R"({"c":3})", true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window().Close();
        Register().SetMessage("");
        Answer(&DomainConfig::RegisterUrl, c.name, c.answer);
        const size_t captchas = Captchas();
        Fill(true, "newbie", "pw", "pw");
        Register().DoRegister();
        ASSERT_TRUE(UntilRequests(c.name, 1));
        EXPECT_EQ(FieldsEmpty(), c.emptied);
        EXPECT_EQ(Window().OpenPage() == "nickname", c.nicknameForm);
        if (c.message) {
            EXPECT_EQ(FormMessage(), CodeText(c.message));
            EXPECT_TRUE(Until([&] { return Captchas() > captchas; }));  // the refusal brings a new captcha
        } else {
            EXPECT_FALSE(FormMessageShown());
        }
        // The answer's account and token are not used: nobody is signed in.
        EXPECT_FALSE(SignedIn());
        EXPECT_FALSE(Core()->Connector->AuthenToken);
        EXPECT_FALSE(Core()->AccountInfo);
        EXPECT_FALSE(LoadingShown());
    }
}

TEST_F(RegisterFormsTest, TheNicknameSignsTheNewPlayerIn) {
    LoadLobby(ProfileConfig());
    OpenForm();
    Fill(true, "newbie", "pw-new", "pw-new");
    Register().DoRegister();
    ASSERT_TRUE(Until([&] { return Window().OpenPage() == "nickname"; }));
    Step();  // the form binds its button when it first starts
    EXPECT_EQ(Field(std::string(kNick) + "/InputNickName")->GetText(), "");

    // Refusals on the notice line: the code's text, also for a yes without the account.
    const struct {
        const char* name;
        std::string answer;
        const char* phrase;
    } refusals[] = {{"nick-invalid", R"({"c":-1014})", "me-1014"}, {"nick-no-account", R"({"c":0,"m":"tok"})", "me11"}};
    const std::string nicknameUrl = *GameManager::GameConfig()->DomainConfig->UpdateNicknameUrl;
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        Answer(&DomainConfig::UpdateNicknameUrl, r.name, r.answer);
        Nickname("  odd name ");
        EXPECT_FALSE(LoadingShown());  // no waiting overlay for the nickname
        ASSERT_TRUE(Until([&] { return Notice() == CodeText(r.phrase); }));
        EXPECT_EQ(LastBody(r.name)["nickname"], "  odd name ");  // sent unchanged
        EXPECT_FALSE(SignedIn());
        EXPECT_EQ(Window().OpenPage(), "nickname");
    }
    // An empty nickname goes to the server, which refuses it.
    GameManager::GameConfig()->DomainConfig->UpdateNicknameUrl = nicknameUrl;
    Nickname("");
    ASSERT_TRUE(Until([&] { return Notice() == CodeText("me-1004"); }));
    EXPECT_EQ(LastBody("UpdateNickName")["nickname"], "");

    // The yes: account and token stored, the window and the lobby's forms closed, the header
    // shows the nickname; the notice keeps its last refusal.
    Nickname("Newbie");
    ASSERT_TRUE(Until([&] { return Shown("Canvas/Header/Frame/HeaderAfferLogin"); }));
    EXPECT_TRUE(SignedIn());
    ASSERT_TRUE(Core()->Connector->AuthenToken);
    EXPECT_TRUE(identity->TokenValid(*Core()->Connector->AuthenToken));
    ASSERT_TRUE(Core()->AccountInfo);
    EXPECT_EQ(Core()->AccountInfo->Nickname, "Newbie");
    EXPECT_EQ(Window().OpenPage(), "closed");
    EXPECT_FALSE(Shown(kForm));
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
    EXPECT_EQ(Text("Canvas/Header/Frame/HeaderAfferLogin/TxtUserName"), "Newbie");
    EXPECT_EQ(Field(std::string(kNick) + "/InputNickName")->GetText(), "");
    EXPECT_EQ(Notice(), CodeText("me-1004"));
    EXPECT_EQ(Core()->UserState, GameManager::EUserState::NotChooseGame);
    // Opened again, the form starts empty and still shows the old notice.
    Window().ShowUpdateProfile();
    EXPECT_EQ(Notice(), CodeText("me-1004"));
}
