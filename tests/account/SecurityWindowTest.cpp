// The profile window's security tab in the lobby scene, against scripted answers of the sandbox:
// the channel states, the verify flows and their dialogs, the update and change forms, and the
// one-time-password kind selector.

#include "account/ChangeEmail.h"
#include "account/HeaderBaoMat.h"
#include "account/OtpSelector.h"
#include "account/PanelBaoMat.h"
#include "account/SecurityFixture.h"
#include "account/SecurityStatus.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"

namespace {

// Signs in a scripted account, opens the security tab, presses its controls by path, then compares
// the texts shown with the body the sandbox received. An answer or account that differs from the
// default is set before the press that needs it, because the request follows at once. The request
// counts passed to PressAndWait add up within a test, so a second press on the same route waits
// for 2. The last test needs no window: it builds a selector on the canvas and drives that
// directly.
class SecurityWindowTest : public SecurityFixture {};

}  // namespace

TEST_F(SecurityWindowTest, EachStatusShowsItsChannelsButtonsAndTabs) {
    for (int32_t status = 0; status <= 7; ++status) {
        SCOPED_TRACE(status);
        SignIn(Account(status, status));
        // Closing first makes OpenSecurity a new showing, so the tab is filled from the account
        // just signed in.
        Window().Close();
        OpenSecurity();
        // The expected channels come from the same decoding the program has, so this loop checks
        // that the window agrees with SecurityStatus, not the decoding itself.
        const auto c = SecurityStatus::Of(static_cast<ESecurityType>(status));
        EXPECT_EQ(Info("TxtEmailStatus"), Phrase(c.email ? "se08" : "se05"));
        EXPECT_EQ(Info("TxtPhoneStatus"), Phrase(c.mobile ? "se07" : "se06"));
        EXPECT_EQ(Info("TxtTavloStatus"), Phrase(c.tavlo ? "se79" : "se78"));
        EXPECT_EQ(Button(std::string(kInfo) + "/BtnVerifyEmail").Interactable(), !c.email);
        EXPECT_EQ(Button(std::string(kInfo) + "/BtnVerifyPhone").Interactable(), !c.mobile);
        EXPECT_EQ(Button(std::string(kInfo) + "/BtnVerifyTavlo").Interactable(), !c.tavlo);
        // Verify and change go together: on a confirmed channel the verify button stays but is
        // disabled, while the change button disappears.
        EXPECT_EQ(Shown(std::string(kInfo) + "/BtnChangeEmail"), !c.email);
        EXPECT_EQ(Shown(std::string(kInfo) + "/BtnChangePhone"), !c.mobile);
        EXPECT_EQ(Shown(std::string(kInfo) + "/BtnChangeTavlo"), !c.tavlo);
        // Written out by hand, unlike the channels: 0 and 2 keep the further tabs closed, while 1
        // and 3 to 7 open them.
        const bool open = status != 0 && status != 2;
        EXPECT_EQ(SecurityStatus::IsProtected(static_cast<ESecurityType>(status)), open);
        for (const char* tab : {"BtnSMSPlus", "BtnBaoMatDangNhap", "BtnKetAnToan", "BtnQuanLiGame"})
            EXPECT_EQ(Shown(std::string(kWin) + "/Header/" + tab), open) << tab;
        EXPECT_EQ(Shown(std::string(kInfo) + "/BtnUpdateSecurity"), status != 7);
    }
    // Each showing opens on the information tab; a kind outside the tabs does nothing.
    auto& header = *Find(std::string(kWin) + "/Header")->GetComponent<HeaderBaoMat>();
    Press(std::string(kWin) + "/Header/BtnKetAnToan");
    EXPECT_TRUE(Shown(std::string(kWin) + "/PanelKetAnToan"));
    // 7 names no panel, so LoadKindPanel must leave the one opened by the press above in place.
    header.kindShow = static_cast<HeaderBaoMat::KindShowPanel>(7);
    header.LoadKindPanel();
    EXPECT_TRUE(Shown(std::string(kWin) + "/PanelKetAnToan"));
    Window().Close();
    OpenSecurity();
    EXPECT_TRUE(Shown(kInfo));
    EXPECT_FALSE(Button(std::string(kWin) + "/Header/BtnThongTin").Interactable());

    // Without an account: no further tabs and "se68".
    Window().Close();
    Core()->AccountInfo.reset();
    OpenSecurity();
    EXPECT_FALSE(Shown(std::string(kWin) + "/Header/BtnSMSPlus"));
    EXPECT_EQ(Notify(), Phrase("se68"));
}

