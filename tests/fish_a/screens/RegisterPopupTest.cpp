// The registration form: the name and password rules on trimmed fields, the refusal popup, and
// good input that only shows the loading overlay until it times out, sending nothing.

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/RegisterPopup.h"
#include "platform/engine/ui/Button.h"

namespace {

using Vurev::RegisterPopup;

// Requests are caught in `sent` through MenuPanel's static sender, so a test can prove that
// nothing went out as well as read what did.
class RegisterPopupTest : public ScreenTesting::ScreenFixture {
protected:
    RegisterPopupTest() {
        Vurev::MenuPanel::sender = [this](Vurev::REQUEST_CODE code, Vurev::SendRequest::Table table) {
            sent.push_back({code, std::move(table)});
            return true;
        };
        form = RegisterPopup::Build(Platform::GameObject::Create("RegisterPopup"));
        Step();
    }
    // The sender is static and its lambda holds this fixture's pointer. Left in place, it would
    // write to a destroyed `sent` when a later test sends something.
    ~RegisterPopupTest() override { Vurev::MenuPanel::sender = nullptr; }

    // Goes through the real button, so the trimming, the check and what follows run as they do for
    // a player; the table of rules calls ValidateInput directly.
    void Submit(const std::string& name, const std::string& password, const std::string& again) {
        form->usernameInput->SetText(name);
        form->passwordInput->SetText(password);
        form->passwordAgainInput->SetText(again);
        form->GetGameObject()->Find("BtnRegister")->GetComponent<Platform::Button>()->Press();
        Step();
    }

    struct Sent {
        Vurev::REQUEST_CODE code;
        Platform::Realtime::ParameterTable table;
    };
    RegisterPopup* form = nullptr;
    std::vector<Sent> sent;
};

TEST_F(RegisterPopupTest, TheRulesHoldOnTrimmedFields) {
    // The raw strings are passed in, so ValidateInput has to trim them itself: " secret\t" and
    // "secret  " both become "secret" and match. Trimming touches only the ends, so "sec ret"
    // keeps its blank and is refused even though both entries agree.
    struct Case {
        const char* name;
        const char* password;
        const char* again;
        bool ok;
    } cases[] = {
        {"player1", "secret", "secret", true},
        {"  player1 ", " secret\t", "secret  ", true},   // surrounding blanks removed
        {"player1", "secret", "secreT", false},           // passwords that differ
        {"fb_player", "secret", "secret", false},         // "fb_" is the social sign-in's
        {"pl", "secret", "secret", false},                // name too short
        {"1player", "secret", "secret", false},           // a name starts with a letter
        {"play er", "secret", "secret", false},
        {"player1", "s", "s", false},                     // password too short
        {"player1", "sec ret", "sec ret", false},         // blanks inside a password
        {"player1", "", "", false},
        {"", "secret", "secret", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegisterPopup::ValidateInput(c.name, c.password, c.again), c.ok)
            << c.name << "/" << c.password << "/" << c.again;
}

TEST_F(RegisterPopupTest, BadInputShowsTheFormatMessageWhoseOkLeavesForThePortal) {
    Submit("fb_player", "secret", "secret");
    EXPECT_TRUE(Shown("BelowPopup/CommandPopup"));
    EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "INCORRECT_REGISTER_FORMAT");
    EXPECT_EQ(screens->FindCommandPopup()->commandCode, Vurev::COMMAND_SERVER::LOGIN_ERROR);
    // The refusal returns before the loading overlay is raised, so the message is not covered by
    // it.
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(RegisterPopupTest, GoodInputOnlyShowsTheLoadingOverlayUntilItTimesOut) {
    Submit(" player1", "secret", "secret");
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_FALSE(Shown("BelowPopup/CommandPopup"));
    // Still up at 19.5 seconds and gone one second later, so the time limit lies between the two
    // checks. Nothing else closes the overlay, as no request was made that could be answered.
    RunFor(19.5);
    EXPECT_TRUE(Shown("LoadingPanel"));
    RunFor(1);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(RegisterPopupTest, TheRegistrationRequestNeedsAToken) {
    // The empty token is tried first, while `sent` is still empty; the single entry found later
    // must then come from the second call.
    RegisterPopup::RequestRegister("player1", "");
    EXPECT_TRUE(sent.empty());
    RegisterPopup::RequestRegister("player1", "t0k3n");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Vurev::REQUEST_CODE::MST_CLIENT_REGISTER);
    const auto& table = sent[0].table;
    // Each value is checked for presence before it is dereferenced, since a missing key or one of
    // another type yields nothing to read.
    ASSERT_TRUE(table.Get<std::string>(1) && table.Get<std::string>(2));
    EXPECT_EQ(*table.Get<std::string>(1), "player1");
    EXPECT_EQ(*table.Get<std::string>(2), "t0k3n");
    ASSERT_TRUE(table.Get<int32_t>(3) && table.Get<int32_t>(4));
    EXPECT_EQ(*table.Get<int32_t>(3), 3);
    EXPECT_EQ(*table.Get<int32_t>(4), Vurev::Config::Merchant);
}

}  // namespace
