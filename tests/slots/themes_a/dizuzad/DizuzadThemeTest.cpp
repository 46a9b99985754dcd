// The Dizuzad screen's settings panel with its stored switches, the accumulate and angel
// celebrations on their timelines, and the hand-over to and from the multi-slot screen.

#include <gtest/gtest.h>

#include "DizuzadScreenFixture.h"
#include "platform/engine/core/Settings.h"
#include "platform/look/LayoutLook.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "support/ToldNotices.h"

namespace {

using namespace DizuzadTest;
namespace Ui = Dizuzad::Ui;

// Counts the vibrations asked for, so a test can check that an effect vibrated exactly once
// without a real device.
struct Recorder : Dizuzad::IVibrator {
    int times = 0;
    void Vibrate() override { ++times; }
};

class DizuzadTheme : public DizuzadScreenTest {
protected:
    // The store is shared before the base SetUp so that code running there already finds this
    // fixture's settings. The vibrator is hooked in last.
    void SetUp() override {
        Platform::Settings::SetShared(&store);
        DizuzadScreenTest::SetUp();
        Dizuzad::EffectManager::Vibrator = &vibrator;
    }
    // Undoes SetUp in reverse. Both pointers lead to members of this fixture, so they have to be
    // cleared before it is destroyed, or the next test would reach freed memory.
    void TearDown() override {
        Dizuzad::EffectManager::Vibrator = nullptr;
        DizuzadScreenTest::TearDown();
        Platform::Settings::SetShared(nullptr);
    }
    Platform::GameObject* Panel() const { return c->PanelSetting.Get(); }
    bool Shown(const char* name) const { return Panel()->Find(name)->ActiveSelf(); }
    // Fires the button's click event directly and then advances one step of Dt, so the checks that
    // follow see the state after a frame. The name must exist under the panel, because the result
    // of Find is used unchecked.
    void Click(const char* name) {
        Panel()->Find(name)->GetComponent<Platform::Button>()->OnClick().Invoke();
        Step(Dt);
    }

    // The multi-slot screen open with the theme's tile, and the theme joined.
    MultiSlotManager* OpenMultiSlot() {
        auto* screen = Platform::GameObject::Create("MultiSlot", nullptr, false);
        auto* multi = screen->AddComponent<MultiSlotManager>();
        multi->BtnDizuzad = ScriptButtonSlot::Build(screen, "BtnDizuzad", SlotGame::DIZUZAD);
        // Activation waits until BtnDizuzad is assigned, so the component has its tile by the time
        // the screen becomes active. Joining comes last, with the screen already open.
        screen->SetActive(true);
        RunFor(0.1, Dt);
        Join();
        return multi;
    }
    // Destroys the screen, gives the engine time to finish with it, and then clears the
    // current-screen pointer so that a later pass or test does not find the old one.
    void CloseMultiSlot(MultiSlotManager* multi) {
        Platform::Destroy(multi->GetGameObject());
        RunFor(0.1, Dt);
        IMultiSlotScreen::SetCurrent(nullptr);
    }

