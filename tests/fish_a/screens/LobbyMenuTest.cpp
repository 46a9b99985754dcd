// The fish lobby screen: its pages behind their switches, the back key one step a press, the
// exit to the portal with the quit request only while connected, the connect with its loading
// time-out and one-shot login, the rating page's address and the quest placeholder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LobbyFixture.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/screens/CommandPopup.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/UrlOpener.h"
#include "platform/engine/ui/Button.h"

namespace {

using namespace Vurev;
using ScreenTesting::LobbyFixture;

// Drives the lobby screen through its own calls and checks what comes out: visible nodes, label
// texts, requests in `sent` and sounds in `audio->played`. The fixture has already shown the menu
// on its NONE page, so a test begins on the middle page with five switches open. Connects end in
// RecordingMode, which only stores the two actions; a test plays the server by invoking
// `connected`, or lets the loading time run out. Time moves by Step and RunFor, so deadlines are
// checked just before and just after they fall due.
class LobbyMenuTest : public LobbyFixture {
protected:
    // Returns a reference into the shared settings, so a write is seen by the lobby's next check
    // and stays until it is written back.
    FunctionsLock& Gates() { return RivuDazaruApiConfig::Instance().gameData->LockFunction; }
    bool PickerShown() const { return Shown("Lobby/ListRoomPlay/SellectNomalRoomPopup"); }
    bool MiddleShown() const { return Shown("Lobby/MidLobby"); }
    std::string CommandText() const { return TextOf("BelowPopup/CommandPopup/TxtContent"); }
    // The text is compared as well as the popup's visibility, so a different question in the same
    // popup does not count.
    bool ExitQuestionShown() const {
        return Shown("BelowPopup/ConfirmPopup") && TextOf("BelowPopup/ConfirmPopup/TxtContent") == "CONTENT_EXIT_GAME";
    }
};

// One press is used up by a server message, an open window or the normal page, whichever comes
// first in that order. An invitation is the exception: it closes and the same press still raises
// the exit question.
TEST_F(LobbyMenuTest, TheBackKeyTakesOneStepAPress) {
    struct Case {
        const char* name;
        std::function<void()> before;
        LOBBY_TYPE pageAfter;
        bool exitQuestion;
        std::vector<std::string> openAfter;
    };
    // The comma in the first two actions runs left to right: the normal page opens first and the
    // popup then lies over it, which is why the page expected after the press is still NORMAL.
    const Case cases[] = {
        {"a server message takes the key as its OK and the page stays",
         [this] { menu->ShowListRoom(), screens->ShowCommandPopup("message", COMMAND_SERVER::NONE); },
         LOBBY_TYPE::NORMAL, false, {}},
        {"an open window closes and the page stays",
         [this] { menu->ShowListRoom(), screens->ShowHelpPopup(); }, LOBBY_TYPE::NORMAL, false, {}},
        {"the normal page goes back to the middle page", [this] { menu->ShowListRoom(); },
         LOBBY_TYPE::NONE, false, {}},
        {"the middle page asks before leaving", [] {}, LOBBY_TYPE::NONE, true, {"ConfirmPopup"}},
        {"an invitation closes and the step goes on to the question",
         [this] { screens->ShowInvitePopup("Shark invites you", nullptr, nullptr); }, LOBBY_TYPE::NONE,
         true, {"ConfirmPopup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one lobby, so each first returns it to the middle page whatever the case
        // before left behind.
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        Step();
        c.before();
        Step();
        audio->played.clear();
        menu->OnBack();
        Step();
        EXPECT_EQ(menu->lobbyType, c.pageAfter);
        // Both page fields have to move together; a step back that updates only one of them fails
        // here.
        EXPECT_EQ(menu->connectLobbyType, c.pageAfter);
        EXPECT_EQ(ExitQuestionShown(), c.exitQuestion);
        EXPECT_EQ(OpenPopups(), c.openAfter);
        EXPECT_FALSE(Shown("InvitePopup"));
    }
}

// There is no Step between OnBack and the checks, so the hiding has to happen inside the call. The
// sounds were last cleared by the fixture, so the exact list also shows that opening the picker
// added none of its own.
TEST_F(LobbyMenuTest, BackFromAPickerHidesItWithTheMenuMusicAndTheMiddlePage) {
    menu->ShowListRoom();
    ASSERT_TRUE(PickerShown());
    ASSERT_FALSE(MiddleShown());
    menu->OnBack();
    EXPECT_FALSE(PickerShown());
    EXPECT_FALSE(Shown("Lobby/ListRoomPlay"));
    EXPECT_TRUE(MiddleShown());
    EXPECT_EQ(audio->played, std::vector<std::string>{"menu"});
}

// A refusal has to come before anything else happens: the message appears, the middle page stays
// and no request goes out. The switch is a pointer to member, so one loop can close a different
// field in each case.
TEST_F(LobbyMenuTest, AClosedSwitchShowsFeatureLockAndLeavesThePageAsItWas) {
    struct Case {
        const char* name;
        bool FunctionsLock::*gate;
        LOBBY_TYPE page;
    };
    const Case cases[] = {
        {"normal rooms", &FunctionsLock::IsOpenNormal, LOBBY_TYPE::NORMAL},
        {"battle", &FunctionsLock::IsOpenBattle, LOBBY_TYPE::BATTLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gates().*c.gate = false;
        sent.clear();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, c.page);
        Step();
        EXPECT_EQ(CommandText(), "FEATURELOCK");
        EXPECT_FALSE(PickerShown());
        EXPECT_TRUE(MiddleShown());
        EXPECT_TRUE(sent.empty());
        // Opened again so that the next case runs with only its own switch closed.
        Gates().*c.gate = true;
    }
    // The offline game too: no loading overlay, no switch of screen.
    Gates().IsOpenOffline = false;
    // Closes the message left by the battle case before the offline game is tried.
    screens->HideAllPopup();
    menu->StartGameOff();
    EXPECT_EQ(CommandText(), "FEATURELOCK");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_FALSE(Shown("LoadingPanel"));
}

TEST_F(LobbyMenuTest, ShowOpensTheAskedPage) {
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
    Step();
    EXPECT_EQ(menu->lobbyType, LOBBY_TYPE::NORMAL);
    EXPECT_TRUE(PickerShown());
    EXPECT_FALSE(MiddleShown());
    // `sent` is not cleared in this test, so an exact match also shows that the first showing, on
    // the NONE page, sent nothing.
    EXPECT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_JOIN_NORMAL_GAME)});
    bool battleShown = false;
    // The battle page is reached through this hook. The lambda holds a local by reference, so it
    // may be called only while the test body runs.
    menu->selectChallengePopup.show = [&] { battleShown = true; };
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE);
    Step();
    EXPECT_EQ(menu->connectLobbyType, LOBBY_TYPE::BATTLE);
    EXPECT_TRUE(battleShown);
    // The picker was open from the first half, so this shows that going to the battle page closes
    // it.
    EXPECT_FALSE(PickerShown());
}

