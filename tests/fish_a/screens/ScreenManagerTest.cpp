// The screen manager: which popups hold the layers and what `isShowPopup` and the mask say, the
// screen switch with its music, the loading overlay's time-out, the online count-down, the
// toast, and the pause of the local seat's auto fire.
#include <gtest/gtest.h>

#include <functional>

#include "ScreenFixture.h"
#include "core/SceneObjectPool.h"
#include "fish_a/screens/HelpPopup.h"
#include "fish_a/screens/MyTween.h"
#include "fish_a/screens/OnlinePopup.h"
#include "fish_a/screens/TweenScale.h"
#include "platform/engine/core/Log.h"

namespace {

using namespace Vurev;
using ScreenTesting::ScreenFixture;
using Strings = std::vector<std::string>;

class ScreenLayerTest : public ScreenFixture {};

// Asks the ten-second online question with no accept action; a row varies only the status and the
// cancel action. The status goes in as a plain integer, hence the cast.
void Online(ScreenManager& s, COMMAND_SERVER status = COMMAND_SERVER::NONE, std::function<void()> cancel = nullptr) {
    s.ShowOnlinePopup(10, "ARE_YOU_ONLINE", "BUTTON_YES", ONLINE_STATE::HAVE_CHOOSE, nullptr, std::move(cancel),
                      static_cast<int32_t>(status));
}
void Confirm(ScreenManager& s) { s.ShowConfirmPopup("CONTENT_EXIT_ROOM", nullptr, nullptr, "BUTTON_ACCEPT"); }
void Command(ScreenManager& s, COMMAND_SERVER command) { s.ShowCommandPopup("message", command); }

TEST_F(ScreenLayerTest, OpenPopupsDecideTheFlagAndTheMask) {
    // One row: `act` runs against the shared layer, then the flag, the mask and the open popups
    // are compared. `open` must be written lower layer first, because OpenPopups walks BelowPopup
    // before AbovePopup.
    struct Case {
        const char* name;
        std::function<void(ScreenManager&)> act;
        bool isShowPopup, mask;
        Strings open;
    };
    // The refusals are not symmetric. OTHER_PLAYER_LOGIN keeps out both questions, while
    // LOGIN_ERROR keeps out the confirm question but gives way to the online one. The toast is
    // listed as open and still leaves flag and mask false. The invitation and the loading overlay
    // have nodes outside the two popup layers, so their lists are empty even while they show;
    // those rows call SetStateHidePopup to have the state worked out while they are up.
    const Case cases[] = {
        {"nothing", [](ScreenManager&) {}, false, false, {}},
        {"help", [](ScreenManager& s) { s.ShowHelpPopup(); }, true, true, {"HelpPopup"}},
        {"help closed", [](ScreenManager& s) { s.ShowHelpPopup(), s.HideHelpPopup(); }, false, false, {}},
        {"sound settings", [](ScreenManager& s) { s.ShowSoundPopup(); }, true, true, {"SoundPopup"}},
        {"toast alone", [](ScreenManager& s) { s.ShowToastPopup("NOT_ENOUGH_CONDITION"); }, false, false, {"ToastPopup"}},
        {"invitation alone", [](ScreenManager& s) { s.ShowInvitePopup("Shark invites you", nullptr, nullptr), s.SetStateHidePopup(); },
         false, false, {}},
        {"the shop", [](ScreenManager& s) { s.ShowShopPopup(STATE_SHOP::NORMAL); }, true, true, {"ShopPopup"}},
        {"command", [](ScreenManager& s) { Command(s, COMMAND_SERVER::NONE); }, true, true, {"CommandPopup"}},
        {"a command closes a question and an online question",
         [](ScreenManager& s) { Confirm(s), Online(s), Command(s, COMMAND_SERVER::NONE); }, true, true, {"CommandPopup"}},
        {"a question closes a command of NONE", [](ScreenManager& s) { Command(s, COMMAND_SERVER::NONE), Confirm(s); },
         true, true, {"ConfirmPopup"}},
        {"a question is refused under OTHER_PLAYER_LOGIN",
         [](ScreenManager& s) { Command(s, COMMAND_SERVER::OTHER_PLAYER_LOGIN), Confirm(s); }, true, true, {"CommandPopup"}},
        {"a question is refused under LOGIN_ERROR",
         [](ScreenManager& s) { Command(s, COMMAND_SERVER::LOGIN_ERROR), Confirm(s); }, true, true, {"CommandPopup"}},
        {"a question is refused under a broken connection",
         [](ScreenManager& s) { Online(s, COMMAND_SERVER::OTHER_PLAYER_LOGIN), Confirm(s); }, true, true, {"OnlinePopup"}},
        {"an online question is refused under OTHER_PLAYER_LOGIN",
         [](ScreenManager& s) { Command(s, COMMAND_SERVER::OTHER_PLAYER_LOGIN), Online(s); }, true, true, {"CommandPopup"}},
        {"an online question closes a command of LOGIN_ERROR",
         [](ScreenManager& s) { Command(s, COMMAND_SERVER::LOGIN_ERROR), Online(s); }, true, true, {"OnlinePopup"}},
        {"closing the question leaves help open",
         [](ScreenManager& s) { s.ShowHelpPopup(), Confirm(s), s.HideConfirmPopup(); }, true, true, {"HelpPopup"}},
        {"the loading overlay never counts",
         [](ScreenManager& s) { s.ShowLoadingScreen(nullptr, "wait"), s.SetStateHidePopup(); }, false, false, {}},
        {"all hidden", [](ScreenManager& s) { s.ShowHelpPopup(), s.ShowSoundPopup(), Command(s, COMMAND_SERVER::NONE), s.HideAllPopup(); },
         false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*screens);
        EXPECT_EQ(screens->isShowPopup, c.isShowPopup);
        EXPECT_EQ(MaskShown(), c.mask);
        EXPECT_EQ(OpenPopups(), c.open);
        // The rows share one layer, so each must leave it empty for the next.
        screens->HideAllPopup();
        // No time passes inside this loop, so the toast's own time-out cannot end it; it is
        // switched off by its node.
        canvas->Find("AbovePopup/ToastPopup")->SetActive(false);
    }
}

TEST_F(ScreenLayerTest, SwitchingScreensPlaysTheirMusicAndClosesPopupsButForTheOfflineTable) {
    // `current` is the code the manager must report afterwards, which for some rows is not the
    // code asked for. `popupKept` speaks of the help popup only; the invitation is checked apart.
    struct Case {
        const char* name;
        SCREEN_CODE screen;
        LOBBY_TYPE lobbyType;
        std::optional<SCREEN_CODE> current;
        Strings music;
        bool popupKept, lobbyShown;
    };
    // The lobby type chooses the music only when the lobby is the target: NORMAL gives the normal
    // rooms' music there, while BATTLE together with screen NONE plays nothing. The offline table
    // shares the table's music but is the one real screen that leaves help open.
    const Case cases[] = {
        {"lobby", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE, SCREEN_CODE::MENU_SCREEN, {"menu"}, false, true},
        {"lobby, normal rooms", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL, SCREEN_CODE::MENU_SCREEN, {"normal rooms"}, false, true},
        {"lobby after a battle", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE, SCREEN_CODE::MENU_SCREEN, {"battle rooms"}, false, true},
        {"table", SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE, SCREEN_CODE::IN_GAME_SCREEN, {"table"}, false, false},
        {"waiting room", SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE, SCREEN_CODE::WAITING_ROOM_SCREEN, {"waiting"}, false, false},
        {"offline table", SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE, SCREEN_CODE::OFFLINE, {"table"}, true, false},
        // No screen of this scene: every screen hidden, the current one kept.
        {"login", SCREEN_CODE::LOGIN_SCREEN, LOBBY_TYPE::NONE, SCREEN_CODE::MENU_SCREEN, {}, true, false},
        {"none", SCREEN_CODE::NONE, LOBBY_TYPE::BATTLE, SCREEN_CODE::MENU_SCREEN, {}, true, false},
        // An unknown code is logged and changes nothing.
        {"unknown", static_cast<SCREEN_CODE>(7), LOBBY_TYPE::NONE, SCREEN_CODE::MENU_SCREEN, {}, true, true},
    };
    // Lives across the whole loop, since the line it must catch is written by the last row and
    // looked for after it.
    Platform::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the lobby, which is why the codes that set no screen are expected
        // to report MENU_SCREEN.
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        screens->ShowHelpPopup();
        screens->ShowInvitePopup("Shark invites you", nullptr, nullptr);
        // The pool has to be made after the switch to the lobby above, because that switch clears
        // all pools and would leave nothing for the row to test.
        auto* prefab = Platform::GameObject::Create("Coin");
        SceneObjectPool::CreatePool(prefab, 2);
        // Drops the "menu" entry of the preparing switch, so that only the music of the row's own
        // switch is compared.
        audio->played.clear();
        screens->ShowScreen(c.screen, c.lobbyType);
        EXPECT_EQ(screens->GetCurrentScreenCode(), c.current);
        EXPECT_EQ(audio->played, c.music);
        EXPECT_EQ(Shown("AbovePopup/HelpPopup"), c.popupKept);
        EXPECT_EQ(Shown("Lobby"), c.lobbyShown);
        EXPECT_EQ(Shown("Offline"), c.screen == SCREEN_CODE::OFFLINE);
        EXPECT_EQ(Shown("InvitePopup"), std::string(c.name) == "unknown");  // every switch closes it
        // The lobby and the table forget every pooled object (the table then pools its own
        // templates as it starts).
        const bool poolsCleared = c.screen == SCREEN_CODE::MENU_SCREEN || c.screen == SCREEN_CODE::IN_GAME_SCREEN;
        EXPECT_EQ(!SceneObjectPool::HasPool(prefab), poolsCleared);
        if (c.screen == SCREEN_CODE::MENU_SCREEN) EXPECT_EQ(SceneObjectPool::CountAllPooled(), 0);
        // Removes what the row left, both its own pool where the switch kept it and the templates
        // the table pooled for itself.
        SceneObjectPool::ClearPool();
        screens->HideAllPopup();
    }
    EXPECT_TRUE(log.Contains("unknown screen code 7"));
}

