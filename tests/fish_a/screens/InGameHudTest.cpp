// The table's HUD: the back key's chain one step a press, leaving and the lost connection, the
// loading on entering, the buttons and the bar's layouts by mode with its 3 s close on the manual
// clock, the title, the chat and notices the table handler reaches, and the seat panels and turns
// for every local seat with the lucky-box button.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "LobbyFixture.h"
#include "core/VerrinLocalizedImage.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/support/HeadlessTable.h"
#include "fish_a/core/protocol/FishScene.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/screens/ChatInGameManager.h"
#include "fish_a/screens/FishValuePopup.h"
#include "fish_a/screens/GroupBtnControl.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/ListBtnInGame.h"
#include "fish_a/screens/TitleNameRoomControl.h"
#include "fish_a/screens/TweenManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/look/LayoutLook.h"
#include "support/Phrases.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using namespace Vurev;

// Two angles in degrees that name the same turn.
bool SameTurn(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 0.01f; }

// Runs the table's HUD within the lobby's screens, driving it by back presses, button clicks and
// direct calls, and reads the outcome from canvas nodes, the confirm popup's question and the list
// of sent requests. The constructor enters the table screen and takes the loading away, so a test
// begins with an open table, a live connection and nothing sent. Timed moves advance through
// RunFor. The seat tests further down use their own smaller fixture, which builds the seats and
// the HUD on a bare node and puts the global settings back afterwards.
class InGameHudTest : public ScreenTesting::LobbyFixture {
protected:
    InGameHudTest() {
        Platform::Testing::SetPhrases({{"CONTENT_EXIT_ROOM", "Leave the room?"},
                                       {"CONTENT_DISCONNECT", "The connection is lost."},
                                       {"BUTTON_ACCEPT", "OK"},
                                       {"UserJoinRoom", "joined the table."}});
        ui = dynamic_cast<InGameUI*>(screens->inGamePanel.Get());
        table = ui->gameLogic.Get();
        photon = GameObject::Create("Photon")->AddComponent<PhotonServer>();
        photon->isConnect = true;
        // The server clock the table reads.
        GameObject::Create("Clock")->AddComponent<SyncTimeControl>();
        bar = ui->listBtnInGame.Get();
        bar->tweenManager = GameObject::Create("Tweens")->AddComponent<TweenManager>();
        screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
        screens->HiddenLoadingScreen();  // as the room's answer does
        Step();
        // Drops whatever entering the table sent, so that Codes() and sent[0] refer to the test's
        // own requests.
        sent.clear();
    }

    // An empty result means that no question is showing, so one comparison checks both the popup's
    // visibility and its text.
    std::string Question() const {
        return Shown("BelowPopup/ConfirmPopup") ? TextOf("BelowPopup/ConfirmPopup/TxtContent") : "";
    }
    void PressOk() { canvas->Find("BelowPopup/ConfirmPopup/BtnOK")->GetComponent<Platform::Button>()->OnClick().Invoke(); }
    ChatInGameManager* Chat() const { return ui->Chat(); }
    Vector3 At(const Platform::Handle<GameObject>& part) const { return part->GetTransform()->LocalPosition(); }

    InGameUI* ui = nullptr;
    // The table is open: its screen shows and its logic is the scene's.
    bool TableOpen() const { return ui->IsShowing() && IGameLogic::instance() == table; }

    GameLogic* table = nullptr;
    PhotonServer* photon = nullptr;
    ListBtnInGame* bar = nullptr;
};

