// The Dizuzad screen at play: the win presentation's timeline and balance, the effects and their
// sharing hook, client auto spin with its panel, stop conditions and wire, the spin button's press
// gestures, and the menu (bet, lines, trial play, leaving).

#include <gtest/gtest.h>

#include "DizuzadScreenFixture.h"
#include "core/Utils.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "slots/themes_a/dizuzad/AutoSpinManager.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/OLPDrawLine.h"
#include "slots/themes_a/dizuzad/SoundManager.h"

namespace {

using namespace DizuzadTest;
using Dizuzad::Model::ECondition;
using Dizuzad::Model::SpinData;

// A sub-game that counts the steps asked of it: each is one end of a win presentation.
struct CountSubGame : MarkSubGame {
    int steps = 0;
    void PlayOne() override { ++steps; }
};

struct Recorder : Dizuzad::IVibrator {
    int times = 0;
    void Vibrate() override { ++times; }
};

class DizuzadPlay : public DizuzadScreenTest {
protected:
    void SetUp() override {
        DizuzadScreenTest::SetUp();
        peer->results["SetAutoSpin"] = Json{{"c", 0}};
        Platform::Settings::SetShared(&store);
        Dizuzad::EffectManager::ShareHook = [this](int32_t tier, int64_t win) { shares.push_back({tier, win}); };
        Dizuzad::EffectManager::Vibrator = &vibrator;
    }
    void TearDown() override {
        Dizuzad::EffectManager::ShareHook = nullptr;
        Dizuzad::EffectManager::Vibrator = nullptr;
        Platform::Settings::SetShared(nullptr);
        DizuzadScreenTest::TearDown();
    }
    // A result of the auto series: the server says the series runs.
    static Json AutoResult(int64_t id, int64_t balance, int64_t prize, const std::string& prizes) {
        Json r = Result(id, WinText, balance);
        r["AutoSpin"] = true;
        r["TotalAutoSpin"] = 9;
        r["SpinData"]["PrizesData"] = prizes;
        r["SpinData"]["PositionData"] = "1,2,3";
        r["SpinData"]["PayLinePrizeValue"] = prize;
        return r;
    }
    // Seconds from the start of the presentation of `spin` until it hands on (-1: it never does).
    double Presentation(const SpinData& spin, bool quick, bool forcedStop = false) {
        CountSubGame counter;
        root->CurSubGame = &counter;
        view->IsQuickSpin = quick;
        view->Normal->GetDataSpin(spin);
        if (forcedStop) view->Normal->ResetSpinData();
        const double start = engine.Time();
        view->Normal->ShowPrizeValues();
        view->Normal->ShowWinPrize();
        const bool ended = RunUntil([&] { return counter.steps > 0; }, 20, Dt);
        const double seconds = ended ? engine.Time() - start : -1;
        root->CurSubGame = nullptr;
        view->Normal->StopShowLineWin();
        return seconds;
    }
    void Press(Platform::Button* b) { engine.Service<Platform::EventSystem>().PointerDownOn(b->GetGameObject()); }
    void Release(Platform::Button* b) { engine.Service<Platform::EventSystem>().PointerUpOn(b->GetGameObject()); }
    std::string Quit() const {
        const MessageConfirm* popup = c->PopupNotifyQuit.Get();
        return popup->GetGameObject()->ActiveSelf() ? popup->TxtMessage->GetText() : std::string();
    }
    std::vector<Json> AutoCalls() const { return Sent("SetAutoSpin"); }