TEST_F(ScreenLayerTest, ThePopupsPauseTheLocalSeatsAutoFireOnlyAtTheTable) {
    // The seat lives on the test's stack and the player info merely points to it. The fixture's
    // destructor clears that pointer before the engine base class is torn down.
    ScreenTesting::CountingSeat seat;
    MainPlayerInfo::Instance().actor = &seat;
    screens->ShowHelpPopup();
    screens->HideHelpPopup();
    // A seat is set here, so it is the screen and not a missing seat that keeps the count at 0.
    EXPECT_EQ(seat.autoToggles, 0);  // the lobby
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    // Set again after the switch, so the result does not depend on what the switch does with the
    // actor.
    MainPlayerInfo::Instance().actor = &seat;  // seated at the table
    screens->ShowHelpPopup();
    EXPECT_EQ(seat.autoToggles, 1);  // paused when the show completes, before the call returns
    EXPECT_TRUE(screens->isShowPopup);
    // The seat offers a toggle, not an on and an off, so each pause needs exactly one matching
    // restore. A show or hide that toggled twice, or not at all, would leave auto fire the wrong
    // way round.
    screens->HideHelpPopup();
    EXPECT_EQ(seat.autoToggles, 2);  // restored
    EXPECT_FALSE(screens->isShowPopup);
}