TEST_F(InGameHudTest, TheBackKeyTakesTheFirstStepOfItsChainOnly) {
    // The one step that a press may take in a case. The checks in the loop are all derived from
    // it.
    enum Result { CommandOk, Nothing, ChatClosed, PopupsHidden, AskDisconnect, AskExit };
    struct Case {
        const char* name;
        // These flags build the state before the press. Several are on at once so that the lower
        // steps can be seen to stay untouched: in the first case the command popup goes, while the
        // chat and the help popup must still be open.
        bool command, lucky, chat, popup, connected;
        int gameType;
        bool viewer;
        Result result;
    } const cases[] = {
        {"a command popup takes the key first", true, true, true, true, false, 1, false, CommandOk},
        {"the lucky box playing ignores it, even with a popup", false, true, true, true, true, 1, false, Nothing},
        {"an open chat closes", false, false, true, true, true, 1, false, ChatClosed},
        {"open popups close", false, false, false, true, false, 1, false, PopupsHidden},
        {"lost connection asks to go back", false, false, false, false, false, 2, false, AskDisconnect},
        {"a normal room asks to leave", false, false, false, false, true, 1, false, AskExit},
        {"a battle's viewer asks to leave", false, false, false, false, true, 2, true, AskExit},
        {"a battle player cannot leave", false, false, false, false, true, 2, false, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same HUD serves all the cases, so popups and chat left open by the case before are
        // closed before the new state is built.
        screens->HideAllPopup();
        table->gameType = c.gameType;
        table->isViewer = c.viewer;
        photon->isConnect = c.connected;
        ui->luckyBoxPlaying = [&c] { return c.lucky; };
        Chat()->ClickBtnHide();
        if (c.chat) Chat()->ClickEnter();
        if (c.popup) screens->ShowHelpPopup();
        if (c.command) screens->ShowCommandPopup("text", COMMAND_SERVER::COMMING_SOON);
        ui->OnBack();
        // A part must still show if the case opened it and the press was not meant to close it.
        // The two checks below follow the same pattern.
        EXPECT_EQ(Shown("BelowPopup/CommandPopup"), c.command && c.result != CommandOk);
        EXPECT_EQ(Chat()->CheckShow(), c.chat && c.result != ChatClosed);
        EXPECT_EQ(Shown("AbovePopup/HelpPopup"), c.popup && c.result != PopupsHidden);
        const std::string asked = c.result == AskExit ? "Leave the room?" : c.result == AskDisconnect ? "The connection is lost." : "";
        // Cases that close something or do nothing expect an empty text, so a press that closes a
        // popup and also asks to leave would fail here.
        EXPECT_EQ(Question(), asked);
        // Asking is not leaving: no request may go out before the question is confirmed.
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(InGameHudTest, OnePressAStepThenLeavingSendsLeaveRoomAndForgetsTheTier) {
    // A tier other than kNoTier, so that its reset on leaving can be seen at the end.
    picker->saveValueTestNormal = TYPE_ROOM{2};
    // Chat and help popup are both open, so two presses are needed, the first for the chat and the
    // second for the popup.
    Chat()->ClickEnter();
    screens->ShowHelpPopup();
    ui->OnBack();
    EXPECT_FALSE(Chat()->CheckShow());
    EXPECT_TRUE(Shown("AbovePopup/HelpPopup"));
    ui->OnBack();
    EXPECT_FALSE(Shown("AbovePopup/HelpPopup"));
    EXPECT_EQ(Question(), "");
    canvas->Find("Table/ListBtnInGame/BtnBack")->GetComponent<Platform::Button>()->OnClick().Invoke();
    ASSERT_EQ(Question(), "Leave the room?");
    // Closes the first question, so that the next check can only pass if the table's own back
    // button raises it again.
    screens->HideAllPopup();
    canvas->Find("Table/BtnBack")->GetComponent<Platform::Button>()->OnClick().Invoke();
    ASSERT_EQ(Question(), "Leave the room?");
    PressOk();
    // An assert, since the next line reads sent[0]. Exactly one request is expected although the
    // question was raised twice.
    ASSERT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM)});
    EXPECT_EQ(sent[0].table.Describe(), Platform::Realtime::ParameterTable{}.Describe());
    EXPECT_EQ(picker->saveValueTestNormal, SellectNomalRoomPopup::kNoTier);
    // The screen changes on the server's answer, not before.
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::IN_GAME_SCREEN);
}