    Platform::Settings store;
    Recorder vibrator;
    std::vector<std::pair<int32_t, int64_t>> shares;
};

SpinData Lines(int64_t prize, std::vector<int32_t> prizeIds, int64_t totalBet = 2500, int32_t lines = 25) {
    SpinData spin;
    spin.PayLinePrizeValue = prize;
    spin.TotalBetValue = totalBet;
    spin.TotalLines = lines;
    int32_t line = 1;
    for (int32_t id : prizeIds) spin.PrizeLines.push_back({line++, id, static_cast<int32_t>(prize), {1, 7, 13}});
    return spin;
}

TEST_F(DizuzadPlay, ThePresentationRunsForItsLinesAndCelebrationsAndEndsAtOnceAfterAForcedStop) {
    Join();
    struct Case {
        const char* what;
        SpinData spin;
        bool quick, forcedStop;
        double seconds;
    } cases[] = {
        {"no prize", Lines(0, {}), false, false, 2.5},
        {"no prize, quick", Lines(0, {}), true, false, 4.5},
        {"three plain lines", Lines(3000, {1, 1, 1}), false, false, 5.5},
        {"a big win on one line", Lines(10000, {1}), false, false, 9.5},
        {"a jackpot under the threshold", Lines(500, {4}), false, false, 9.5},
        {"quick, plain", Lines(3000, {1, 1, 1}), true, false, 4.5},
        {"quick, big win", Lines(10000, {1}), true, false, 7.5},
        {"forced stop", Lines(3000, {1}), false, true, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Presentation(c.spin, c.quick, c.forcedStop), c.seconds, 0.03) << c.what;

    // During a server-driven series the presentation ends without asking for a next step.
    view->IsAutoServer = true;
    view->Normal->IsAutoSpin = true;
    EXPECT_EQ(Presentation(Lines(3000, {1}), false), -1);
}

TEST_F(DizuzadPlay, AWinShowsItsLinesAndFramesThenTheBalanceAndALossPlaysTheLoseSound) {
    Join();
    Spin();
    At(0.1);
    Push("ResultSpin", Result(5, WinText, 2512000));
    At(3.6);  // the reels rest at 3.5 s
    EXPECT_EQ(view->Header->TxtBalance->GetText(), "2.512.000");
    auto* lines = Dizuzad::OLPDrawLine::Instance.Get();
    At(3.5 + 0.6);
    EXPECT_TRUE(lines->IsShown(1));
    EXPECT_FALSE(lines->IsShown(2));
    EXPECT_EQ(lines->Line[0]->ChildCount(), 2u);  // marker to cell 6, cell 6 to cell 10
    At(3.5 + 2.6);  // the line pass: line 1 with its cells 1, 2, 3
    EXPECT_TRUE(view->Normal->ObjWinSlots[0]->ActiveSelf());
    EXPECT_TRUE(view->Normal->ObjWinSlots[2]->ActiveSelf());
    EXPECT_FALSE(view->Normal->ObjWinSlots[3]->ActiveSelf());
    At(3.5 + 3.6);
    EXPECT_FALSE(lines->IsShown(1));
    EXPECT_FALSE(view->Normal->ObjWinSlots[0]->ActiveSelf());
    EXPECT_EQ(c->TxtWin->GetText(), "12.000");  // the coin flight filled the win text

    // A lost everything balance is shown as it is; an empty prize list shows 0 and the lose sound.
    Spin();
    At(0.1);
    Json broke = Result(6, WinText, 0);
    broke["SpinData"]["PrizesData"] = "";
    broke["SpinData"]["PositionData"] = "";
    broke["SpinData"]["PayLinePrizeValue"] = 0;
    Push("ResultSpin", broke);
    At(3.6);
    EXPECT_EQ(view->Header->TxtBalance->GetText(), "0");
    EXPECT_EQ(c->TxtWin->GetText(), "0");
    EXPECT_EQ(Dizuzad::SoundManager::Instance->LastPlayed, "Sound_Play_Lose");
}

TEST_F(DizuzadPlay, ABigWinCelebratesOnItsTimelineAndSharesOnlyInRealPlay) {
    Join();
    store.SetString("PlayerVibrateOLP", "true");
    auto* effects = view->Effects.Get();
    const double start = engine.Time();
    auto at = [&](double s) { RunFor(s - (engine.Time() - start), Dt); };
    effects->StartCoroutine(effects->Show_Bigwin(60000));  // 600 x the bet per line of 100
    effects->StartCoroutine(effects->Show_Bigwin(60000));  // twice runs both
    at(1.95);
    EXPECT_FALSE(effects->EffectBigWin->ActiveSelf());
    at(2.05);
    EXPECT_TRUE(effects->EffectBigWin->ActiveSelf());
    at(2.15);
    EXPECT_EQ(vibrator.times, 2);
    at(5.05);
    EXPECT_TRUE(shares.empty());
    at(5.15);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0], (std::pair<int32_t, int64_t>{2, 60000}));
    at(7.15);
    EXPECT_FALSE(effects->EffectBigWin->ActiveSelf());

    // A jackpot shares tier 1; a win under 500 x, or any win in trial play, shares nothing.
    shares.clear();
    effects->StartCoroutine(effects->Show_Jackpot(1000));
    effects->StartCoroutine(effects->Show_Bigwin(49999));
    RunFor(10, Dt);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].first, 1);
    ASSERT_TRUE(menu->PlayTry());
    shares.clear();
    effects->StartCoroutine(effects->Show_Jackpot(1000000));
    RunFor(10, Dt);
    EXPECT_TRUE(shares.empty());
    // Without the switch nothing vibrates.
    store.SetString("PlayerVibrateOLP", "no");
    vibrator.times = 0;
    effects->StartCoroutine(effects->Show_Bigwin(60000));
    RunFor(8, Dt);
    EXPECT_EQ(vibrator.times, 0);
}

