// The server-command popup: each command's effect on arrival and what its OK does (pressed
// twice), an unknown command, a command replacing another, and a command that came before the
// popup could be found.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/InGameUI.h"
#include "platform/engine/ui/Input.h"

namespace {

using namespace Vurev;
using ScreenTesting::ScreenFixture;

// Checks how the screen layer shows server commands and what pressing OK does. ShowCommandPopup
// applies a command's immediate effects, fills the popup and stores its action in
// `callbackAccept`; ClickAccept then closes the popup and runs that action. The tests share the
// fixture's `screens`, so each one first shows the screen it needs and afterwards reads the
// current screen, the lobby type and `isShowPopup`. A command that arrives while the popup cannot
// be found is held and shown on a later frame.
class CommandPopupTest : public ScreenFixture {
protected:
    CommandPopup* Popup() { return screens->FindCommandPopup(); }
};

// Where OK leads from the table.
enum class After { Stays, Lobby, BattleLobby, Portal, OfflineLeave };

TEST_F(CommandPopupTest, EachCommandActsOnArrivalAndItsOkRunsOnce) {
    struct Case {
        int code;
        bool shownAfterArrival;  // REGISTER_ERROR quits at once
        // Effects expected on arrival, before OK: the table's auto toggle goes off, the offline
        // auto fire stops, and the idle count stops.
        bool stopsTableShots, stopsOfflineShots, stopsIdleCount;
        After ok;
    };
    // Code 10 is the one row that starts at the offline table, since only it stops the offline
    // shots. The last two rows, 99 and -1, match no listed command, yet still show the popup and
    // lead to the lobby.
    const Case cases[] = {
        {0, true, true, false, false, After::Lobby},         // DISCONNECT_FROM_SERVER
        {1, true, false, false, false, After::Portal},       // LOGIN_ERROR
        {2, true, false, false, false, After::Lobby},        // OTHER_PLAYER_LOGIN
        {3, true, false, false, false, After::Stays},        // NONE
        {4, false, false, false, false, After::Lobby},       // REGISTER_ERROR: at once, OK has nothing
        {5, true, false, false, false, After::Stays},        // KICK_PLAYER_FOR_NOT_ENOUGH_MONEY
        {6, true, false, false, false, After::Lobby},        // NOT_ENOUGHT_CONDITION_JOIN_GAME
        {7, true, false, false, true, After::Portal},        // BLOCK_USER
        {8, true, false, false, false, After::Lobby},        // NOT_CONNECT_AUTHEN_SERVER
        {9, true, false, false, false, After::Stays},        // COMMING_SOON
        {10, true, false, true, false, After::OfflineLeave},  // TIME_OUT_OFFLINE
        {11, true, false, false, false, After::Lobby},       // KICK_PLAYER
        {12, true, false, false, false, After::Stays},       // GET_GAME_DATA_FAIL
        {13, true, false, false, false, After::Portal},      // RE_GET_COOKIE
        {14, true, false, false, false, After::BattleLobby},  // WAITTING_REJECT_VIEWER
        {99, true, false, false, false, After::Lobby},
        {-1, true, false, false, false, After::Lobby},
    };
    auto* idleHost = Platform::GameObject::Create("Idle");
    auto* idle = idleHost->AddComponent<CountTimeInGame>();
    // The table's shots stop: its auto toggle goes off.
    auto* table = dynamic_cast<InGameUI*>(screens->inGamePanel.Get());
    ASSERT_TRUE(table && table->clickAutoButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const SCREEN_CODE from = c.stopsOfflineShots ? SCREEN_CODE::OFFLINE : SCREEN_CODE::IN_GAME_SCREEN;
        // Every pass goes back to its starting screen, because the previous row's OK may have left
        // it for the lobby.
        screens->ShowScreen(from, LOBBY_TYPE::NONE);
        if (c.stopsOfflineShots) OfflineControlUI::instance->autoOn = true;
        idle->isCountTime = true;
        // All that a command may stop is switched on first, so an "off" found later comes from
        // this row's command.
        table->clickAutoButton->SetIsOnWithoutNotify(true);
        // The loading panel is raised on purpose; a command must take it down, or it could cover
        // the popup.
        screens->ShowLoadingScreen(nullptr, "");
        audio->played.clear();

        screens->ShowCommandPopup("text of the command", static_cast<COMMAND_SERVER>(c.code));
        EXPECT_FALSE(Shown("LoadingPanel"));
        EXPECT_EQ(Shown("BelowPopup/CommandPopup"), c.shownAfterArrival);
        EXPECT_EQ(screens->isShowPopup, c.shownAfterArrival);
        // Leaving the table at once stops its shots too.
        const bool tableLeft = from == SCREEN_CODE::IN_GAME_SCREEN && screens->GetCurrentScreenCode() != from;
        // REGISTER_ERROR has `stopsTableShots` false but still ends with the toggle off, because
        // it leaves the table on arrival; `tableLeft` covers that case.
        EXPECT_EQ(!table->clickAutoButton->IsOn(), c.stopsTableShots || tableLeft);
        if (c.stopsOfflineShots) {
            EXPECT_FALSE(OfflineControlUI::instance->autoOn);  // the offline auto fire stopped
        }
        EXPECT_EQ(!idle->isCountTime, c.stopsIdleCount);
        if (c.shownAfterArrival) {
            EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "text of the command");
            // Skipped for code 4, which never shows the popup and so has no text, code or action
            // of its own to compare.
            EXPECT_EQ(Popup()->commandCode, static_cast<COMMAND_SERVER>(c.code));
            // The portal commands act without changing the fish screen; the closing ones do not act.
            EXPECT_EQ(static_cast<bool>(Popup()->callbackAccept), c.ok != After::Stays);
        }

        // Also pressed for code 4, where the lobby has already been reached; the checks below then
        // show that the press does not undo it.
        Popup()->ClickAccept();
        EXPECT_FALSE(Shown("BelowPopup/CommandPopup"));
        EXPECT_FALSE(screens->isShowPopup);
        switch (c.ok) {
            case After::Stays:
            case After::Portal:
                // `from` is compared rather than a fixed screen, so the check holds whichever
                // table the row started at.
                EXPECT_EQ(screens->GetCurrentScreenCode(), from);
                break;
            case After::Lobby:
            case After::OfflineLeave:
                EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
                EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NONE);
                break;
            case After::BattleLobby:
                EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
                EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::BATTLE);
                // The screen is the same as for a plain lobby return, so the lobby type and the
                // last music played tell the two apart.
                EXPECT_EQ(audio->played.back(), "battle rooms");
                break;
        }
        // A second press finds no action left.
        const size_t okMusic = audio->played.size();
        const auto screen = screens->GetCurrentScreenCode();
        // The action must be used up by the first press; a repeat would show as another sound
        // played or a changed screen.
        Popup()->ClickAccept();
        EXPECT_EQ(audio->played.size(), okMusic);
        EXPECT_EQ(screens->GetCurrentScreenCode(), screen);
    }
}

