// The message popups and the server's confirm messages: the loading popup's time-out, the
// command popup's priority gate and its close action run once (also when it closes everything,
// with or without a closing tween), the yes/no question, the count-down, and the confirm-message
// table with its balance updates; unknown kinds show nothing.
#include <gtest/gtest.h>

#include <optional>

#include "PopupFixture.h"
#include "support/ToldNotices.h"
#include "fish_b/views/popups/MessageController.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"

namespace FishBPopups {
namespace {

class MessagePopups : public PopupFixture {
protected:
    MessagePopups() { BuildScene(); }
};

TEST_F(MessagePopups, LoadingTimesOutOnceFifteenSecondsAfterItsFirstShow) {
    struct Row {
        const char* name;
        double hideAt;      // HideLoading this long after the first show (0: never)
        double secondShow;  // a second show this long after the first (0: none)
        double timedOutAt;  // when the action runs (0: never)
    };
    const Row rows[] = {
        {"hidden at 14.9 s", 14.9, 0, 0},
        {"second show at 10 s keeps the count", 0, 10, 15},
        {"left alone", 0, 0, 15},
    };
    for (const auto& r : rows) {
        int calls = 0;
        double at = 0, now = 0;
        Logic().ShowLoading([&] { ++calls, at = now; });
        const double dt = 0.1;
        for (int i = 1; i <= 200; ++i) {
            Step(dt);
            now = i * dt;
            if (r.secondShow > 0 && std::abs(now - r.secondShow) < dt / 2)
                Logic().ShowLoading([&] { ++calls, at = now; });
            if (r.hideAt > 0 && std::abs(now - r.hideAt) < dt / 2) Logic().HideLoading();
        }
        EXPECT_EQ(calls, r.timedOutAt > 0 ? 1 : 0) << r.name;
        if (r.timedOutAt > 0) EXPECT_NEAR(at, r.timedOutAt, 0.15) << r.name;
        EXPECT_FALSE(Active(Panel()->Loading())) << r.name;
    }
}

TEST_F(MessagePopups, ALoadingWaitTellsThePlayerThroughTheNoticeAtItsDeadline) {
    // A join, a purchase, a practice room or the start-up asked with no answer: the player is told
    // once through the discipline's notice (what the sweep and every other wait use), the screen
    // under the loading popup is given back, a second show does not start the count again, and an
    // action (the start-up's failure message) runs after the notice.
    Platform::Testing::ToldNotices notices;
    std::vector<std::string>& told = notices.texts;
    for (const bool withAction : {false, true}) {
        told.clear();
        int actions = 0;
        size_t toldBeforeAction = 99;
        std::function<void()> action;
        if (withAction) action = [&] { ++actions, toldBeforeAction = told.size(); };
        Logic().ShowLoading(action);
        RunFor(10);
        Logic().ShowLoading(action);
        RunFor(4.9);
        EXPECT_TRUE(Active(Panel()->Loading())) << withAction;
        EXPECT_TRUE(told.empty()) << withAction;
        RunFor(0.2);
        EXPECT_FALSE(Active(Panel()->Loading())) << withAction;
        EXPECT_EQ(told, std::vector<std::string>{"me12"}) << withAction;
        // The notice is the one message: no popup repeats it.
        EXPECT_FALSE(Panel()->CheckStatusShowCommandPopup()) << withAction;
        EXPECT_EQ(actions, withAction ? 1 : 0);
        if (withAction) EXPECT_EQ(toldBeforeAction, 1u);
        RunFor(20);
        EXPECT_EQ(told.size(), 1u) << withAction;
    }
}

TEST_F(MessagePopups, ACommandPopupEndsTheLoadingPopupWithoutItsTimeOut) {
    int timeOuts = 0;
    Logic().ShowLoading([&] { ++timeOuts; });
    RunFor(5);
    Logic().ShowCommandPopup("failed", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    EXPECT_FALSE(Active(Panel()->Loading()));
    RunFor(20);
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(MessagePopups, PriorityGateKeepsAHigherMessageAndEqualOnesReplaceTextAndAction) {
    auto* command = Panel()->Command();
    Logic().ShowCommandPopup("link lost", COMMAND_SERVER::DISCONNECT_FROM_SERVER, POPUP_LEVEL_PRIORITY::LEVEL_3);
    Logic().ShowCommandPopup("ordinary", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    EXPECT_EQ(Content(command), "link lost");
    EXPECT_EQ(command->Describe(), "command 0 priority 3");
    // Equal priority: the second text and action replace the first; only the second runs.
    Logic().ShowCommandPopup("other device", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::LEVEL_3);
    EXPECT_EQ(Content(command), "other device");
    RunFor(kShow);
    Press(command, "BtnClose");
    EXPECT_TRUE(screens.shown.empty());
    RunFor(kHide);
    // Closed, the next ordinary message shows.
    Logic().ShowCommandPopup("ordinary", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    EXPECT_EQ(Content(command), "ordinary");
    EXPECT_TRUE(Active(command));
}

TEST_F(MessagePopups, CloseActionsByCommand) {
    struct Row {
        COMMAND_SERVER command;
        bool quits;
    };
    const Row rows[] = {{COMMAND_SERVER::NONE, false},         {COMMAND_SERVER::SHOW_MARK, false},
                        {COMMAND_SERVER::KICK_PLAYER, true},    {COMMAND_SERVER::DISCONNECT_FROM_CLIENT, true},
                        {COMMAND_SERVER::LOGIN_ERROR, true},    {static_cast<COMMAND_SERVER>(12), false},
                        {static_cast<COMMAND_SERVER>(-1), false}};
    for (const auto& r : rows) {
        screens.shown.clear();
        network.connected = true;
        Logic().ShowCommandPopup("message", r.command, POPUP_LEVEL_PRIORITY::NONE);
        RunFor(kShow);
        // Closed by the back key (every popup) as by its button: the action once.
        Panel()->HideAllPopup();
        RunFor(kHide);
        const auto expected = r.quits ? std::vector<SCREEN_CODE>{SCREEN_CODE::LOGIN} : std::vector<SCREEN_CODE>{};
        EXPECT_EQ(screens.shown, expected) << static_cast<int>(r.command);
        EXPECT_EQ(network.connected, !r.quits) << static_cast<int>(r.command);
        // The mark shown again during the closing tween, gone with it.
        EXPECT_FALSE(MarkShown()) << static_cast<int>(r.command);
    }
}

TEST_F(MessagePopups, CloseAllAsTheCloseActionRunsOnceAndClosesTheOthers) {
    // With and without a closing tween: the action that closes every popup reaches this popup
    // again, which must find no action left (it used to recurse without end).
    for (bool tweens : {true, false}) {
        if (!tweens) {
            Vantora::PrefabManager::Forget();
            auto* panel = Panel();
            Platform::Resources::Current().AddTemplate(
                std::string(Vantora::PrefabManager::Root) + "Common/Popup/CommandPopup" + Vantora::PrefabManager::TemplateSuffix,
                [](GameObject* holder) {
                    auto* go = GameObject::Create("CommandPopup", holder);
                    go->AddComponent<Vantora::CommandPopup>();
                    LayoutKit::AddButton(go, "BtnClose", "OK");
                    LayoutKit::AddText(go, "TextContent", "");
                    return go;
                });
            // A fresh host with the bare layout.
            Platform::Destroy(panel->GetGameObject());
            Step();
        }
        auto* panel = Panel();
        panel->ShowSettingPopup();
        panel->ShowConfirmPopup("sure?", nullptr, nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
        panel->ShowCommandPopup("closing all", COMMAND_SERVER::CLOSE_POPUP, POPUP_LEVEL_PRIORITY::NONE);
        RunFor(kShow);
        EXPECT_TRUE(panel->HideCommandPopup()) << tweens;
        EXPECT_EQ(panel->Setting()->playingTween, "Hide") << tweens;
        EXPECT_EQ(panel->Confirm()->playingTween, "Hide") << tweens;
        RunFor(kHide);
        EXPECT_FALSE(Active(panel->Setting())) << tweens;
        EXPECT_FALSE(Active(panel->Confirm())) << tweens;
        EXPECT_EQ(Active(panel->Command()), !tweens) << tweens;  // without a "Hide" tween it cannot close
        EXPECT_TRUE(panel->Command()->callBackAccpet == nullptr) << tweens;
    }
}

TEST_F(MessagePopups, ConfirmRunsOneActionOnceAndTheBackKeyRunsNeither) {
    struct Row {
        const char* button;  // none: the back key
        int oks, cancels;
    };
    for (const Row& r : {Row{"BtnAccept", 1, 0}, Row{"BtnCancel", 0, 1}, Row{nullptr, 0, 0}}) {
        int oks = 0, cancels = 0;
        Logic();
        Panel()->ShowConfirmPopup("leave?", [&] { ++oks; }, [&] { ++cancels; }, POPUP_LEVEL_PRIORITY::NONE,
                                  "BUTTON_ACCEPT");
        auto* confirm = Panel()->Confirm();
        RunFor(kShow);
        if (r.button) {
            Press(confirm, r.button);
            Press(confirm, r.button);  // a second press during the close
        } else {
            Panel()->HideAllPopup();
        }
        RunFor(kHide);
        EXPECT_EQ(oks, r.oks) << (r.button ? r.button : "back");
        EXPECT_EQ(cancels, r.cancels) << (r.button ? r.button : "back");
        EXPECT_FALSE(Active(confirm));
    }
}

TEST_F(MessagePopups, CountDownShowsWholeSecondsAndCancelsOnceWhenItRunsOut) {
    int cancels = 0, oks = 0;
    Logic().ShowCountDownPopup("still there?", 10, [&] { ++cancels; }, [&] { ++oks; });
    auto* popup = Panel()->CountDown();
    auto seconds = [&] { return popup->GetGameObject()->Find("ImgComment/TimeText")->GetComponent<Platform::Text>()->GetText(); };
    Step(0.1);
    EXPECT_EQ(seconds(), "9");
    RunFor(9.5, 0.1);
    EXPECT_EQ(seconds(), "0");
    EXPECT_EQ(cancels, 0);
    RunFor(1, 0.1);
    EXPECT_EQ(cancels, 1);
    RunFor(1, 0.1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(Active(popup));
    // OK runs its action once and stops the count.
    Logic().ShowCountDownPopup("still there?", 10, [&] { ++cancels; }, [&] { ++oks; });
    RunFor(kShow);
    Press(popup, "BtnAccept");
    RunFor(12, 0.1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
}

// A confirm message of `kind` with the balance keys given.
Platform::Realtime::OperationResponse Confirm(std::optional<int32_t> kind, std::optional<int64_t> inGame = {},
                                              std::optional<int64_t> portal = {}) {
    Platform::Realtime::OperationResponse r;
    if (kind) r.parameters.Set(1, *kind);
    if (inGame) r.parameters.Set(2, *inGame);
    if (portal) r.parameters.Set(3, *portal);
    return r;
}

TEST_F(MessagePopups, ConfirmMessagesByKind) {
    struct Row {
        std::optional<int32_t> kind;
        const char* text;  // the command popup's text; empty: none
        bool question;
        bool sound;
        int64_t inGame, portal;
    };
    // Keys 2 = 700, 3 = 9000 in every message; the player starts with 500 and 8000.
    const Row rows[] = {
        {1, "", false, false, 500, 8000},
        {2, "VTR_NOT_ENOUGH_COIN", false, false, 500, 8000},
        {3, "VTR_NOT_ENOUGH_MONEY_PAYMENT", false, false, 500, 8000},
        {4, "VTR_CONTENT_SERVER_SUCCESS", false, true, 700, 9000},
        {5, "VTR_KICK_PLAYER", false, true, 700, 8000},
        {6, "VTR_ROOM_LOGIC_ERROR", false, true, 700, 8000},
        {7, "", true, false, 500, 8000},
        {8, "VTR_TRANSACTION_FAIL", false, true, 700, 8000},
        {0, "", false, false, 500, 8000},
        {9, "", false, false, 500, 8000},
        {std::nullopt, "", false, false, 500, 8000},
    };
    for (const auto& r : rows) {
        const std::string name = r.kind ? std::to_string(*r.kind) : "no kind";
        auto& player = Vantora::VantoraMainPlayerInfo::Instance();
        player.InGameBalance = 500;
        player.OutGameBalance = 8000;
        audio->effectSoundAudio->SetClip(nullptr);
        Vantora::MessageController::Instance().HandleProcess(Confirm(r.kind, 700, 9000));
        auto* panel = Panel();
        EXPECT_EQ(panel->CheckStatusShowCommandPopup(), *r.text != 0) << name;
        if (*r.text) EXPECT_EQ(Content(panel->Command()), r.text) << name;
        EXPECT_EQ(Active(panel->Confirm()), r.question) << name;
        EXPECT_EQ(Played(audio->effectSoundAudio) == "Success", r.sound) << name;
        EXPECT_EQ(player.InGameBalance, r.inGame) << name;
        EXPECT_EQ(player.OutGameBalance, r.portal) << name;
        screens.current = SCREEN_CODE::UNSET;  // the kick's quit leaves from nowhere in particular
        panel->HideAllPopup();
        RunFor(kHide);
        screens.current = SCREEN_CODE::LOBBY;
    }
}

TEST_F(MessagePopups, ATransactionFailWithoutBalancesKeepsThemAndTheSeatOfferSendsTheJoin) {
    auto& player = Vantora::VantoraMainPlayerInfo::Instance();
    player.InGameBalance = 500;
    Vantora::MessageController::Instance().HandleProcess(Confirm(8));
    EXPECT_EQ(player.InGameBalance, 500);
    EXPECT_EQ(Played(audio->effectSoundAudio), "Success");
    Panel()->HideAllPopup();
    RunFor(kHide);
    network.connected = true;
    Vantora::MessageController::Instance().HandleProcess(Confirm(7));
    RunFor(kShow);
    Press(Panel()->Confirm(), "BtnAccept");
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].code, Vantora::REQUEST_CODE::MST_CLIENT_VIEWER_JOINBOARD_REQUEST);
}

}  // namespace
}  // namespace FishBPopups