TEST_F(DizuzadPlay, TheSpinButtonSpinsOnATapAndOpensTheAutoPanelWhenHeld) {
    Join();
    Platform::Button* spin = c->BtnStartSpin.Get();
    // Released at 0.45 s: no spin, the panel opens at 0.5 s.
    Press(spin);
    RunFor(0.45, Dt);
    Release(spin);
    RunFor(0.04, Dt);
    EXPECT_FALSE(c->PanelAutoSetting->ActiveSelf());
    RunFor(0.03, Dt);
    EXPECT_TRUE(c->PanelAutoSetting->ActiveSelf());
    EXPECT_TRUE(Sent("Spin").empty());
    // A short press while the panel is open only closes it.
    Press(spin);
    RunFor(0.3, Dt);
    Release(spin);
    EXPECT_FALSE(c->PanelAutoSetting->ActiveSelf());
    EXPECT_TRUE(Sent("Spin").empty());
    // A short press spins once.
    RunFor(0.5, Dt);
    Press(spin);
    RunFor(0.3, Dt);
    Release(spin);
    RunFor(0.5, Dt);
    EXPECT_EQ(Sent("Spin").size(), 1u);
    EXPECT_FALSE(c->PanelAutoSetting->ActiveSelf());
    // In trial play holding gives "me35" instead of the panel.
    At(0.1);
    Push("ResultSpin", Result(1, WinText));
    RunFor(10, Dt);
    ASSERT_TRUE(menu->PlayTry());
    Press(spin);
    RunFor(0.6, Dt);
    Release(spin);
    EXPECT_EQ(Popup(), Phrase("me35"));
    EXPECT_FALSE(c->PanelAutoSetting->ActiveSelf());
}

TEST_F(DizuzadPlay, ThePanelOpensFreshAndRefusesBalanceConditionsThatCannotHold) {
    Join();  // balance 2,500,000
    auto* panel = view->AutoManager.Get();
    view->ShowPanelAutoSetting();
    Step(Dt);
    EXPECT_EQ(panel->SpinCount(), 100);
    EXPECT_EQ(panel->SelectedCount(), 3);
    EXPECT_FALSE(c->TxtNumAutoSpin->GetGameObject()->ActiveSelf());
    panel->SetAutoSpinCount(0);
    panel->SetCondition(2);
    EXPECT_TRUE(panel->BtnJackPotOn->GetGameObject()->ActiveSelf());
    view->HidePanelAuto();
    view->ShowPanelAutoSetting();
    Step(Dt);
    EXPECT_EQ(panel->SpinCount(), 100);
    EXPECT_TRUE(panel->Config.List.empty());
    EXPECT_FALSE(panel->BtnJackPotOn->GetGameObject()->ActiveSelf());

    struct Case {
        Platform::Handle<Platform::InputField> field;
        int condition;
        const char* text;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {panel->InputHigher, 3, "", "ol46"},
        {panel->InputHigher, 3, "1.000", "ol47"},
        {panel->InputHigher, 3, "2.500.000", nullptr},  // equal to the balance is accepted
        {panel->InputLower, 4, "", "ol46"},
        {panel->InputLower, 4, "2.500.000", "ol48"},  // equal is refused
        {panel->InputLower, 4, "10.000", nullptr},
    };
    for (const auto& k : cases) {
        view->HideMessage();
        const size_t before = panel->Config.List.size();
        k.field->SetTextWithoutNotify(k.text);
        panel->SetCondition(k.condition);
        EXPECT_EQ(Popup(), k.message ? Phrase(k.message) : std::string()) << k.text;
        EXPECT_EQ(panel->Config.List.size(), before + (k.message ? 0 : 1)) << k.text;
        if (k.message && *k.text) EXPECT_EQ(k.field->GetText(), "") << k.text;
    }
    // Removing takes the first of a kind away; the server mode button cannot be pressed.
    panel->SetCondition(8);
    EXPECT_EQ(panel->Config.First(ECondition::BalanceLessOrEqualThan), nullptr);
    EXPECT_FALSE(panel->BtnAutoServer->Interactable());
}