    Platform::Settings store;
    Recorder vibrator;
};

// Each switch is a pair of buttons of which the visible one names the present state, so clicking
// ButtonSoundON turns sound off. The settings are stored as the texts "true" and "false", not as
// numbers.
TEST_F(DizuzadTheme, TheSettingsButtonOpensThePanelWhoseSwitchesMuteStoreAndHideTheTicker) {
    Join();
    Dizuzad::SoundManager* sounds = Dizuzad::SoundManager::Instance.Get();
    ASSERT_NE(sounds, nullptr);
    c->BtnSetting->OnClick().Invoke();
    Step(Dt);
    ASSERT_TRUE(Panel()->ActiveSelf());
    EXPECT_TRUE(Shown("ButtonSoundON"));
    Click("ButtonSoundON");
    EXPECT_EQ(store.GetString("PlayerSoundOLP"), "false");
    EXPECT_TRUE(sounds->Muted());
    Click("ButtonSoundOFF");
    EXPECT_EQ(store.GetString("PlayerSoundOLP"), "true");
    EXPECT_FALSE(sounds->Muted());
    Click("ButtonRungOFF");
    EXPECT_EQ(store.GetString("PlayerVibrateOLP"), "true");
    Click("ButtonNotifyON");
    EXPECT_FALSE(c->PanelVinhdanh->ActiveSelf());
    Click("BtnClose");
    EXPECT_FALSE(Panel()->ActiveSelf());
    // Reopening goes through the same button as the first opening; the vibration switch must still
    // read ON from the click on ButtonRungOFF above.
    c->BtnSetting->OnClick().Invoke();
    Step(Dt);
    EXPECT_TRUE(Panel()->ActiveSelf());
    // The switch keeps its state across openings.
    EXPECT_TRUE(Shown("ButtonRungON"));
}

TEST_F(DizuzadTheme, AStoredMuteSilencesTheThemeWhenTheSceneStarts) {
    store.SetString("PlayerSoundOLP", "false");
    // The fixture's own scene started while the store was still empty, so a second scene is built
    // after the setting is written. Only that one can show that the stored mute is read at the
    // start.
    DizuzadScene::Build();
    RunFor(0.1, Dt);
    Dizuzad::DizuzadManager* second = Dizuzad::DizuzadManager::Current();
    ASSERT_NE(second, nullptr);
    Platform::GameObject* panel = second->Container->PanelSetting.Get();
    panel->SetActive(true);
    EXPECT_TRUE(panel->Find("ButtonSoundOFF")->ActiveSelf());
    EXPECT_FALSE(panel->Find("ButtonSoundON")->ActiveSelf());
}

TEST_F(DizuzadTheme, TheAccumulateAndAngelCelebrationsRunOnTheirTimelines) {
    Join();
    store.SetString("PlayerVibrateOLP", "true");
    auto* effects = view->Effects.Get();
    const double start = engine.Time();
    // Runs up to a moment counted from the start rather than by a length, so rounding to whole
    // steps does not add up: at(2.55) after at(2.45) runs only about 0.1 seconds. The moments must
    // be given in rising order.
    auto at = [&](double s) { RunFor(s - (engine.Time() - start), Dt); };
    effects->StartCoroutine(effects->Show_Accumulate(1250000));
    effects->StartCoroutine(effects->PlayAngelAnim());
    at(2.45);
    EXPECT_FALSE(effects->EffectAccumulate->ActiveSelf());
    at(2.55);
    EXPECT_TRUE(effects->EffectAccumulate->ActiveSelf());
    EXPECT_EQ(effects->TxtAccumulateValue->GetText(), "1.250.000");
    EXPECT_EQ(vibrator.times, 1);
    at(6.45);
    EXPECT_TRUE(effects->EffectAccumulate->ActiveSelf());
    at(6.55);
    EXPECT_FALSE(effects->EffectAccumulate->ActiveSelf());
    EXPECT_EQ(effects->TxtAccumulateValue->GetText(), "");
    // A new spin hides the accumulate effect early.
    effects->StartCoroutine(effects->Show_Accumulate(5000));
    // Three seconds falls inside the 2.5 to 6.5 second window, so the effect is on screen and
    // would stay for another 3.5 seconds if the spin did not hide it.
    RunFor(3, Dt);
    ASSERT_TRUE(effects->EffectAccumulate->ActiveSelf());
    Spin();
    Step(Dt);
    EXPECT_FALSE(effects->EffectAccumulate->ActiveSelf());
}

// Hides the theme in the middle of a spin, once in manual play and once in auto. The tile's status
// must tell the two apart, while the reels, the win text and the spin button end up the same in
// both.
TEST_F(DizuzadTheme, HidingTheThemeHandsItToItsTileAndShowingItReplaysTheStoredRecord) {
    for (const bool autoSpin : {false, true}) {
        MultiSlotManager* multi = OpenMultiSlot();
        // A bet change shows on the tile.
        menu->SetBetValue(1000);
        EXPECT_EQ(multi->BtnDizuzad->BetValue, 1000);
        menu->SetBetValue(100);
        if (autoSpin) view->Normal->IsAutoSpin = true;
        Spin();
        At(0.5);
        // Deactivating the root is what hands the theme over. It happens 0.5 seconds into the
        // spin, before any result has been pushed.
        root->GetGameObject()->SetActive(false);
        EXPECT_EQ(multi->BtnDizuzad->Status, autoSpin ? ESlotState::MinimizeAuto : ESlotState::Minimize) << autoSpin;
        EXPECT_EQ(ReelStates(), "RRRRR") << autoSpin;
        EXPECT_EQ(c->TxtWin->GetText(), "0");
        EXPECT_EQ(c->TxtMaphien->GetText(), "");
        EXPECT_TRUE(c->BtnStartSpin->IsInteractable());
        // Shown again: joined with the screen's record of the theme.
        Json stored = Player(1, 2);
        // Balance, bet and room are chosen to differ from what the theme held before (the live bet
        // is 100), so the checks below can pass only if the values came from the stored record.
        stored["Account"]["GoldBalance"] = 777000;
        stored["SlotInfo"]["BetValue"] = 1000;
        multi->DizuzadData = Platform::Json::Read<SlotModel::LineCountPlayer>(Platform::Json::Raw(stored));
        ASSERT_TRUE(multi->DizuzadData);
        // Auto is cleared before the theme returns, so the second pass does not resume spinning
        // while the record is checked.
        view->Normal->IsAutoSpin = false;
        root->GetGameObject()->SetActive(true);
        RunFor(0.1, Dt);
        ASSERT_TRUE(root->GamePlayer);
        EXPECT_EQ(root->GamePlayer->RoomID, 2);
        EXPECT_EQ(menu->GetBetValue(), 1000);
        EXPECT_EQ(root->AccountInfo->GoldBalance, 777000);
        CloseMultiSlot(multi);
        // Puts the bet back to 100, since the same theme object serves the next pass.
        menu->SetBetValue(100);
    }
}

TEST_F(DizuzadTheme, ShownAgainAfterItsBackgroundSeriesStoppedTheThemeIsNoLongerInAuto) {
    // Hidden while auto-spinning, its tile's series then stopped (the status button, or a stop
    // condition): shown again, the theme's own auto has ended with it; while the series still
    // runs the theme stays in auto.
    for (const bool stopped : {true, false}) {
        MultiSlotManager* multi = OpenMultiSlot();
        view->StartAutoSpin();
        RunFor(0.5, Dt);
        ASSERT_TRUE(view->Normal->IsAutoSpin);
        root->GetGameObject()->SetActive(false);
        ASSERT_EQ(multi->BtnDizuzad->Status, ESlotState::MinimizeAuto);
        // Clicking the tile's status button ends the background series. In the other pass the
        // series is left running, and the outcome for IsAutoSpin is the opposite.
        if (stopped) multi->BtnDizuzad->OnClickBtnStatus();
        multi->DizuzadData = Platform::Json::Read<SlotModel::LineCountPlayer>(Platform::Json::Raw(Player(1, 1)));
        ASSERT_TRUE(multi->DizuzadData);
        root->GetGameObject()->SetActive(true);
        RunFor(0.1, Dt);
        EXPECT_EQ(view->Normal->IsAutoSpin, !stopped) << stopped;
        if (stopped) {
            EXPECT_FALSE(view->AutoViewPlaying());
            // The stop must also reach the stored record, not just the view, or the record would
            // still call for auto.
            EXPECT_FALSE(multi->DizuzadData->AutoSpin);
        }
        CloseMultiSlot(multi);
        // In the pass where the series was left alone the theme is still in auto, so it is stopped
        // here before the next pass opens a new screen.
        view->StopAutoSpin();
        RunFor(0.1, Dt);
    }
}

}  // namespace