TEST_F(InGameHudTest, AFinishedBattleMayBeLeftWithItsBackButton) {
    table->gameType = 2;
    ui->ShowButtons(TABLE_BUTTONS::BATTLE, false);
    // The connection is up and the battle is still running for a player, so the press is ignored.
    ui->OnBack();
    EXPECT_EQ(Question(), "");
    EXPECT_FALSE(ui->backBtn->ActiveSelf());
    // The end popup is what brings the back button up again; the button set for a battle had
    // hidden it.
    ui->ShowEndGamePopup({"A", "B"}, {10, 20}, {-500, 500}, {"1001:7", "2002:7"}, false);
    screens->HideAllPopup();
    ASSERT_TRUE(ui->backBtn->ActiveSelf());
    // The test has left gameType at 2, a mode in which the back key was ignored above, so the
    // question now comes from the game having ended.
    ui->backBtn->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(Question(), "Leave the room?");
}

TEST_F(InGameHudTest, LostConnectionOkAndTheLoadingTimeOutBothReturnToTheLobby) {
    photon->isConnect = false;
    ui->OnBack();
    ASSERT_EQ(Question(), "The connection is lost.");
    // Unlike leaving a room, this goes to the menu at once, with no server answer to wait for.
    PressOk();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(ui->GetGameObject()->ActiveSelf());

    // Entering without the room's answer: the loading overlay runs out after 20 s.
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_TRUE(TableOpen());
    // 19.5 s and then 1 s more put the two checks on either side of the 20 s limit, at 19.5 and
    // 20.5.
    RunFor(19.5);
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::IN_GAME_SCREEN);
    RunFor(1);
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_FALSE(TableOpen());
}

TEST_F(InGameHudTest, AFailingTableClearIsLoggedAndTheScreenStillHides) {
    // A screen contract whose battle board is gone under the table handler.
    auto* broken = GameObject::Create("BrokenScreen")->AddComponent<HeadlessTable>();
    // Clearing the table calls this reset, so the exception is thrown in the middle of hiding the
    // screen.
    broken->battle.reset = [] { throw std::runtime_error("battle board gone"); };
    InGameControl* control = ui->inGameControl.Get();
    // Points the handler at the broken screen while the real HUD stays the one on show. Showing
    // the menu then hides the real HUD and clears through the broken one.
    control->inGameUI = broken;
    Platform::LogCapture log;
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    // Gives the handler its real HUD back before anything later uses it.
    control->inGameUI = ui;
    EXPECT_FALSE(ui->GetGameObject()->ActiveSelf());
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    // The logged line must carry the exception's own text, not just the fact that clearing failed.
    EXPECT_TRUE(log.Contains("clearing the table failed: battle board gone")) << log.Joined();
}