TEST_F(DizuzadPlay, AClientSeriesCountsDownTellsTheServerAndStopsOnItsConditions) {
    Join();
    view->ShowPanelAutoSetting();
    Step(Dt);
    auto* panel = view->AutoManager.Get();
    panel->SetAutoSpinCount(1);  // 25
    panel->SetCondition(2);      // jackpot
    panel->StartAutoSpin();
    Step(Dt);
    EXPECT_FALSE(c->PanelAutoSetting->ActiveSelf());
    ASSERT_EQ(AutoCalls().size(), 1u);
    EXPECT_EQ(AutoCalls()[0][0]["AutoSpin"], true);
    EXPECT_EQ(AutoCalls()[0][0]["TotalAutoSpin"], 25);
    EXPECT_EQ(menu->AutoSpinTime, 24);
    EXPECT_EQ(c->TxtNumAutoSpin->content->GetText(), "24");
    EXPECT_TRUE(c->BtnStopSpin->GetGameObject()->ActiveSelf());
    ASSERT_EQ(Sent("Spin").size(), 1u);
    // A plain win: the series goes on with the next spin after the presentation.
    spinStart = engine.Time();
    At(0.1);
    Push("ResultSpin", AutoResult(1, 2500000, 1200, "1,1,1200"));
    At(3.5 + 3.6);
    EXPECT_EQ(Sent("Spin").size(), 2u);
    EXPECT_EQ(menu->AutoSpinTime, 23);
    // A jackpot line stops it, sending the spins left.
    spinStart = engine.Time();
    At(0.1);
    Push("ResultSpin", AutoResult(2, 2500000, 1200, "1,4,1200"));
    At(3.6);
    EXPECT_FALSE(view->Normal->IsAutoSpin);
    ASSERT_EQ(AutoCalls().size(), 2u);
    EXPECT_EQ(AutoCalls()[1][0]["AutoSpin"], false);
    EXPECT_EQ(AutoCalls()[1][0]["TotalAutoSpin"], 23);
    EXPECT_FALSE(c->BtnStopSpin->GetGameObject()->ActiveSelf());
    RunFor(12, Dt);
    EXPECT_EQ(Sent("Spin").size(), 2u);

    // Two conditions holding at once stop twice, each with the same count.
    view->ShowPanelAutoSetting();
    Step(Dt);
    panel->SetCondition(2);
    panel->InputBigWin->SetTextWithoutNotify("");
    panel->SetCondition(1);  // big win at 100 x the bet per line
    panel->StartAutoSpin();
    Step(Dt);
    spinStart = engine.Time();
    At(0.1);
    Push("ResultSpin", AutoResult(3, 2500000, 10000, "1,4,10000"));
    At(3.6);
    ASSERT_EQ(AutoCalls().size(), 5u);
    EXPECT_EQ(AutoCalls()[3][0]["TotalAutoSpin"], 99);
    EXPECT_EQ(AutoCalls()[4][0]["TotalAutoSpin"], 99);
}

TEST_F(DizuzadPlay, ASeriesThatRunsOutSendsNothingOnStopAndTicketSpinsDoNotCount) {
    Join();
    view->ShowPanelAutoSetting();
    Step(Dt);
    auto* panel = view->AutoManager.Get();
    panel->StartAutoSpin();
    Step(Dt);
    view->StopAutoSpin();  // 99 left
    Step(Dt);
    ASSERT_EQ(AutoCalls().size(), 2u);
    EXPECT_EQ(AutoCalls()[1][0]["TotalAutoSpin"], 99);
    RunFor(4, Dt);
    // Ran out: the stop says nothing to the server.
    menu->AutoSpinTime = 1;
    view->StartAutoSpin();
    EXPECT_EQ(menu->AutoSpinTime, 0);
    view->AutoSpinOnce();
    Step(Dt);
    EXPECT_FALSE(view->Normal->IsAutoSpin);
    EXPECT_EQ(AutoCalls().size(), 3u);
    RunFor(4, Dt);
    // With tickets in hand the count stays.
    view->FreeTickets = 2;
    menu->AutoSpinTime = 10;
    view->StartAutoSpin();
    EXPECT_EQ(menu->AutoSpinTime, 10);
}