// RecordingMode never answers, so the loading screen's deadline is what calls the fail action. It
// falls due at 20 s: 19.9 s changes nothing, and 0.2 s more, 20.1 s in total, brings the middle
// page back and drops the overlay and mask.
TEST_F(LobbyMenuTest, TheConnectShowsTheLoadingAndItsTimeOutBringsTheMiddlePageBack) {
    menu->ShowListRoom();
    menu->ConnectToServerLogic();
    EXPECT_EQ(mode->connects, 1);
    EXPECT_TRUE(Shown("LoadingPanel"));
    RunFor(19.9);
    EXPECT_EQ(menu->lobbyType, LOBBY_TYPE::NORMAL);
    RunFor(0.2);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(menu->lobbyType, LOBBY_TYPE::NONE);
    EXPECT_EQ(menu->connectLobbyType, LOBBY_TYPE::NONE);
    EXPECT_TRUE(MiddleShown());
    EXPECT_FALSE(MaskShown());
}

// The login is not sent by the connect but by the action handed to it, so nothing is recorded
// until `connected` is invoked. Two connects followed by one invocation must give exactly one
// login.
TEST_F(LobbyMenuTest, TheConnectedActionSendsTheLoginWithItsTypes) {
    ::MainPlayerInfo::Instance().jsonStr = R"({"UserName":"tester"})";
    menu->ConnectToServerLogic();
    menu->ConnectToServerLogic();  // a second connect keeps the pending login
    ASSERT_TRUE(mode->connected);
    EXPECT_TRUE(sent.empty());
    mode->connected();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, REQUEST_CODE::MST_CLIENT_LOGIN);
    const auto& login = sent[0].table;
    // Keys 1 and 2 are checked only for presence under their types. For the others the null check
    // is an ASSERT, because the pointer is dereferenced right after it.
    EXPECT_NE(login.Get<int32_t>(1), nullptr);
    EXPECT_NE(login.Get<std::string>(2), nullptr);
    ASSERT_NE(login.Get<int32_t>(3), nullptr);
    EXPECT_EQ(*login.Get<int32_t>(3), 3);
    ASSERT_NE(login.Get<int32_t>(4), nullptr);
    EXPECT_EQ(*login.Get<int32_t>(4), Config::Merchant);
    ASSERT_NE(login.Get<std::string>(5), nullptr);
    EXPECT_EQ(*login.Get<std::string>(5), R"({"UserName":"tester"})");
}

