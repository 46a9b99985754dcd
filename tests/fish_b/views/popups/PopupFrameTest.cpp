// The popup host and the popups' show and hide protocol: opening and closing with their tweens,
// the mark and the play field's touches, a close during the opening, an opening during the close,
// closing everything in order, and the loading popup that never counts as open.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/engine/assets/Resources.h"

namespace FishBPopups {
namespace {

using Vantora::SHOP_STATE;

class PopupFrame : public PopupFixture {
protected:
    PopupFrame() { BuildScene(); }
};

TEST_F(PopupFrame, OpeningBlocksTouchesAndTheLastCloseReturnsThemAtTheEndOfItsTween) {
    Logic().ShowCommandPopup("first", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    auto* command = Panel()->Command();
    struct Row {
        const char* moment;
        double run;
        bool open, mark, touch;
    };
    // Opened with its sound; closed by its button with the close sound, still drawn while its
    // closing tween plays; touches come back only at the tween's end.
    EXPECT_EQ(Played(audio->soundUI), "Button_Push");
    RunFor(kShow);
    EXPECT_TRUE(Active(command) && MarkShown() && !TouchOn());
    Press(command, "BtnClose");
    EXPECT_EQ(Played(audio->soundUI), "Button_Close");
    const Row rows[] = {{"pressed", 0, true, true, false}, {"mid-tween", 0.1, true, true, false},
                        {"tween ended", kHide, false, false, true}};
    for (const auto& r : rows) {
        RunFor(r.run);
        EXPECT_EQ(Active(command), r.open) << r.moment;
        EXPECT_EQ(MarkShown(), r.mark) << r.moment;
        EXPECT_EQ(TouchOn(), r.touch) << r.moment;
    }
    EXPECT_FALSE(Panel()->HideCommandPopup());  // nothing left to close
}

TEST_F(PopupFrame, AClosingDuringTheOpeningEndsAtOnce) {
    Logic().ShowCommandPopup("quick", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    Step();
    ASSERT_TRUE(Panel()->Command()->isPlayTween);
    EXPECT_TRUE(Panel()->HideCommandPopup());
    EXPECT_FALSE(Active(Panel()->Command()));
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(Panel()->Command()->isPlayTween);
    // A later opening plays its tween again.
    Logic().ShowCommandPopup("again", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    EXPECT_EQ(Panel()->Command()->playingTween, "Show");
}

TEST_F(PopupFrame, AnOpeningDuringTheCloseWinsAndItsActionStillRuns) {
    // The mended fault: a server command that arrived while the popup was closing vanished with
    // the close, unseen, and its quit never ran.
    Logic().ShowCommandPopup("first", COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
    RunFor(kShow);
    Panel()->HideCommandPopup();
    RunFor(0.05);
    ASSERT_EQ(Panel()->Command()->playingTween, "Hide");
    Logic().ShowCommandPopup("kicked", COMMAND_SERVER::KICK_PLAYER, POPUP_LEVEL_PRIORITY::NONE);
    RunFor(1);
    auto* command = Panel()->Command();
    ASSERT_TRUE(Active(command));
    EXPECT_EQ(Content(command), "kicked");
    EXPECT_FALSE(command->isPlayTween);
    EXPECT_TRUE(MarkShown());
    EXPECT_FALSE(TouchOn());
    Press(command, "BtnClose");
    EXPECT_EQ(screens.shown, std::vector<SCREEN_CODE>{SCREEN_CODE::LOGIN});
}

TEST_F(PopupFrame, TheLoadingPopupNeverCountsAsOpen) {
    Logic().ShowLoading(nullptr);
    Step();
    EXPECT_TRUE(Active(Panel()->Loading()));
    EXPECT_FALSE(Panel()->CheckShowPopup());
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(Panel()->HideAllPopup());  // nor is it closed with the rest
    EXPECT_TRUE(Active(Panel()->Loading()));
}

TEST_F(PopupFrame, ClosingEverythingClosesAllTenCommandFirstAndReportsWhetherAnyWasOpen) {
    EXPECT_FALSE(Panel()->HideAllPopup());
    auto* panel = Panel();
    // The command's quit runs before any other popup begins to close.
    bool confirmClosingWhenQuit = true;
    screens.current = SCREEN_CODE::LOBBY;
    panel->ShowConfirmPopup("sure?", nullptr, nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
    panel->ShowCountDownPopup("still there?", 10, nullptr, nullptr);
    for (auto show : {&Vantora::PopupPanel::ShowHelpPopup, &Vantora::PopupPanel::ShowHistoryPopup,
                      &Vantora::PopupPanel::ShowRankPopup, &Vantora::PopupPanel::ShowSettingPopup,
                      &Vantora::PopupPanel::ShowProfilePopup})
        (panel->*show)();
    panel->DoubleReward()->Show({100}, {true}, nullptr, 10);
    panel->Shop()->Show(SHOP_STATE::CHANGE_GEM);
    panel->ShowCommandPopup("bye", COMMAND_SERVER::KICK_PLAYER, POPUP_LEVEL_PRIORITY::NONE);
    RunFor(kShow);
    screens.shown.clear();
    struct Quit : Vantora::IScreenManager {
        Vantora::ConfirmPopup* confirm;
        bool* confirmClosing;
        void ShowScreen(SCREEN_CODE) override { *confirmClosing = confirm->playingTween == "Hide"; }
        SCREEN_CODE CurrentScreen() const override { return SCREEN_CODE::LOBBY; }
        void OnBack() override {}
    } quit;
    quit.confirm = panel->Confirm();
    quit.confirmClosing = &confirmClosingWhenQuit;
    Vantora::UIManager::InstallScreenManager(&quit);
    EXPECT_TRUE(panel->HideAllPopup());
    EXPECT_FALSE(confirmClosingWhenQuit);
    RunFor(kHide);
    EXPECT_FALSE(panel->CheckShowPopup());
    for (Platform::Component* popup : std::initializer_list<Platform::Component*>{
             panel->Command(), panel->Confirm(), panel->CountDown(), panel->Help(), panel->History(), panel->Rank(),
             panel->Setting(), panel->Shop(), panel->DoubleReward(), panel->Profile()})
        EXPECT_FALSE(Active(popup)) << popup->TypeName();
    EXPECT_FALSE(MarkShown());
    EXPECT_TRUE(TouchOn());
    Vantora::UIManager::InstallScreenManager(&screens);
}

TEST_F(PopupFrame, ThePopupOpenedLastIsDrawnOnTopEvenWhenAlreadyOpen) {
    auto* panel = Panel();
    panel->ShowConfirmPopup("a", nullptr, nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
    panel->ShowSettingPopup();
    EXPECT_EQ(panel->Setting()->GetGameObject()->SiblingIndex(), panel->GetGameObject()->Children().size() - 1);
    panel->ShowConfirmPopup("b", nullptr, nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
    EXPECT_EQ(panel->Confirm()->GetGameObject()->SiblingIndex(), panel->GetGameObject()->Children().size() - 1);
    // The mark stays below all of them.
    EXPECT_EQ(panel->ImgMark()->SiblingIndex(), 0u);
}

TEST_F(PopupFrame, TheShopOpensOnlyOnTheLobbyAndGameScreensBehindTheirSwitches) {
    auto* panel = Panel();
    struct Row {
        SCREEN_CODE screen;
        bool opens;
    };
    // No game configuration is loaded: the switches read as NONE, whose gate shows its message.
    for (const Row& r : {Row{SCREEN_CODE::LOGIN, false}, Row{SCREEN_CODE::OFFLINE, false}}) {
        screenManager->currentScreen = r.screen;
        panel->ShowShopPopup(SHOP_STATE::VIEWER);
        EXPECT_FALSE(Active(panel->Shop())) << static_cast<int>(r.screen);
        EXPECT_FALSE(panel->CheckStatusShowCommandPopup()) << static_cast<int>(r.screen);
    }
    screenManager->currentScreen = SCREEN_CODE::UNSET;
    panel->ShowShopPopup(SHOP_STATE::VIEWER);
    EXPECT_EQ(screenManager->currentScreen, SCREEN_CODE::LOBBY);
    EXPECT_FALSE(Active(panel->Shop()));
    EXPECT_TRUE(panel->CheckStatusShowCommandPopup());  // the gate's own message
    // The viewer mark follows the shop's last opening, open or not.
    panel->Shop()->Show(SHOP_STATE::VIEWER);
    RunFor(kShow);
    panel->HideShopPopup();
    RunFor(kHide);
    EXPECT_TRUE(panel->CheckShopOpenViewer());
    panel->Shop()->Show(SHOP_STATE::CHANGE_MOX);
    EXPECT_FALSE(panel->CheckShopOpenViewer());
}

}  // namespace
}  // namespace FishBPopups