TEST_F(SecurityWindowTest, EmptyValuesBecomeInputsForTheUpdateWhichSendsAllFourAsTheyStand) {
    AccountModel a = Account(1);
    // One value is absent and the other an empty string; both must count as empty and turn into
    // inputs.
    a.Email.reset();
    a.Passport = "";
    SignIn(a);
    OpenSecurity();
    EXPECT_FALSE(Shown(std::string(kInfo) + "/EmailObj"));
    EXPECT_TRUE(Shown(std::string(kInfo) + "/IfEmail"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "/PassportObj"));
    EXPECT_TRUE(Shown(std::string(kInfo) + "/PhoneObj"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "/IfPhoneNum"));
    EXPECT_EQ(Info("PhoneObj/TxtPhoneNum"), "0901234567");

    // A hidden input still holds what was typed before, and goes too.
    Field(std::string(kInfo) + "/IfPhoneNum")->SetText("0900000000");
    Field(std::string(kInfo) + "/IfEmail")->SetText("new@mail.test");
    Field(std::string(kInfo) + "/IfPassport")->SetText("P123");
    Answer(&DomainConfig::UpdateAccountUrl, "update", R"({"c":-1004})");
    PressAndWait(std::string(kInfo) + "/BtnUpdateSecurity", "/test/update", 1);
    // The whole object is compared. Mobile carries the hidden input's 0900000000, not the
    // account's 0901234567, and the untouched Tavlo goes as an empty string, not left out.
    EXPECT_EQ(LastBody("/test/update"),
              (nlohmann::json{{"Mobile", "0900000000"}, {"Passport", "P123"}, {"Email", "new@mail.test"}, {"Tavlo", ""}}));
    EXPECT_EQ(Notify(), Utils::MappingMessage(-1004));
    // A refused update must not cost the player what was typed.
    EXPECT_EQ(Field(std::string(kInfo) + "/IfEmail")->GetText(), "new@mail.test");
    EXPECT_FALSE(LoadingShown());

    // A request that fails in transport: "me11", the overlay hidden.
    (*GameManager::GameConfig()->DomainConfig).UpdateAccountUrl = "http://127.0.0.1:1/api/Profile/UpdateSecurityInfo";
    // This request never reaches the sandbox, so there is no count to wait for; the notification
    // is polled instead.
    Press(std::string(kInfo) + "/BtnUpdateSecurity");
    ASSERT_TRUE(Until([&] { return Notify() == Phrase("me11"); }));
    EXPECT_FALSE(LoadingShown());
}

// Two dialogs in a chain: a code sent to the confirmed mobile is verified first, and that success
// runs the continuation that opens the Tavlo dialog for binding.
TEST_F(SecurityWindowTest, VerifyingTheTavloOverAConfirmedMobileProvesTheMobileFirst) {
    SignIn(Account(4));
    OpenSecurity();
    Press(std::string(kInfo) + "/BtnVerifyTavlo");
    Step();
    EXPECT_EQ(Security().Describe(), "mobile dialog");
    EXPECT_FALSE(Shown(kInfo));
    EXPECT_EQ(Text(Dialog("PanelPhoneBaoMat", "TxtTitle")), Phrase("se85"));
    EXPECT_EQ(Text(Dialog("PanelPhoneBaoMat", "TxtPhoneNum")), "0901234567");
    PressAndWait(Dialog("PanelPhoneBaoMat", "BtnGetOtp"), "/test/sms", 1);
    // The service number depends on the dialog's role: 22 for this proof, 14 when the mobile
    // itself is being bound, as the next test shows.
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 22);
    EXPECT_EQ(Notify(), Phrase("se76"));

    // A wrong code: the server's text, the dialog stays with its continuation.
    Answer(&DomainConfig::VerifySmsOtp, "verifysms", R"({"c":-1003,"p":[1,5]})");
    Field(Dialog("PanelPhoneBaoMat", "InputOtp"))->SetText("000000");
    PressAndWait(Dialog("PanelPhoneBaoMat", "BtnConfirm"), "/test/verifysms", 1);
    // The values in "p" must reach MappingMessage with the code, so both are part of the expected
    // text.
    EXPECT_EQ(Notify(), Utils::MappingMessage(-1003, nlohmann::json{1, 5}));
    EXPECT_TRUE(Shown(Dialog("PanelPhoneBaoMat", "BtnConfirm")));
    // A proving dialog confirms through /test/verifysms; nothing may be bound by it.
    EXPECT_EQ(Requests("/test/confirmmobile"), 0u);

    Answer(&DomainConfig::VerifySmsOtp, "verifysms", R"({"c":0})");
    // The code is not typed again; the scripted answer alone changes. The count is 2 because the
    // refused try was the first.
    PressAndWait(Dialog("PanelPhoneBaoMat", "BtnConfirm"), "/test/verifysms", 2);
    EXPECT_FALSE(Shown(Dialog("PanelPhoneBaoMat", "BtnConfirm")));
    EXPECT_EQ(Security().Describe(), "Tavlo dialog");
    EXPECT_EQ(Text(Dialog("PanelConfirmTavlo", "TxtTitle")), Phrase("se78"));
    Step();
    PressAndWait(Dialog("PanelConfirmTavlo", "BtnGetOtp"), "/test/tavlo", 1);
    // 1 goes with the binding dialog; the same button sends 0 when the Tavlo is used as a proof.
    EXPECT_EQ(LastBody("/test/tavlo")["IsVerify"], 1);
    EXPECT_EQ(Notify(), Phrase("se82"));

    // Binding: the confirmation, then the refresh closes the dialog.
    AccountModel confirmed = Account(7, 7);
    // The refresh after the confirmation must find status 7. If that fetch failed, the dialog
    // would stay open and the wait below would run out.
    Serve(confirmed);
    Core()->Connector->AuthenToken = "bearer-token";
    PressAndWait(Dialog("PanelConfirmTavlo", "BtnConfirm"), "/test/confirmtavlo", 1);
    // The confirmation's arrival does not mean the dialog has closed; that waits for the account
    // fetch after it, hence the polling.
    ASSERT_TRUE(Until([&] { return Security().Describe() == "information"; }));
    EXPECT_EQ(Info("TxtTavloStatus"), Phrase("se79"));
    EXPECT_FALSE(LoadingShown());
}