#include "slots/themes_a/dizuzad/X2Manager.h"

namespace {

using Dizuzad::X2Manager;

// The expected stakes fit a factor of 1.99 with the fraction cut: 1990 gives 3960.1, so 3960. At
// 123456789 the two methods part, because single precision holds only multiples of 16 at that
// size, giving 245679024 instead of 245679010. Changing the precision of either one breaks this
// case.
TEST(DizuzadX2Rules, TheNextStakeIsTruncatedInDoubleAtTheStartAndInSingleAfterAStep) {
    struct Case {
        int64_t stake, atStart, afterStep;
    } cases[] = {{100, 199, 199}, {1000, 1990, 1990}, {1990, 3960, 3960}, {123456789, 245679010, 245679024}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(X2Manager::NextStakeAtStart(c.stake), c.atStart) << c.stake;
        EXPECT_EQ(X2Manager::NextStakeAfterStep(c.stake), c.afterStep) << c.stake;
    }
    // Each pick reveals two win images: the pick itself on a win, never on a loss.
    for (int picked = 0; picked < X2Manager::Items; ++picked) {
        const auto won = X2Manager::WinShields(true, picked);
        const auto lost = X2Manager::WinShields(false, picked);
        EXPECT_EQ(won[0], picked);
        EXPECT_NE(won[1], picked);
        EXPECT_NE(lost[0], picked);
        EXPECT_NE(lost[1], picked);
        EXPECT_NE(lost[0], lost[1]);
    }
}

class DizuzadX2 : public DizuzadTheme {
protected:
    void SetUp() override {
        DizuzadTheme::SetUp();
        // These are only the direct replies to the two calls. The outcome of a pick arrives
        // separately, as the ResultX2Game message that Answer pushes.
        peer->results["PlayX2Game"] = Json{{"c", 0}};
        peer->results["StopX2Game"] = Json{{"c", 0}};
    }
    // Joined with a win of `stake` on offer, and the double-up opened.
    void Open(int64_t stake, Json player = Player()) {
        player["X2Game"] = {{"StartBetValue", stake}, {"CurrentStep", 0}};
        player["SlotInfo"]["X2StartValue"] = stake;
        player["SlotInfo"]["CanPlayX2Game"] = true;
        Join(player);
        // A join offers the double-up only while a turn is open; a won spin offers it.
        view->CanPlayX2Game = true;
        Ui::Interactable(c->BtnX2, true);
        c->BtnX2->OnClick().Invoke();
        RunFor(0.15, Dt);
        ASSERT_TRUE(c->PanelX2Game->ActiveSelf());
        x2 = X2Manager::Instance.Get();
        ASSERT_NE(x2, nullptr);
    }
    void Pick(int id) {
        ASSERT_EQ(x2->listX2Object.size(), 4u);
        x2->listX2Object[static_cast<size_t>(id)]->Btn->OnClick().Invoke();
        Step(Dt);
    }
    // Plays the server's result for a pick; a prize of 0 is a loss. The time is noted so that
    // After counts from the answer, however long the pick waited.
    void Answer(int step, int64_t prize) {
        Push("ResultX2Game", Json{{"CurrentStep", step}, {"StartBetValue", 1000}, {"PrizeValue", prize}, {"Balance", 2600000}});
        answered = engine.Time();
    }
    void After(double seconds) { RunFor(seconds - (engine.Time() - answered), Dt); }
    // Spells the shields in order, one letter each: W for the win image, L for the lose image and
    // a dash for any other, so "WWLL" means shields 0 and 1 show a win.
    std::string Images() const {
        std::string out;
        for (const auto& item : x2->listX2Object) {
            const std::string name = item->ImgItem->SpriteName();
            out += name == "x2-win" ? 'W' : name == "x2-lose" ? 'L' : '-';
        }
        return out;
    }
    X2Manager* x2 = nullptr;
    double answered = 0;
};

// Follows a won step from pick to close. Images turn about 0.1 seconds after the answer, the text
// and the button for another round come at about 2.1, and after stopping the popup stays for about
// 5 seconds.
TEST_F(DizuzadX2, AWonRealStepShowsItsFiguresAndStoppingSendsOnceAndClosesAfterThePopup) {
    Open(1000);
    EXPECT_EQ(x2->StartValue(), 1000);
    EXPECT_EQ(x2->X2Value(), 1990);
    // Opening the panel uses up the offer, so the same win cannot be doubled from a second
    // opening.
    EXPECT_FALSE(view->CanPlayX2Game);
    EXPECT_EQ(x2->TxtNotify->GetText(), Phrase("ol3"));
    Pick(0);
    ASSERT_EQ(Sent("PlayX2Game").size(), 1u);
    // The shields lock as soon as one is picked, before any answer, so a second tap cannot send
    // another PlayX2Game.
    for (const auto& item : x2->listX2Object) EXPECT_FALSE(item->Btn->IsInteractable());
    Answer(1, 1990);
    After(0.05);
    EXPECT_EQ(Images(), "----");
    After(0.15);
    EXPECT_EQ(Images(), "WWLL");
    After(2.05);
    EXPECT_NE(x2->TxtNotify->GetText(), Phrase("ol44"));
    After(2.15);
    EXPECT_EQ(x2->TxtNotify->GetText(), Phrase("ol44"));
    EXPECT_TRUE(x2->BtnX2->GetGameObject()->ActiveSelf());
    // The prize of 1990 has become the stake, and the next value on offer is 1990 times 1.99, cut
    // to 3960.
    EXPECT_EQ(x2->X2Value(), 3960);
    EXPECT_EQ(c->TxtWin->GetText(), "1.990");
    x2->BtnStop->OnClick().Invoke();
    Step(Dt);
    EXPECT_EQ(Sent("StopX2Game").size(), 1u);
    EXPECT_TRUE(x2->PanelPopUpResult->ActiveSelf());
    EXPECT_EQ(x2->TxtResult->GetText(), "1.990");
    RunFor(4.9, Dt);
    EXPECT_TRUE(c->PanelX2Game->ActiveSelf());
    RunFor(0.2, Dt);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());
    EXPECT_FALSE(c->BtnX2->IsInteractable());
    EXPECT_TRUE(c->BtnStartSpin->IsInteractable());
    // Checked again after the panel has closed: the popup running out must not send a second stop.
    EXPECT_EQ(Sent("StopX2Game").size(), 1u);
}