TEST_F(InGameHudTest, ButtonsFollowTheMode) {
    struct Case {
        TABLE_BUTTONS set;
        int gameType;
        // Back is missing for a battle's players, auto fire is there for the normal set alone, and
        // the shop follows game type 1 even for a viewer.
        bool back, autoFire, shop, viewerIcon;
    } const cases[] = {
        {TABLE_BUTTONS::NORMAL, 1, true, true, true, false},
        {TABLE_BUTTONS::BATTLE, 2, false, false, false, false},
        {TABLE_BUTTONS::VIEWER, 1, true, false, true, true},
        {TABLE_BUTTONS::VIEWER, 2, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Makes a number for the trace whose last digit is the game type, which tells the two
        // viewer cases apart.
        SCOPED_TRACE(static_cast<int>(c.set) * 10 + c.gameType);
        table->gameType = c.gameType;
        ui->ShowButtons(c.set, c.gameType == 1);
        EXPECT_EQ(ui->backBtn->ActiveSelf(), c.back);
        EXPECT_EQ(ui->clickAutoButton->GetGameObject()->ActiveSelf(), c.autoFire);
        EXPECT_EQ(ui->shopBtn->ActiveSelf(), c.shop);
        EXPECT_EQ(ui->iconViewer->ActiveSelf(), c.viewerIcon);
    }
}

TEST_F(InGameHudTest, TheBarUnfoldsAndFoldsOnTheSlotsOfItsLayout) {
    using Part = ListBtnInGame::Part;
    // The order must match ListBtnInGame::Part, because the index is cast to a Part when the slots
    // are checked below.
    const Platform::Handle<GameObject> parts[] = {bar->setting, bar->autoBtn, bar->help, bar->back, bar->shop, bar->listBtn};
    struct Case {
        int gameType;
        bool viewer;
        // In a battle autoBtn, part 1, unfolds to slot 3 at y = -160 but folds at the height of
        // slot 1, y = 0. The back button, part 3, unfolds to slot 2 and folds at slot 1 too, so
        // the two share a height while hidden. A viewer in a normal room gets the same layout as a
        // battle.
        size_t show[6], hide[6];  // slots by part
    } const cases[] = {
        {1, false, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {2, false, {0, 3, 1, 2, 4, 5}, {0, 1, 2, 1, 4, 5}},
        {1, true, {0, 3, 1, 2, 4, 5}, {0, 1, 2, 1, 4, 5}},
    };
    ASSERT_EQ(bar->listvector.size(), 6u);
    const Vector2 slots[] = {{590, 80}, {590, 0}, {590, -80}, {590, -160}, {590, 160}, {610, 0}};
    // Only the heights are compared with this table; the x values used later are read from the bar
    // itself.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(bar->listvector[i].y, slots[i].y);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType * 10 + c.viewer);
        table->gameType = c.gameType;
        table->isViewer = c.viewer;
        bar->Show();
        RunFor(0.1);
        // Proves that the bar glides: a jump straight to the slot would also pass the position
        // checks made at 0.25 s.
        EXPECT_GT(std::abs(At(parts[0]).x - bar->listvector[0].x), 1) << "still moving at 0.1 s";
        RunFor(0.15);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(ListBtnInGame::ShowSlot(static_cast<Part>(i), c.gameType == 2 || c.viewer), c.show[i]);
            const Vector2 slot = bar->listvector[c.show[i]];
            EXPECT_NEAR(At(parts[i]).x, slot.x, 0.01) << i;
            EXPECT_NEAR(At(parts[i]).y, slot.y, 0.01) << i;
        }
        // The arrow is checked 0.35 s after Show, later than the buttons, which have to be in
        // place by 0.25 s.
        RunFor(0.1);
        EXPECT_TRUE(SameTurn(bar->btnShow->GetTransform()->EulerAngles().x, 0));
        bar->Hide();
        RunFor(0.35);
        // The buttons wait past the right edge; the arrow's frame stays on its slot to unfold them.
        for (size_t i = 0; i < 6; ++i) {
            // Part 5 is listBtn, which keeps its slot's x; the other five move out to start.x.
            EXPECT_NEAR(At(parts[i]).x, i == 5 ? bar->listvector[5].x : bar->start.x, 0.01) << i;
            EXPECT_NEAR(At(parts[i]).y, bar->listvector[c.hide[i]].y, 0.01) << i;
        }
        EXPECT_TRUE(SameTurn(bar->btnShow->GetTransform()->EulerAngles().x, 180));
    }
}