TEST_F(ScreenLayerTest, AHideRightAfterAShowTweenSkipsTheHideTween) {
    auto* help = canvas->Find("AbovePopup/HelpPopup")->GetComponent<HelpPopup>();
    // Gives the popup a hide tween that could run, for otherwise its absence would prove nothing.
    // With playOnAwake off, activating the node does not start it.
    auto* shrink = help->GetGameObject()->AddComponent<TweenScale>();
    shrink->nickName = "Hide";
    shrink->playOnAwake = false;
    shrink->to = {0.5f, 0.5f, 1};
    shrink->duration = 0.2f;
    int hideTweenEnded = 0;
    shrink->onFinish = [&] { ++hideTweenEnded; };
    screens->ShowHelpPopup();
    EXPECT_TRUE(help->isPlayTween);  // the show tween runs after the show completed
    screens->HideHelpPopup();
    EXPECT_FALSE(help->GetGameObject()->ActiveSelf());  // hidden at once
    EXPECT_FALSE(help->isPlayTween);
    // Five times the hide tween's 0.2 s: one that had been started late would have had time to
    // finish and be counted.
    RunFor(1);
    EXPECT_EQ(hideTweenEnded, 0);
}

TEST_F(ScreenLayerTest, TheLoadingOverlayTimesOutOnceAndAReShowKeepsItsTime) {
    // Two counters tell whose action ran: the overlay keeps the start time of the first show but
    // the action of the latest. The second show comes at 15 s, so 19.9 s is still inside the first
    // show's 20 s and 20.1 s is past it.
    int first = 0, second = 0;
    screens->ShowLoadingScreen([&] { ++first; }, "Connecting");
    EXPECT_EQ(TextOf("LoadingPanel/TxtDescription"), "Connecting");
    RunFor(15);
    screens->ShowLoadingScreen([&] { ++second; }, "Still connecting");
    RunFor(4.9);
    EXPECT_TRUE(Shown("LoadingPanel"));
    RunFor(0.2);  // 20 s since the first show
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(first, 0);  // the later action replaced it
    EXPECT_EQ(second, 1);
    // Longer than a whole time-out, so an action still armed would run a second time.
    RunFor(30);
    EXPECT_EQ(second, 1);

    // A hide starts the count afresh.
    screens->ShowLoadingScreen([&] { ++first; }, "");
    RunFor(15);
    screens->HiddenLoadingScreen();
    screens->ShowLoadingScreen([&] { ++first; }, "");
    // By now 30 s have passed since the first of these two shows but 15 s since the second. Had
    // the hide not reset the count, the overlay would have timed out 5 s into this run.
    RunFor(15);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(ScreenLayerTest, AnUnansweredOnlineQuestionRunsItsCancelOnceWhenTheSecondsRunOut) {
    int cancelled = 0;
    Online(*screens, COMMAND_SERVER::NONE, [&] { ++cancelled; });
    // The ignored question's cancel adds 100 where the first adds 1, so the final count of 1 shows
    // both that the right action ran and that it ran once.
    screens->ShowOnlinePopup(10, "NOT_ENOUGH_MONEY", "BUTTON_BUY", ONLINE_STATE::HAVE_CHOOSE, nullptr,
                             [&] { cancelled += 100; }, 3);  // ignored while the first counts
    EXPECT_EQ(TextOf("BelowPopup/OnlinePopup/TxtContent"), "ARE_YOU_ONLINE");
    EXPECT_TRUE(Shown("BelowPopup/OnlinePopup/BtnOK"));
    EXPECT_FALSE(Shown("BelowPopup/OnlinePopup/BtnAccept"));
    // 10 - 0.3 leaves 9.7 s, which is shown as 9 and not rounded to 10.
    RunFor(0.3);
    EXPECT_EQ(TextOf("BelowPopup/OnlinePopup/TxtTime"), "9");  // cut toward zero
    // Brings the total to 10.1 s, just past the question's ten.
    RunFor(9.8);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(Shown("BelowPopup/OnlinePopup"));
    EXPECT_FALSE(screens->isShowPopup);
    // More than another full count, to catch a cancel that would run again.
    RunFor(11);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ScreenLayerTest, EachToastStaysOneAndAHalfSecondsFromItsOwnStart) {
    screens->ShowToastPopup("first");
    RunFor(1);
    screens->ShowToastPopup("second");
    RunFor(1.4);
    EXPECT_TRUE(Shown("AbovePopup/ToastPopup"));
    EXPECT_EQ(TextOf("AbovePopup/ToastPopup/TxtToast"), "second");
    RunFor(0.2);
    EXPECT_FALSE(Shown("AbovePopup/ToastPopup"));
}

}  // namespace
