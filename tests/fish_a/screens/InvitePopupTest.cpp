// The lobby's room invitation on the screen layer: 5 s on the manual clock without running an
// action, a second one dropped, OK running its action and closing every popup, and the popup
// state it leaves alone.
#include <gtest/gtest.h>

#include "fish_a/core/protocol/OutGameControl.h"
#include "fish_a/screens/InvitePopup.h"
#include "platform/engine/ui/Button.h"
#include "ScreenFixture.h"

namespace {

using Vurev::LOBBY_TYPE;
using Vurev::SCREEN_CODE;

class InvitePopupTest : public ScreenTesting::ScreenFixture {
protected:
    InvitePopupTest() {
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        Step();
    }
    void Invite(const std::string& text) {
        screens->ShowInvitePopup(text, [this, text] { accepted.push_back(text); }, nullptr);
    }
    void Press(const char* button) {
        canvas->Find((std::string("InvitePopup/") + button).c_str())->GetComponent<Platform::Button>()->Press();
    }
    std::vector<std::string> accepted;
};

TEST_F(InvitePopupTest, AnInvitationLeftAloneClosesAfterFiveSecondsAndASecondIsDropped) {
    Invite("room 1");
    EXPECT_TRUE(Shown("InvitePopup"));
    EXPECT_FALSE(screens->IsShowPopup());
    EXPECT_FALSE(MaskShown());
    RunFor(3.0, 0.1);
    Invite("room 2");
    EXPECT_EQ(TextOf("InvitePopup/TxtContent"), "room 1");
    // The second did not restart the time: the first closes 5 s after it came.
    RunFor(1.9, 0.1);
    EXPECT_TRUE(Shown("InvitePopup"));
    RunFor(0.2, 0.1);
    EXPECT_FALSE(Shown("InvitePopup"));
    EXPECT_TRUE(accepted.empty());
    // Once closed the next one shows.
    Invite("room 3");
    EXPECT_EQ(TextOf("InvitePopup/TxtContent"), "room 3");
}

TEST_F(InvitePopupTest, OkJoinsAndClosesEveryPopupCancelOnlyCloses) {
    struct Case {
        const char* button;
        std::vector<std::string> accepted;
    };
    for (const Case& c : {Case{"BtnOk", {"room 7"}}, Case{"BtnCancel", {}}}) {
        SCOPED_TRACE(c.button);
        accepted.clear();
        screens->ShowHelpPopup();
        Invite("room 7");
        Press(c.button);
        Step();
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_FALSE(Shown("InvitePopup"));
        EXPECT_EQ(Shown("AbovePopup/HelpPopup"), c.accepted.empty());
        screens->HideAllPopup();
    }
    // A screen switch closes it without an answer.
    Invite("room 8");
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
    EXPECT_FALSE(Shown("InvitePopup"));
    EXPECT_TRUE(accepted.empty());
}

TEST_F(InvitePopupTest, TheServersInvitationShowsOnlyInTheLobby) {
    auto* lobby = canvas->Find("Lobby")->GetComponent<Vurev::OutGameControl>();
    ASSERT_NE(lobby, nullptr);
    Vurev::Config::GetInstance(Vurev::ConfigSetting{.battleBetArray = {1000, 2000}});
    auto invitation = [](int64_t room) {
        return Platform::Realtime::OperationResponse{100, 0, "", {{1, int32_t{2}}, {2, int32_t{2}}, {3, room}}};
    };
    lobby->HandleResponseInviteJoinRoom(invitation(5));
    EXPECT_TRUE(Shown("InvitePopup"));
    EXPECT_NE(TextOf("InvitePopup/TxtContent").find(" - 2000(#5)</color>\n"), std::string::npos);
    screens->HideInvitePopup();
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    lobby->HandleResponseInviteJoinRoom(invitation(6));
    EXPECT_FALSE(Shown("InvitePopup"));
    Vurev::Config::Reset();
}

}  // namespace