TEST_F(InGameHudTest, EnteringAsAPlayerOpensTheBarWhichClosesThreeSecondsLater) {
    for (bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "viewer" : "player");
        table->isViewer = viewer;
        // The bar is used for both rounds, so it is put back before entering again as the other
        // kind of visitor.
        bar->Reset();
        ui->ListBtnStartGame();
        EXPECT_EQ(bar->isShow, !viewer);
        // A copy of the position taken right after entering, before any time has run, so the exact
        // comparisons below prove that the bar opens without a glide.
        const Vector3 auto_ = At(bar->autoBtn);
        if (viewer) {
            EXPECT_EQ(auto_.x, bar->start.x);
            EXPECT_EQ(At(bar->listBtn).x, bar->listvector[5].x);  // a viewer can unfold the bar too
            continue;
        }
        EXPECT_EQ(auto_.x, bar->listvector[1].x);  // at once, normal layout
        EXPECT_EQ(auto_.y, bar->listvector[1].y);
        EXPECT_NEAR(bar->btnShow->GetTransform()->LocalEulerAngles().x, 180, 0.01);
        // 2.9 s and then 0.2 s more stand on either side of the 3 s limit. The last 0.3 s lets the
        // fold finish before the button's place is checked.
        RunFor(2.9);
        EXPECT_TRUE(bar->isShow);
        EXPECT_EQ(At(bar->autoBtn).x, bar->listvector[1].x);
        RunFor(0.2);
        EXPECT_FALSE(bar->isShow);
        EXPECT_FALSE(bar->showStartGame);
        RunFor(0.3);
        EXPECT_NEAR(At(bar->autoBtn).x, bar->start.x, 0.01);
    }
}

TEST_F(InGameHudTest, TheTitleShowsTheTierPictureOrTheBet) {
    auto* title = ui->titleRoom.Get();
    ui->SetTitleRoom("LV_IMG_NGUSY", 1000000, 42);
    EXPECT_EQ(TextOf("Table/TitleRoom/TxtMoney"), "1.000.000");
    // The amount is written even for a tier room, but its object stays hidden and the tier's
    // picture stands in its place.
    EXPECT_FALSE(title->moneyRoom->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf("Table/TitleRoom/TxtRoomId"), "#42");
    EXPECT_TRUE(title->nameRoomObj->ActiveSelf());
    EXPECT_EQ(title->nameLbl->PhraseName, "LV_IMG_NGUSY");
    ui->SetTitleBattle(5000, 7);
    EXPECT_EQ(TextOf("Table/TitleRoom/TxtMoney"), "5.000");
    EXPECT_TRUE(title->moneyRoom->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf("Table/TitleRoom/TxtRoomId"), "#7");
    EXPECT_FALSE(title->nameRoomObj->ActiveSelf());
}

// Each emoticon button shows the picture a seat shows for that emoticon, so the player sees what
// a press sends.
TEST_F(InGameHudTest, EachEmoticonButtonShowsItsPicture) {
    const auto& pictures = InfoActorView::ChatIcons();
    ASSERT_EQ(pictures.size(), 8u);
    for (size_t icon = 1; icon <= 8; ++icon) {
        SCOPED_TRACE(icon);
        GameObject* node = canvas->Find("Table/ChatInGame/ListIcon/BtnIcon" + std::to_string(icon) + "/Icon");
        ASSERT_NE(node, nullptr);
        const auto* picture = node->GetComponent<Platform::Image>();
        ASSERT_NE(picture, nullptr);
        // Buttons count from 1 and pictures from 0, so BtnIcon1 pairs with pictures[0] and
        // BtnIcon8 with pictures[7].
        EXPECT_EQ(picture->GetSprite(), pictures[icon - 1]);
        EXPECT_FALSE(picture->RaycastTarget());  // the press goes to the button
    }
}

// The settings box's turn button shows its arrow, pointing to where the box comes from; the
// button turns it over while the box is open.
TEST_F(InGameHudTest, TheSettingsBoxsTurnButtonShowsItsArrow) {
    ApplyGameLayouts();
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself.
    if (HasFatalFailure()) return;
    GameObject* icon = canvas->Find("Table/SettingControlInGame/BtnTurn/Icon");
    ASSERT_NE(icon, nullptr);
    const auto* arrow = icon->GetComponent<Platform::Image>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(Platform::LayoutLook::HasPicture(*arrow));  // the picture the layout gives it
    EXPECT_FALSE(arrow->RaycastTarget());                   // the press goes to the button
    EXPECT_TRUE(SameTurn(icon->GetTransform()->LocalEulerAngles().z, -90));  // pointing left
    canvas->Find("Table/SettingControlInGame/BtnTurn")->GetComponent<Platform::Button>()->OnClick().Invoke();
    // The button turns, not the icon. As its child the icon turns with it, from -90 to -90 + 180 =
    // 90, so the arrow points the other way.
    EXPECT_TRUE(SameTurn(canvas->Find("Table/SettingControlInGame/BtnTurn")->GetTransform()->LocalEulerAngles().z, 180));
}