TEST_F(SecurityWindowTest, VerifyingTheMobileOverAConfirmedTavloProvesTheTavloFirst) {
    SignIn(Account(3));
    OpenSecurity();
    Press(std::string(kInfo) + "/BtnVerifyPhone");
    Step();
    EXPECT_EQ(Security().Describe(), "Tavlo dialog");
    EXPECT_EQ(Text(Dialog("PanelConfirmTavlo", "TxtTitle")), Phrase("se86"));
    PressAndWait(Dialog("PanelConfirmTavlo", "BtnGetOtp"), "/test/tavlo", 1);
    EXPECT_EQ(LastBody("/test/tavlo")["IsVerify"], 0);
    // As a proof, the Tavlo dialog confirms through /test/verifytavlo, not the /test/confirmtavlo
    // used for binding.
    PressAndWait(Dialog("PanelConfirmTavlo", "BtnConfirm"), "/test/verifytavlo", 1);
    EXPECT_EQ(Security().Describe(), "mobile dialog");
    EXPECT_EQ(Text(Dialog("PanelPhoneBaoMat", "TxtTitle")), Phrase("se87"));
    Step();
    PressAndWait(Dialog("PanelPhoneBaoMat", "BtnGetOtp"), "/test/sms", 1);
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 14);

    // Without a proof to give, the binding dialog opens at once.
    Window().Close();
    // Status 0 has no confirmed channel, so the title is se87, the binding one, with no Tavlo
    // dialog before it.
    SignIn(Account(0));
    OpenSecurity();
    Press(std::string(kInfo) + "/BtnVerifyPhone");
    EXPECT_EQ(Security().Describe(), "mobile dialog");
    EXPECT_EQ(Text(Dialog("PanelPhoneBaoMat", "TxtTitle")), Phrase("se87"));
}

TEST_F(SecurityWindowTest, ALaterShowReplacesTheRoleAndARefreshClosesTheDialog) {
    SignIn(Account(0));
    OpenSecurity();
    int continued = 0;
    // Had this first role survived the second call, confirming would go to /test/verifysms and
    // raise the counter; both are checked to stay at 0.
    Security().ShowConfirmPhone("secure", "0901234567", 0, [&] { ++continued; });
    Security().ShowConfirmPhone("secure", "0901234567", 1, {});
    Step();
    Field(Dialog("PanelPhoneBaoMat", "InputOtp"))->SetText("123456");
    // A failed account fetch after the confirmation leaves the dialog open.
    PressAndWait(Dialog("PanelPhoneBaoMat", "BtnConfirm"), "/test/confirmmobile", 1);
    EXPECT_EQ(Requests("/test/verifysms"), 0u);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(LastBody("/test/confirmmobile")["Otp"], "123456");
    EXPECT_EQ(Security().Describe(), "mobile dialog");

    // Any account refresh closes it.
    GameManager::OnGetAccountInfo.Raise();
    // Checked with no waiting, so the closing has to happen within Raise itself.
    EXPECT_EQ(Security().Describe(), "information");
    EXPECT_TRUE(Shown(kInfo));
}