TEST_F(DizuzadPlay, TheBetButtonWrapsAndMovesRoomsUnlessTicketsShow) {
    Join();
    for (int room : {2, 3, 1}) {
        c->BtnBet->OnClick().Invoke();
        Step(Dt);
        EXPECT_EQ(menu->GetRoomId(), room);
        EXPECT_EQ(Sent("PlayNow").back()[0]["RoomID"], room);
    }
    EXPECT_EQ(c->TxtBetValue->content->GetText(), "100");
    menu->SetNumberLine(25);
    menu->SetBetValue(1000);
    EXPECT_EQ(c->TxtTotalBetValue->content->GetText(), "25.000");
    for (int64_t bad : {500, 0, -100}) menu->SetBetValue(bad);
    for (int32_t bad : {0, 26}) menu->SetNumberLine(bad);
    EXPECT_EQ(menu->GetBetValue(), 1000);
    EXPECT_EQ(menu->LineNumber, 25);
    // The ticket badge refuses the change with "sl73" and sends nothing.
    view->ShowTicketBadge(2, " free");
    const size_t plays = Sent("PlayNow").size();
    c->BtnBet->OnClick().Invoke();
    Step(Dt);
    EXPECT_EQ(Popup(), Phrase("sl73"));
    EXPECT_EQ(Sent("PlayNow").size(), plays);
    EXPECT_EQ(menu->GetBetValue(), 1000);
}

TEST_F(DizuzadPlay, HoldingTheLineButtonStepsEveryFifthOfASecondAndWraps) {
    Join();  // 20 lines
    Platform::Button* line = c->BtnLine.Get();
    Press(line);
    EXPECT_EQ(menu->LineNumber, 21);
    RunFor(0.21, Dt);
    EXPECT_EQ(menu->LineNumber, 22);
    RunFor(0.4, Dt);
    EXPECT_EQ(menu->LineNumber, 24);
    Release(line);
    RunFor(1, Dt);
    EXPECT_EQ(menu->LineNumber, 24);
    EXPECT_EQ(c->TxtLineNumber->GetText(), "24");
    // 25 wraps to 1, which shows line 1 alone.
    Press(line);
    RunFor(0.21, Dt);
    EXPECT_EQ(menu->LineNumber, 1);
    // The button going non-interactive ends the repetition.
    line->SetInteractable(false);
    RunFor(1, Dt);
    EXPECT_EQ(menu->LineNumber, 1);
    Release(line);
    auto* lines = Dizuzad::OLPDrawLine::Instance.Get();
    EXPECT_TRUE(lines->IsShown(1));
    EXPECT_FALSE(lines->IsShown(2));
}

TEST_F(DizuzadPlay, TrialPlayStartsFromItsOwnBalanceAndReturnsToTheRememberedRoom) {
    Json player = Player(1, 2);
    player["SlotInfo"]["BetValue"] = 1000;
    Join(player);
    ASSERT_TRUE(menu->PlayTry());
    EXPECT_EQ(view->Header->TxtBalance->GetText(), "50.000.000");
    EXPECT_EQ(view->Header->TxtJackpot->number->GetText(), "500.000");
    EXPECT_EQ(c->TxtWin->GetText(), "0");
    EXPECT_EQ(c->TxtMaphien->GetText(), "#");
    EXPECT_EQ(menu->GetBetValue(), 100);
    EXPECT_EQ(menu->LineNumber, 25);
    EXPECT_EQ(c->TxtTotalBetValue->content->GetText(), "2.500");
    // A trial spin changes the trial balance by its prize less 2,500.
    const size_t plays = Sent("PlayNow").size();
    Spin();
    At(3.6);
    const int64_t prize = root->GamePlayer->SpinData.PayLinePrizeValue;
    EXPECT_EQ(menu->BalanceInTrial, 50000000 + prize - 2500);
    EXPECT_EQ(view->Header->TxtBalance->GetText(), ::Utils::NumberGroup(50000000 + prize - 2500));
    EXPECT_TRUE(Sent("Spin").empty());
    RunFor(12, Dt);
    menu->PlayReal();
    EXPECT_TRUE(Dizuzad::Managers::MenuManager::IsPlayReal);
    ASSERT_EQ(Sent("PlayNow").size(), plays + 1);
    EXPECT_EQ(Sent("PlayNow").back()[0]["RoomID"], 2);
}

TEST_F(DizuzadPlay, LeavingAsksFirstAndNamesARunningServerSeries) {
    Join();
    c->BtnSanh->OnClick().Invoke();
    EXPECT_EQ(Quit(), Phrase("sl64"));
    c->PopupNotifyQuit->GetGameObject()->Find("BtnClose")->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_FALSE(gm->IsInLobby);
    root->GamePlayer->IsAutoSpinServer = true;
    view->IsAutoServer = true;
    c->BtnSanh->OnClick().Invoke();
    EXPECT_EQ(Quit(), Phrase("sl74"));
    c->PopupNotifyQuit->GetGameObject()->Find("BtnOK")->GetComponent<Platform::Button>()->OnClick().Invoke();
    Step(Dt);
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_FALSE(root->Hub->IsInit);
}

}  // namespace