// The portal's floating mini-games and jackpots buttons (90 units square at the game's places for
// them, on a canvas of the same size) cover none of the table's controls, the open settings box,
// the board or the widest popup's frame.
TEST_F(InGameHudTest, ThePortalsFloatingButtonsStandClearOfTheTablesControlsAndPopups) {
    ApplyGameLayouts();
    if (HasFatalFailure()) return;
    // Bar, settings box and popup are all opened first, because the controls reach furthest when
    // unfolded. The half second lets their moves end before anything is measured.
    bar->Show();
    canvas->Find("Table/SettingControlInGame/BtnTurn")->GetComponent<Platform::Button>()->OnClick().Invoke();
    RunFor(0.5);
    screens->ShowEventWordPopup();
    Step();
    const Platform::Transform* space = canvas->GetTransform();
    // Takes two opposite corners into the canvas's own space, where the floating buttons' places
    // are given. The minimum and the absolute difference give a proper rectangle whichever corner
    // comes first.
    const auto rectOf = [space](const GameObject* node) {
        Vector3 corners[4];
        node->GetTransform()->GetWorldCorners(corners);
        const Vector3 a = space->InverseTransformPoint(corners[0]), c = space->InverseTransformPoint(corners[2]);
        return Platform::Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
    };
    for (const Vector3 at : {FishScene::kQuickLinkPlace, FishScene::kJackpotListPlace}) {
        // The place is the button's centre, so it reaches 45 units, half of 90, to each side.
        const Platform::Rect button(at.x - 45, at.y - 45, 90, 90);
        SCOPED_TRACE(at.x);
        for (const char* path : {"Table/ListBtnInGame/BtnShop", "Table/ListBtnInGame/BtnSetting", "Table/ListBtnInGame/ListBtn",
                                 "Table/SettingControlInGame/BtnTurn", "Table/SettingControlInGame/Box", "Table/BattleUI",
                                 "Table/BtnBack", "AbovePopup/EventWordPopup"}) {
            SCOPED_TRACE(path);
            const GameObject* node = canvas->Find(path);
            ASSERT_NE(node, nullptr);
            const Platform::Rect rect = rectOf(node);
            // A rectangle without width could pass the overlap check without proving anything.
            ASSERT_GT(rect.width, 0);
            EXPECT_LE(rect.XMax(), 640);  // on the screen: the settings box open
            EXPECT_FALSE(rect.Overlaps(button)) << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
        }
    }
}

TEST_F(InGameHudTest, TheTableHandlerReachesTheChatAndTheNoticesAndAResetClearsThem) {
    IInGameUI* hud = ui->inGameControl->inGameUI;
    ASSERT_EQ(hud, static_cast<IInGameUI*>(ui));
    hud->ShowChatMessage("<b>Red</b>", "hi <b>all</b>", false);
    hud->ShowNotifyJoinRoom("Crab");
    hud->ShowNotify(100, 5000, "Shark", NOTIFICATION_TYPE::BIG_FISH);
    Step();
    // The bold tags of both the name and the message are gone from the text, and the closing
    // colour tag between them is the chat's own.
    EXPECT_NE(TextOf("Table/ChatInGame/Mask/TxtChat").find("Red</color>: hi all"), std::string::npos)
        << TextOf("Table/ChatInGame/Mask/TxtChat");
    // The sentence is the name followed by the UserJoinRoom phrase set in the constructor.
    EXPECT_EQ(TextOf("Table/RoomNotify/TxtInfo"), "Crab joined the table.");
    EXPECT_TRUE(Shown("Table/InGameNotify/Content"));
    EXPECT_NE(TextOf("Table/InGameNotify/Content/TxtNotify").find("Shark"), std::string::npos);
    hud->ResetUI();
    EXPECT_EQ(TextOf("Table/ChatInGame/Mask/TxtChat"), "");
    EXPECT_FALSE(Shown("Table/RoomNotify"));
    EXPECT_FALSE(Shown("Table/InGameNotify/Content"));
    // Nothing of it stays on the stand-in's node.
    EXPECT_EQ(canvas->Find("Table/TxtChat"), nullptr);
    EXPECT_EQ(canvas->Find("Table/TxtNotice"), nullptr);
}