TEST_F(CommandPopupTest, ANewCommandReplacesTextCodeAndActionWithoutRunningTheOld) {
    // Starting at the table makes the kick's action visible: had it survived the second command,
    // OK would lead to the lobby.
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    screens->ShowCommandPopup("You were kicked", COMMAND_SERVER::KICK_PLAYER);
    screens->ShowCommandPopup("Not enough gems", COMMAND_SERVER::NONE);
    EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "Not enough gems");
    EXPECT_EQ(Popup()->commandCode, COMMAND_SERVER::NONE);
    Popup()->ClickAccept();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::IN_GAME_SCREEN);  // the kick's quit never ran
}

TEST_F(CommandPopupTest, ACommandBeforeThePopupExistsIsShownOnceItDoes) {
    Platform::GameObject* node = canvas->Find("BelowPopup/CommandPopup");
    // The popup is looked up by name, so renaming its node hides it from the search, and clearing
    // the stored pointer below forces a new search.
    node->SetName("Later");
    screens->commandPopup = nullptr;
    screens->ShowCommandPopup("first order", COMMAND_SERVER::KICK_PLAYER);
    screens->ShowCommandPopup("latest order", COMMAND_SERVER::NONE);  // the latest is kept
    Step();
    // A frame has passed and the popup still cannot be found, so nothing is shown and
    // `isShowPopup` stays false; the command is only reported as waiting.
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(screens->isShowPopup);
    EXPECT_NE(screens->Describe().find("command waiting"), std::string::npos);

    node->SetName("CommandPopup");
    // Restoring the name is enough: the next frame finds the node and shows the held command
    // without another ShowCommandPopup.
    Step();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "latest order");
    EXPECT_EQ(Popup()->commandCode, COMMAND_SERVER::NONE);
    EXPECT_TRUE(screens->isShowPopup);
    Popup()->ClickAccept();
    // One more frame gives a command that was still held the chance to reopen the popup, which
    // must not happen.
    Step();
    EXPECT_FALSE(node->ActiveSelf());  // shown once
}

TEST_F(CommandPopupTest, TheBackKeyAtTheOfflineTablePressesTheCommandsOk) {
    screens->ShowScreen(SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE);
    screens->ShowCommandPopup("Time is up!", COMMAND_SERVER::TIME_OUT_OFFLINE);
    // Back has to act as OK here, not just close the popup: the menu screen is reached only if
    // TIME_OUT_OFFLINE's action ran.
    Platform::Input::Current().PressBack();
    Step();
    Step();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_FALSE(Shown("BelowPopup/CommandPopup"));
}

}  // namespace