// A prize of 0 ends the turn. The panel closes by itself between 4.05 and 4.15 seconds after the
// answer, with no result popup and no StopX2Game sent.
TEST_F(DizuzadX2, ALostStepClosesTheTurnAfterFourSecondsWithoutAStop) {
    Open(1000);
    Pick(2);
    Answer(1, 0);
    After(0.15);
    EXPECT_EQ(Images(), "WWLL");  // a loss on shield 2 shows the win images on 0 and 1
    EXPECT_FALSE(x2->BtnStop->GetGameObject()->ActiveSelf());
    After(2.15);
    EXPECT_EQ(x2->TxtNotify->GetText(), Phrase("ol45"));
    After(4.05);
    EXPECT_TRUE(c->PanelX2Game->ActiveSelf());
    After(4.15);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());
    EXPECT_FALSE(x2->PanelPopUpResult->ActiveSelf());
    EXPECT_TRUE(Sent("StopX2Game").empty());
}

TEST_F(DizuzadX2, TheThirdWinOpensThePopupAndAnswersPastTheLastStepChangeNothing) {
    Open(1000);
    Pick(1);
    // The answer jumps straight to step 3, the last one, so there is nothing left to double. The
    // popup opens without a press of the stop button and closes about 5 seconds later, near 7.1.
    Answer(3, 7880);
    After(0.15);
    EXPECT_EQ(Images(), "LWLW");
    After(2.15);
    EXPECT_TRUE(x2->PanelPopUpResult->ActiveSelf());
    EXPECT_FALSE(x2->BtnX2->GetGameObject()->ActiveSelf());
    After(7.15);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());
    EXPECT_TRUE(Sent("StopX2Game").empty());

    // A step past the last, or a negative stake, leaves the panel as it was.
    Open(1000);
    Pick(0);
    // Both answers follow the single pick above. Waiting 3 seconds passes the 0.1 and 2.1 second
    // marks at which an accepted answer would have changed the images and the text.
    for (auto [step, prize] : {std::pair{4, 5000}, std::pair{1, -5}}) {
        Answer(step, prize);
        After(3);
        EXPECT_EQ(Images(), "----") << step;
        EXPECT_EQ(x2->TxtNotify->GetText(), Phrase("ol3")) << step;
    }
}