TEST_F(InGameHudTest, TheLuckyBoxRequestIsThirtyTwoWithAnEmptyTableUnderTheLoading) {
    ui->SendRequestOpenTreasure();
    ASSERT_EQ(Codes(), std::vector<int32_t>{32});
    EXPECT_EQ(sent[0].table.Describe(), Platform::Realtime::ParameterTable{}.Describe());
    // No answer is given in this test, so the loading must still be up after the request.
    EXPECT_TRUE(Shown("LoadingPanel"));
}

TEST_F(InGameHudTest, TheUnusedGroupFillsOpenAndShutAndTheFishValuesFillTheirTexts) {
    auto* group = canvas->Find("Table/GroupBtn")->GetComponent<GroupBtnControl>();
    group->GetGameObject()->SetActive(true);
    // Half a second for a full fill, so that each RunFor(0.6) below outlasts it.
    group->duration = 0.5f;
    Step();
    EXPECT_FALSE(group->isClick);
    group->ChangeButton();
    EXPECT_TRUE(group->objBackground->ActiveSelf());
    group->ChangeButton();  // ignored while filling
    // Had the second press been taken, it would have flipped isClick back to false.
    EXPECT_TRUE(group->isClick);
    RunFor(0.6);
    // isPlay has to drop before another press is taken; the next one then empties the bar again.
    EXPECT_FALSE(group->isPlay);
    EXPECT_NEAR(group->background->FillAmount(), 1, 0.01);
    group->ChangeButton();
    RunFor(0.6);
    EXPECT_NEAR(group->background->FillAmount(), 0, 0.01);
    // The background is switched off once it has emptied, not merely left at a fill of zero.
    EXPECT_FALSE(group->objBackground->ActiveSelf());

    auto* values = canvas->Find("Table/FishValuePopup")->GetComponent<FishValuePopup>();
    values->UpdateListFishValue({2, 3, 5});  // fewer values than texts: the rest stay
    EXPECT_EQ(values->fishValue[2]->GetText(), "5");
    // Three values fill texts 0 to 2, and text 3 keeps its empty string.
    EXPECT_EQ(values->fishValue[3]->GetText(), "");
}

// The seats of the battle scene, with their panels, for a local player on each corner.
class SeatPanelTest : public Platform::Testing::EngineTest {
protected:
    // Counts the calls for the treasure sound in place of playing it.
    class TreasureSound : public AudioManager {
    public:
        int shown = 0;
        void PlayShowTreasureIconAudio() override { ++shown; }
    };

    SeatPanelTest() {
        // Config is shared by the whole process, so settings from an earlier test are cleared
        // before the seat ids 1 to 4 are handed over.
        Config::Reset();
        ConfigSetting setting;
        setting.sitting_1_id = 1, setting.sitting_2_id = 2, setting.sitting_3_id = 3, setting.sitting_4_id = 4;
        Config::GetInstance(setting);
        GameObject* node = GameObject::Create("Table");
        seats = ActorCollection::Build(node);
        ui = node->AddComponent<InGameUI>();
        ui->seats = seats;
        ui->infoActorViewArray = seats->infoActorViewArray;
        for (int i = 0; i < 4; ++i) {
            actors[i] = GameObject::Create("Seat" + std::to_string(i + 1), node)->AddComponent<Actor>();
            actors[i]->property.sittingId = i + 1;
            // Seat ids run from 1 while the array runs from 0: actors[0] has sittingId 1 and
            // stands on the corner of seat 1.
            actors[i]->vectorDirection = ActorCollection::CornerOf(i + 1);
        }
    }
    ~SeatPanelTest() override {
        ::MainPlayerInfo::Instance().actor = nullptr;
        // These globals outlive the fixture. Without the reset the next test would start with this
        // one's seats and switches.
        Config::Reset();
        RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
    }