// Runs the same exit twice in one lobby, first with the connection flag off, then on. Accepting
// the question sends the quit request only in the second pass, and the second OnBack must be able
// to raise the question again.
TEST_F(LobbyMenuTest, LeavingForThePortalQuitsTheServerOnlyWhileConnected) {
    auto* photon = Platform::GameObject::Create("Photon")->AddComponent<PhotonServer>();
    for (bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected" : "not connected");
        sent.clear();
        photon->isConnect = connected;
        menu->OnBack();
        ASSERT_TRUE(ExitQuestionShown());
        canvas->Find("BelowPopup/ConfirmPopup/BtnOK")->GetComponent<Platform::Button>()->OnClick().Invoke();
        const std::vector<int32_t> expected =
            connected ? std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_QUIT_GAME)} : std::vector<int32_t>{};
        EXPECT_EQ(Codes(), expected);
    }
}

// Asks the same question as the back key, but its OK leads elsewhere. The connection flag is on,
// so an empty `sent` really means that this path sends no quit, not that there was no server to
// tell.
TEST_F(LobbyMenuTest, ThePowerButtonLeavesTheTableAndStaysInTheLobby) {
    auto* photon = Platform::GameObject::Create("Photon")->AddComponent<PhotonServer>();
    photon->isConnect = true;
    menu->ShowListRoom();
    // Drops the request that opening the normal page has just sent.
    sent.clear();
    menu->ClickPower();
    ASSERT_TRUE(ExitQuestionShown());
    canvas->Find("BelowPopup/ConfirmPopup/BtnOK")->GetComponent<Platform::Button>()->OnClick().Invoke();
    Step();
    EXPECT_TRUE(sent.empty());  // no quit request: the player stays in the fish game
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_TRUE(MiddleShown());
    EXPECT_TRUE(OpenPopups().empty());
}

// Each hook reports one half of the loading. The first alone must leave the menu in place; the
// second finds both halves done and switches the screen.
TEST_F(LobbyMenuTest, TheLoadHooksStartTheOfflineGameOnceBothPartsAreLoaded) {
    menu->LoadOfflineSuccess();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    menu->LoadEffectAndFishSuccess();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
}

// The first click comes before the endpoint table is set and must open nothing, which the single
// entry in the opener's list confirms. After that the address is the market prefix followed by
// GOOGLE_LINK.
TEST_F(LobbyMenuTest, TheRateButtonOpensTheStorePageAndTheQuestIsAPlaceholder) {
    auto opener = std::make_shared<Platform::RecordingUrlOpener>();
    Platform::Application::SetUrlOpener(opener);
    menu->ClickRate();  // no endpoint table yet: nothing
    APIUrlConfig table;
    table.GOOGLE_LINK = "com.example.fish";
    RivuDazaruApiConfig::Instance().apiUrlConfig = table;
    menu->ClickRate();
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"market://details?id=com.example.fish"});
    // The opener is set for the whole application, so a fresh recorder replaces the one this test
    // has read.
    Platform::Application::SetUrlOpener(std::make_shared<Platform::RecordingUrlOpener>());

    menu->ClickQuestBtn();
    EXPECT_EQ(CommandText(), "COMMING_SOON");
    EXPECT_EQ(screens->FindCommandPopup()->commandCode, COMMAND_SERVER::COMMING_SOON);
    // Accepting a message with this code only closes it; the lobby stays on its screen.
    screens->ClickCommandAccept();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