// A real pick waits for its answer until the deadline: then the player is told and the panel
// closes, and the answer coming after changes nothing; an answer that comes twice, the second
// time while the next pick waits, is not that pick's.
TEST_F(DizuzadX2, APickUnansweredInTimeClosesThePanelAndAnAnswerAgainIsNoLaterPicks) {
    Platform::Testing::ToldNotices notices;
    // A reference to the collected texts, so it fills as notices are told and can be checked both
    // before and after the deadline.
    auto& told = notices.texts;
    Open(1000);
    Pick(0);
    // Checks just short of the deadline and, after 0.2 seconds more, just past it, so moving the
    // closing to either side fails.
    RunFor(X2Manager::StepAnswerSeconds - 0.1, Dt);
    EXPECT_TRUE(c->PanelX2Game->ActiveSelf());
    EXPECT_TRUE(told.empty());
    RunFor(0.2, Dt);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());
    EXPECT_EQ(told, std::vector<std::string>{Phrase("me12")});
    EXPECT_FALSE(view->CanPlayX2Game);
    Answer(1, 1990);
    After(3);
    // The late answer carried a prize of 1990; a stake still at 1000 shows that it was dropped.
    EXPECT_EQ(x2->StartValue(), 1000);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());

    Open(1000);
    Pick(0);
    Answer(1, 1990);
    After(2.2);
    ASSERT_TRUE(x2->BtnX2->GetGameObject()->ActiveSelf());
    x2->BtnX2->OnClick().Invoke();
    Step(Dt);
    Pick(1);
    // Repeats the answer to step 1 while the pick for step 2 waits. The step stays at 1 and no
    // image turns. Only the answer for step 2 below settles the pick and shows LWLW.
    Answer(1, 1990);
    After(3);
    EXPECT_EQ(Images(), "----");
    EXPECT_EQ(x2->CurStep(), 1);
    EXPECT_EQ(x2->StartValue(), 1990);
    Answer(2, 3960);
    After(0.15);
    EXPECT_EQ(Images(), "LWLW");
    EXPECT_EQ(x2->CurStep(), 2);
}