    ActorCollection* seats = nullptr;
    InGameUI* ui = nullptr;
    Actor* actors[4] = {};
};

TEST_F(SeatPanelTest, EverySeatTakesThePanelAndTurnOfItsPlaceSeenFromEachLocalSeat) {
    // expected[local][seat]: the panel; the local seat is always panel 0, at the bottom.
    const int expected[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    // Indexed by panel, not by seat. Local seat 2 looking at seat 1 reads expected[1][0] = 1, so
    // that seat takes panel 1 and is turned to 45 degrees.
    const float angles[] = {-45, 45, 135, -135};
    for (int local = 0; local < 4; ++local) {
        ::MainPlayerInfo::Instance().actor = actors[local];
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(std::to_string(local + 1) + " sees " + std::to_string(seat + 1));
            // Looking up the panel also turns the seat, so the angle must be read after this call.
            InfoActorView* panel = ui->GetInfoActorByActor(*actors[seat]);
            const int want = expected[local][seat];
            EXPECT_EQ(panel, seats->infoActorViewArray[static_cast<size_t>(want)].Get());
            // Compared as turns, because -45 and 315 degrees name the same one.
            EXPECT_TRUE(SameTurn(actors[seat]->GetTransform()->LocalEulerAngles().z, angles[want]));
        }
    }
}

TEST_F(SeatPanelTest, APlaceOutsideTheFourCornersHasNoPanelAndIsLogged) {
    ::MainPlayerInfo::Instance().actor = actors[0];
    // A zero direction matches none of the four corners.
    actors[1]->vectorDirection = {0, 0};
    // An angle that belongs to no panel, so any turn made by the failed lookup would show.
    actors[1]->GetTransform()->SetLocalEulerAngles({0, 0, 10});
    Platform::LogCapture log;
    EXPECT_EQ(ui->GetInfoActorByActor(*actors[1]), nullptr);
    EXPECT_FLOAT_EQ(actors[1]->GetTransform()->LocalEulerAngles().z, 10);
    EXPECT_TRUE(log.Contains("no place on the table")) << log.Joined();
}

TEST_F(SeatPanelTest, TheLuckyBoxButtonPlaysItsSoundOncePerChangeAndOnlyWithTheSwitchOn) {
    auto* sound = AudioManager::Build<TreasureSound>(GameObject::Create("Audio"));
    GameData data;
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "switch on" : "switch off");
        data.LockFunction.IsOpenTreasure = open;
        RivuDazaruApiConfig::Instance().gameData = data;
        sound->shown = 0;
        Platform::Button* button = seats->infoActorViewArray[0]->btnOpenTreasure.Get();
        ASSERT_NE(button, nullptr);
        // Starts the round with the button hidden, so the first call below is a real change.
        button->GetGameObject()->SetActive(false);
        seats->TurnOnOffButtonTreasure(true);
        // With the switch on, the first call shows the button and counts 1, and this repeat
        // changes nothing and must stay silent. With the switch off both calls leave the button
        // hidden and the count at 0.
        seats->TurnOnOffButtonTreasure(true);
        EXPECT_EQ(sound->shown, open ? 1 : 0);
        EXPECT_EQ(button->GetGameObject()->ActiveSelf(), open);
        // Turning the button off has to leave it hidden whichever way the switch is set.
        seats->TurnOnOffButtonTreasure(false);
        EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