TEST_F(SecurityWindowTest, AChangeFormSendsItsFieldAloneAndClosesAfterTheRefresh) {
    SignIn(Account(0));
    OpenSecurity();
    Press(std::string(kInfo) + "/BtnChangeEmail");
    Step();
    EXPECT_FALSE(Shown(std::string(kInfo) + "/BtnVerifyEmail"));
    // The form is a page of its own over the information page.
    const std::string form = "Canvas/PanelProfile/Window/PanelHoso/PanelBaoMat/PanelThongTin/PanelChangeEmail";
    Field(form + "/InputNewEmail")->SetText("other@mail.test");
    Answer(&DomainConfig::UpdateAccountUrl, "update", R"({"c":-1004})");
    PressAndWait(form + "/BtnChange", "/test/update", 1);
    // The account has a mobile, yet Mobile goes as an empty string: the form fills in its own
    // field and leaves the other three blank.
    EXPECT_EQ(LastBody("/test/update"),
              (nlohmann::json{{"Mobile", ""}, {"Passport", ""}, {"Email", "other@mail.test"}, {"Tavlo", ""}}));
    EXPECT_EQ(Notify(), Utils::MappingMessage(-1004));
    EXPECT_EQ(Field(form + "/InputNewEmail")->GetText(), "other@mail.test");
    EXPECT_TRUE(Shown(form));

    Answer(&DomainConfig::UpdateAccountUrl, "update", R"({"c":0,"m":"fresh-token"})");
    AccountModel changed = Account(0);
    changed.Email = "other@mail.test";
    // Set before the second press, since the refresh it causes must bring the new address for the
    // page below to show it.
    Serve(changed);
    PressAndWait(form + "/BtnChange", "/test/update", 2);
    ASSERT_TRUE(Until([&] { return !Shown(form); }));
    EXPECT_TRUE(Shown(std::string(kInfo) + "/BtnVerifyEmail"));
    EXPECT_EQ(Info("EmailObj/TxtEmail"), "other@mail.test");
    // Success empties the input for the next opening, whereas the refusal above kept its text.
    EXPECT_EQ(Field(form + "/InputNewEmail")->GetText(), "");
}

TEST_F(SecurityWindowTest, TheKindSelectorFollowsTheDropdown) {
    Platform::GameObject* holder = LayoutKit::Node("SelectorHost", Find("Canvas"), false);
    auto* selector = holder->AddComponent<OtpSelector>();
    selector->showListObject = LayoutKit::AddDropdown(holder, "Kind", ShowListObject::KindShowList::OTP);
    selector->BtnGetOtp = LayoutKit::AddButton(holder, "BtnGetOtp", "Get code");
    selector->TxtNote = LayoutKit::AddText(holder, "TxtNote", "");
    selector->notify = LayoutKit::AddText(holder, "Notify", "");
    // An arbitrary number that has to come back unchanged as ServiceID in the SMS request below.
    selector->serviceId = 17;
    selector->showListObject->GetGameObject()->SetActive(true);
    // Shown only once the dropdown, button and texts are assigned, so code that runs on activation
    // finds them set.
    holder->SetActive(true);
    Step();
    // Kind 2 has no code to request, so its button is hidden. An empty kind behaves like 3, with
    // the same button and note.
    const struct {
        const char* kind;
        bool button;
        const char* note;
    } kinds[] = {{"1", true, "se26"}, {"2", false, "se33"}, {"3", true, "se81"}, {"", true, "se81"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        selector->showListObject->SetValueObject(k.kind);
        EXPECT_EQ(selector->BtnGetOtp->GetGameObject()->ActiveSelf(), k.button);
        EXPECT_EQ(selector->TxtNote->GetText(), Phrase(k.note));
    }
    selector->showListObject->SetValueObject("1");
    selector->GetOtp();
    ASSERT_TRUE(UntilRequests("/test/sms", 1));
    EXPECT_EQ(LastBody("/test/sms")["ServiceID"], 17);
    EXPECT_EQ(selector->notify->GetText(), Phrase("se76"));
    selector->showListObject->SetValueObject("3");
    // The chosen kind decides the route: 1 asks for an SMS with the service number, 3 asks the
    // Tavlo route with IsVerify 0.
    selector->GetOtp();
    ASSERT_TRUE(UntilRequests("/test/tavlo", 1));
    EXPECT_EQ(LastBody("/test/tavlo")["IsVerify"], 0);
    EXPECT_EQ(selector->notify->GetText(), Phrase("se82"));
    // Hidden, it stops following the dropdown.
    holder->SetActive(false);
    // Kind 2 would have set the note to se33; the se81 left from kind 3 shows that the change was
    // not followed.
    selector->showListObject->SetValueObject("2");
    EXPECT_EQ(selector->TxtNote->GetText(), Phrase("se81"));
}