// While a pick waits for its answer the shields take no taps, and the board reads so.
TEST_F(DizuzadX2, ShieldsWaitingForAnAnswerReadAsClosedToTaps) {
    ApplyLayout("DizuzadScene");
    Open(1000);
    for (const auto& item : x2->listX2Object) EXPECT_TRUE(item->Btn->IsInteractable());
    Pick(0);
    // Half the deadline is long enough for the disabled look to settle, and the pick is still
    // waiting, so the panel has not been closed.
    RunFor(X2Manager::StepAnswerSeconds / 2, Dt);
    for (const auto& item : x2->listX2Object) {
        EXPECT_FALSE(item->Btn->IsInteractable());
        EXPECT_TRUE(Platform::LayoutLook::ShowsDisabled(*item->Btn));
    }
}

// Stopping with no pick made leaves nothing to settle, so the panel closes within a step, without
// a popup or a message to the server.
TEST_F(DizuzadX2, StoppingBeforeAPickClosesAtOnceAndAJoinResumesTheServersTurn) {
    Open(1000);
    x2->BtnStop->OnClick().Invoke();
    Step(Dt);
    EXPECT_FALSE(c->PanelX2Game->ActiveSelf());
    EXPECT_FALSE(x2->PanelPopUpResult->ActiveSelf());
    EXPECT_TRUE(Sent("StopX2Game").empty());

    Json player = Player(2);
    player["X2Game"] = {{"StartBetValue", 1000}, {"CurrentStep", 2}, {"PrizeValue", 5000}};
    Join(player);
    RunFor(0.15, Dt);
    ASSERT_TRUE(c->PanelX2Game->ActiveSelf());
    x2 = X2Manager::Instance.Get();
    // A resumed turn takes its stake from PrizeValue, 5000, and not from the StartBetValue of
    // 1000, and keeps the server's step count.
    EXPECT_EQ(x2->StartValue(), 5000);
    EXPECT_EQ(x2->CurStep(), 2);
    EXPECT_EQ(x2->listX2Object.size(), 4u);
}

TEST_F(DizuzadX2, TrialStepsSendNothingAndLeaveTheBalance) {
    ASSERT_TRUE(menu->PlayTry());
    Json player = Player();
    player["SlotInfo"]["X2StartValue"] = 2500;
    // The record is placed on the root directly instead of through a join, so the stake of 2500
    // reaches the trial game without an exchange with the server.
    root->GamePlayer = Platform::Json::Read<Dizuzad::Model::GamePlayer>(Platform::Json::Raw(player));
    view->CanPlayX2Game = true;
    view->ShowX2Game();
    RunFor(0.15, Dt);
    ASSERT_TRUE(c->PanelX2Game->ActiveSelf());
    x2 = X2Manager::Instance.Get();
    ASSERT_NE(x2, nullptr);
    EXPECT_EQ(x2->StartValue(), 2500);
    int wins = 0, losses = 0;
    // Forty picks give both outcomes ample room to turn up, so the limits of more than 5 are loose
    // on purpose. A turn goes on over several picks while it wins, and a new one is opened
    // whenever the panel has closed.
    for (int turn = 0; turn < 40; ++turn) {
        if (!c->PanelX2Game->ActiveSelf()) {
            view->CanPlayX2Game = true;
            view->ShowX2Game();
            RunFor(0.15, Dt);
        }
        Pick(turn % 4);
        // In trial the outcome is settled within the step that Pick runs: a loss leaves a stake of
        // 0, a win a stake above it.
        if (x2->StartValue() > 0) ++wins;
        else ++losses;
        RunFor(2.2, Dt);
        if (x2->BtnX2->GetGameObject()->ActiveSelf()) x2->BtnX2->OnClick().Invoke();
        // With the 2.2 seconds before it, this outlasts both a loss, which closes after about 4
        // seconds, and a last win, whose popup closes after about 7.
        RunFor(8, Dt);
    }
    EXPECT_GT(wins, 5);
    EXPECT_GT(losses, 5);
    EXPECT_TRUE(Sent("PlayX2Game").empty());
    EXPECT_TRUE(Sent("StopX2Game").empty());
    EXPECT_EQ(menu->BalanceInTrial, Dizuzad::Managers::MenuManager::TrialBalance);
}

}  // namespace

#include "slots/themes_a/dizuzad/CountDownTimer.h"
#include "slots/themes_a/dizuzad/TichLuyManager.h"

namespace {

using Dizuzad::CountDownTimer;
using Dizuzad::TichLuyManager;

class DizuzadMeter : public DizuzadTheme {
protected:
    void SetUp() override {
        DizuzadTheme::SetUp();
        meter = TichLuyManager::Instance().Get();
        ASSERT_NE(meter, nullptr);
    }
    // Builds the AccumulateGame record. A revenue of 0 is the default and leaves the revenue line
    // untouched, so tests that do not care about it can leave it out.
    static Json Meter(int items, const std::string& span = "01:00:00", int64_t revenue = 0, int rate = 0) {
        return {{"Items", items}, {"TimeSpan", span}, {"Revenue", revenue}, {"AccumulateRate", rate}, {"TotalPrizeValue", 900000}};
    }
    void JoinWith(Json accumulate) {
        Json player = Player();
        player["AccumulateGame"] = std::move(accumulate);
        Join(player);
    }
    // Spins, delivers the result 0.1 seconds later and moves spinStart to that moment. Later spins
    // in a test pass a new id so that each result is its own.
    void SpinWith(Json accumulate, int64_t id = 1) {
        Spin();
        At(0.1);
        Json result = Result(id, WinText);
        result["AccumulateGame"] = std::move(accumulate);
        Push("ResultSpin", result);
        spinStart = engine.Time();  // times below count from the result
    }
    // Which positions are filled ("F") or covered ("-").
    std::string Covers() const {
        std::string out;
        for (const auto& cover : meter->ImagesTichLuy) out += cover->GetGameObject()->ActiveSelf() ? '-' : 'F';
        return out;
    }
    std::string Clock() const {
        const CountDownTimer* t = CountDownTimer::Instance.Get();
        return t->_textHour->GetText() + ":" + t->_textMin->GetText() + ":" + t->_textSec->GetText();
    }
    bool CountDownShown() const { return meter->CountDown->ActiveSelf(); }
    TichLuyManager* meter = nullptr;
};

// A join shows its count at once, but a spin's new item appears only when the angel lands: it
// flies from about 1 to 3.5 seconds after the result, and the fourth cover goes at the end. The
// total is 2,000,000 times 5, or 10,000,000.
TEST_F(DizuzadMeter, AJoinUncoversAtOnceAndASpinThatRaisesTheCountFliesTheAngel) {
    JoinWith(Meter(3, "01:00:00", 2000000, 5));
    EXPECT_EQ(Covers(), "FFF------");
    EXPECT_FALSE(meter->AngelFly->ActiveSelf());
    EXPECT_TRUE(CountDownShown());
    EXPECT_EQ(meter->TextRevenue->GetText(), "(2.000.000 x 5)");
    EXPECT_EQ(meter->TextResult->GetText(), "10.000.000");

    SpinWith(Meter(4));
    At(0.95);
    EXPECT_FALSE(meter->AngelFly->ActiveSelf());
    At(1.05);
    EXPECT_TRUE(meter->AngelFly->ActiveSelf());
    At(3.45);
    EXPECT_EQ(Covers(), "FFF------");
    At(3.55);
    EXPECT_FALSE(meter->AngelFly->ActiveSelf());
    EXPECT_EQ(Covers(), "FFFF-----");
    // Revenue 0 leaves the line as it was; a lower count covers nothing again.
    EXPECT_EQ(meter->TextRevenue->GetText(), "(2.000.000 x 5)");
    RunFor(4, Dt);
    SpinWith(Meter(2), 2);
    RunFor(5, Dt);
    EXPECT_EQ(Covers(), "FFFF-----");
    EXPECT_EQ(meter->Items(), 4);
}

TEST_F(DizuzadMeter, TheNinthItemPaysAndEmptiesTheMeterAndCountsAboveNineAreClamped) {
    JoinWith(Meter(8));
    ASSERT_EQ(Covers(), "FFFFFFFF-");
    SpinWith(Meter(9));
    EXPECT_FALSE(CountDownShown());
    // The count returns to 0 as soon as the result arrives, while the covers still have to fill
    // and then empty. The logical state runs ahead of the picture by about 6 seconds.
    EXPECT_EQ(meter->Items(), 0);
    auto* effects = view->Effects.Get();
    At(2.55);
    EXPECT_TRUE(effects->EffectAccumulate->ActiveSelf());
    EXPECT_EQ(effects->TxtAccumulateValue->GetText(), "900.000");
    At(3.55);
    EXPECT_EQ(Covers(), "FFFFFFFFF");
    EXPECT_FALSE(meter->AngelGold->ActiveSelf());
    At(6.05);
    EXPECT_EQ(Covers(), "---------");
    // The gold angel appears only when the covers come back, not at 3.55 when all nine positions
    // are filled.
    EXPECT_TRUE(meter->AngelGold->ActiveSelf());
    At(6.55);
    EXPECT_FALSE(effects->EffectAccumulate->ActiveSelf());

    // A count the meter cannot hold uncovers its nine positions and no more.
    RunFor(2, Dt);
    // Twelve items against nine positions: the count must be clamped before it is used to walk the
    // covers.
    SpinWith(Meter(12), 2);
    RunFor(4, Dt);
    EXPECT_EQ(Covers(), "FFFFFFFFF");
    // Trial spins leave the meter alone.
    RunFor(6, Dt);
    ASSERT_TRUE(menu->PlayTry());
    const std::string before = Covers();
    Spin();
    RunFor(5, Dt);
    EXPECT_EQ(Covers(), before);
}

TEST_F(DizuzadMeter, TheCountDownTicksWrapsSecondsToSixtyAndEmptiesTheMeterWhenTimeIsUp) {
    JoinWith(Meter(2, "01:00:00"));
    EXPECT_EQ(Clock(), "01:00:00");
    RunFor(1.01, Dt);
    // A drawn change needs the second tick, so just after 2 seconds the clock reads 00:59:59.
    EXPECT_EQ(Clock(), "01:00:00");  // the first tick draws nothing
    RunFor(1, Dt);
    EXPECT_EQ(Clock(), "00:59:59");

    struct Case {
        const char* span;
        int ticks;
        std::string shown;
    } cases[] = {{"12:00:05", 1, "012:00:04"}, {"00:09:01", 1, "00:09:00"}, {"00:09:00", 1, "00:08:00"}};
    for (const auto& c : cases) {
        meter->Reset();
        JoinWith(Meter(1, c.span));
        RunFor(c.ticks + 0.01, Dt);
        EXPECT_EQ(Clock(), c.shown) << c.span;
    }

    meter->Reset();
    // With one second left, the first tick shows 00:00:00 and leaves the three items. The meter is
    // emptied and the count-down hidden one tick later.
    JoinWith(Meter(3, "00:00:01"));
    RunFor(1.01, Dt);
    EXPECT_EQ(Clock(), "00:00:00");
    EXPECT_EQ(Covers(), "FFF------");
    RunFor(1, Dt);
    EXPECT_FALSE(CountDownShown());
    EXPECT_EQ(Covers(), "---------");
    EXPECT_EQ(meter->Items(), 0);
}

// A time that cannot be read costs only the clock; the two items of the same record are still
// uncovered. The texts cover too few and too many parts, words, a minus sign and an empty part.
TEST_F(DizuzadMeter, ATimeLeftThatIsNotHoursMinutesSecondsHidesTheCountDown) {
    for (const char* bad : {"", "1:00", "a:b:c", "01:00:00:00", "-1:00:00", "01::00"}) {
        EXPECT_FALSE(CountDownTimer::ParseTimeSpan(bad)) << bad;
        meter->Reset();
        JoinWith(Meter(2, bad));
        EXPECT_FALSE(CountDownShown()) << bad;
        EXPECT_EQ(Covers(), "FF-------") << bad;
    }
    const auto hms = CountDownTimer::ParseTimeSpan("4:05:06");
    ASSERT_TRUE(hms);
    EXPECT_EQ(hms->hours * 3600 + hms->minutes * 60 + hms->seconds, 4 * 3600 + 5 * 60 + 6);
    // The pieces are kept as written next to the numbers, so the leading zero of "05" survives for
    // display.
    EXPECT_EQ(hms->texts[1], "05");
}

}  // namespace
