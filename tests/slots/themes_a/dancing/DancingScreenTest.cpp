// The Dancing screen against an in-memory hub: what a join resumes and the room's default
// jackpot, the reels' reading of results (ids modulo 100, unreadable windows that still come to
// rest), expanding and sticky wilds, the win presentation's timings and the auto-spin stops.
#include <gtest/gtest.h>

#include "slots/themes_a/dancing/DCDrawLine.h"
#include "slots/themes_a/dancing/DancingTrialManager.h"
#include "platform/engine/core/Transform.h"
#include "slots/themes_a/dancing/DancingScreenFixture.h"
#include "slots/themes_a/dancing/SpinView.h"
#include "support/WindowTaps.h"

namespace DancingTest {
namespace {

// ---- joining ----

struct JoinCase {
    const char* name;
    Json player;
    bool crazy, bonus, freeSpin;
    const char* shownView;  // the view the join opens, or "" for normal play
};

TEST_F(DancingScreenTest, AJoinResumesTheCrazyGameBeforeTheBonusBeforeFreeSpins) {
    Json crazyWithFreeSpins = Player(2, 4, 3);
    crazyWithFreeSpins["AccumulateGame"] = {{"TotalStep", 3}};
    Json bonusItems = Player(2, 1);
    bonusItems["BonusGame"] = {{"BonusItemsData", Json::array({{{"Step", 1}}})}};
    Json bonusNull = Player(2, 1);
    bonusNull["BonusGame"] = {{"BonusItemsData", nullptr}};
    const std::vector<JoinCase> cases = {
        {"crazy game with free spins left", crazyWithFreeSpins, true, false, true, "TichLuyView"},
        {"bonus status", Player(2, 3), false, true, false, "BonusGameView"},
        {"bonus items on status 1", bonusItems, false, true, false, "BonusGameView"},
        {"bonus without items", bonusNull, false, false, false, ""},
        // The free spin starts at once, and every spin start clears the flag until its result.
        {"free spins", Player(2, 1, 2), false, false, false, "FreeSpinView"},
        {"normal play", Player(2, 1), false, false, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        view->CanPlayBonus = view->CanPlayCrazy = view->CanPlayFreeSpin = false;
        for (auto* seam : SubViews()) seam->Calls.clear();
        Join(test.player);
        EXPECT_EQ(view->CanPlayCrazy, test.crazy);
        EXPECT_EQ(view->CanPlayBonus, test.bonus);
        EXPECT_EQ(view->CanPlayFreeSpin, test.freeSpin);
        for (auto* seam : SubViews()) {
            const std::string name = seam->GetGameObject()->Name();
            EXPECT_EQ(seam->Count("Show"), name == test.shownView ? 1 : 0) << name;
        }
        // Only normal play hands the controls back.
        EXPECT_EQ(c->BtnStartSpin->Interactable(), std::string(test.shownView).empty());
        RunFor(11, 0.05);  // a spin started by the join comes to rest
    }
}

TEST_F(DancingScreenTest, TheRoomsDefaultJackpotCountsUpUntilTheHubSendsOne) {
    Join(Player(2));
    RunFor(3, Dt);
    const TextNumberHelper* jackpot = view->Header->TxtJackpot.Get();
    EXPECT_EQ(jackpot->GetValue(), 5000000);
    EXPECT_EQ(Dancing::View::ViewManager::DefaultJackpot(1), 500000);
    EXPECT_EQ(Dancing::View::ViewManager::DefaultJackpot(3), 50000000);
    EXPECT_EQ(Dancing::View::ViewManager::DefaultJackpot(4), 0);
    Push("UpdateJackpot", 3200000);
    RunFor(2, Dt);
    EXPECT_EQ(jackpot->GetValue(), 3200000);
    // A later join (room 3) leaves the hub's jackpot alone.
    Join(Player(3));
    RunFor(3, Dt);
    EXPECT_EQ(jackpot->GetValue(), 3200000);
}

TEST_F(DancingScreenTest, AJoinOlderThanAnAccountAnswerAskedSinceKeepsThatAnswersBalance) {
    // The join was asked at the set-up; then the account is asked and answered (3.410.600) before
    // the join (2.500.000, as of its ask) comes: a late join does not set the header back.
    auto answer = [this](int64_t gold) {
        RequestGate::Answering answering(RequestGate::Issue());
        AccountModel account = *gm->AccountInfo;
        account.GoldBalance = gold;
        gm->SetAccountInfo(account);
    };
    answer(3410600);
    Join();
    EXPECT_EQ(view->Header->TxtBalance->GetValue(), 3410600);
    EXPECT_EQ(root->AccountInfo->GoldBalance, 3410600);
    // A join asked after that answer is the newer: its balance shows.
    root->JoinAsked();
    Join();
    EXPECT_EQ(view->Header->TxtBalance->GetValue(), 2500000);
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2500000);
    // A spin result's balance pushed since (another theme's background spin) is newer too.
    gm->AccountInfo->GoldBalance = 2612000;
    gm->Balances.Pushed();
    Join();
    EXPECT_EQ(view->Header->TxtBalance->GetValue(), 2612000);
}

TEST_F(DancingScreenTest, BadRecordsAreSkippedAndAccountInfoBeforeAJoinIsIgnored) {
    Push("UpdateSlotAccountInfo", Json{{"CanPlayBonusGame", true}, {"LastPrizeValue", 700}});
    EXPECT_FALSE(view->CanPlayBonus);
    Push("JoinGame", Json{{"RoomID", "two"}, {"SlotInfo", "broken"}});
    EXPECT_FALSE(root->GamePlayer.has_value());
    Join();
    Push("UpdateSlotAccountInfo", Json{{"CanPlayBonusGame", true}, {"LastPrizeValue", 700}});
    EXPECT_TRUE(view->CanPlayBonus);
    EXPECT_EQ(c->TxtWin->GetText(), "700");
}

// ---- reels ----

struct ReelCase {
    const char* name;
    std::string slots;
    Ids resting;            // the window the reels rest on
    bool message;           // "me-999002" shown
};

TEST_F(DancingScreenTest, ResultsAreReadModulo100AndAnyUnreadableWindowStillComesToRest) {
    Join();
    const Ids before = reels->Shown();
    const std::vector<ReelCase> cases = {
        {"ids modulo 100", "104,8,11,7,5,6,7,8,9,10,11,5,9,10,6", {4, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6}, false},
        {"a remainder of 0", "100,8,11,7,5,6,7,8,9,10,11,5,9,10,6", {4, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6}, true},
        {"not numbers", "a,b,c", {4, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6}, true},
        {"too short", "4,4,4", {4, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6}, true},
        {"empty", "", {4, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6}, true},
    };
    EXPECT_EQ(before, Ids(Dancing::SpinManager::DefaultSymbols.begin(), Dancing::SpinManager::DefaultSymbols.end()));
    int64_t id = 1;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (!Popup().empty()) c->PopupConfirm->Hide();
        PlayTo(Result(id++, test.slots));
        EXPECT_EQ(reels->Shown(), test.resting);
        EXPECT_EQ(Popup() == Phrase("me-999002"), test.message) << Popup();
        // The presentation ends and the controls come back.
        At(6);
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
    }
}

TEST_F(DancingScreenTest, NoAnswerStopsOnThePreviousSymbolsAfterTheTimeOut) {
    Join();
    Spin();
    // The 10-s time-out ends the pass after it; the reels then stop in 1.5 s.
    At(13.4);
    EXPECT_FALSE(reels->IsSpinDone);
    At(13.6);
    EXPECT_TRUE(reels->IsSpinDone);
    EXPECT_EQ(Popup(), Phrase("me12"));
    EXPECT_EQ(reels->Shown(), Ids(Dancing::SpinManager::DefaultSymbols.begin(), Dancing::SpinManager::DefaultSymbols.end()));
}

// The time-out's notice opens in front of the panels, the settings left open among them.
TEST_F(DancingScreenTest, TheTimeOutNoticeOpensInFrontOfThePanels) {
    Join();
    c->PanelSetting->SetActive(true);
    Spin();
    At(13.6);
    EXPECT_EQ(Popup(), Phrase("me12"));
    EXPECT_EQ(SlotTest::ShownInFrontOf(c->PopupConfirm->GetGameObject()), SlotTest::Strings{});
}

// A window opened from the header shows in front of a sub-game's board open under it.
TEST_F(DancingScreenTest, TheHeadersWindowsOpenInFrontOfTheBoards) {
    Join();
    c->PanelBonusGame->SetActive(true);
    c->PanelBonusGame->Parent()->Find("PanelCrazy")->SetActive(true);
    for (Platform::GameObject* window : {c->PanelStatistic.Get(), c->PanelSetting.Get(), c->PanelGuide.Get()}) {
        window->SetActive(true);
        EXPECT_EQ(SlotTest::ShownInFrontOf(window), SlotTest::Strings{}) << window->Name();
        window->SetActive(false);
    }
}

// Each board or window that covers the reels takes the taps on its ground: a tap on a blank part
// reaches neither the reels nor the buttons under it.
TEST_F(DancingScreenTest, EachBoardOverTheReelsTakesTheTapsOnItsGround) {
    ApplyLayout("DancingSlotScene");
    Platform::GameObject* slot = c->PanelBonusGame->Parent();
    std::string out;
    for (Platform::GameObject* board : {c->PanelBonusGame.Get(), slot->Find("PanelCrazy"), slot->Find("PopupResult"),
                                        c->PanelSetting.Get(), c->PanelStatistic.Get()})
        out += Platform::Testing::TapsOnTheGroundStay(engine, board);
    EXPECT_EQ(out, "");
}

TEST_F(DancingScreenTest, TheDancerMovesFromEveryThirdSpinUntilItsReelsRest) {
    Join();
    for (int spin = 1; spin <= 3; ++spin) {
        Spin();
        At(0.5);
        EXPECT_EQ(reels->Dancing(), spin == 3) << spin;
        Push("ResultSpin", Result(spin, "10,8,11,7,5,6,7,8,9,10,11,5,9,10,6"));
        At(3.6);
        EXPECT_FALSE(reels->Dancing()) << spin;
        At(6);
    }
}

// ---- wilds ----

float OverlayY(const Dancing::SpinManager* reels, int reel) {
    return reels->ExpandWild[static_cast<size_t>(reel - 2)]->GetTransform()->LocalPosition().y;
}
bool OverlayShown(const Dancing::SpinManager* reels, int reel) {
    return reels->ExpandWild[static_cast<size_t>(reel - 2)]->ActiveSelf();
}

TEST_F(DancingScreenTest, AWildOnReel3ExpandsOverItsReelWhileTheLinesShowThreeSeconds) {
    Join();
    // Line 2 (the top row) wins; the wild sits in cell 8 (reel 3, middle row).
    PlayTo(Result(1, "4,4,4,7,9,6,7,1,9,10,11,5,9,10,6", 5000, "2,3,5000", "1,2,3"));
    const double done = 3.5;
    EXPECT_TRUE(reels->IsExpandWild);
    EXPECT_TRUE(OverlayShown(reels, 3));
    EXPECT_FALSE(OverlayShown(reels, 2));
    EXPECT_FALSE(OverlayShown(reels, 4));
    const Ids shown = reels->Shown();
    for (int cell : {3, 8, 13}) EXPECT_EQ(shown[static_cast<size_t>(cell - 1)], 1) << cell;
    At(done + 0.31);
    EXPECT_FLOAT_EQ(OverlayY(reels, 3), 0);
    EXPECT_TRUE(Dancing::DCDrawLine::Instance->IsShown(2));
    // After 2 s the overlay slides down, and it hides 0.5 s later.
    At(done + 2.31);
    EXPECT_FLOAT_EQ(OverlayY(reels, 3), Dancing::SpinManager::ExpandHiddenY);
    EXPECT_TRUE(OverlayShown(reels, 3));
    At(done + 2.55);
    EXPECT_FALSE(OverlayShown(reels, 3));
    // The lines show 3 s with an expanding wild, then line by line for 1.5 s each.
    At(done + 2.95);
    EXPECT_TRUE(Dancing::DCDrawLine::Instance->IsShown(2));
    EXPECT_TRUE(normal->Presenting());
    At(done + 4.45);
    EXPECT_TRUE(normal->Presenting());
    At(done + 4.55);
    EXPECT_FALSE(Dancing::DCDrawLine::Instance->IsShown(2));
    EXPECT_FALSE(normal->Presenting());
}

TEST_F(DancingScreenTest, WildsOnReels1And5NeverExpand) {
    Join();
    PlayTo(Result(1, "1,4,4,7,1,6,7,8,9,10,1,5,9,10,1"));
    EXPECT_FALSE(reels->IsExpandWild);
    for (int reel = 2; reel <= 4; ++reel) EXPECT_FALSE(OverlayShown(reels, reel)) << reel;
    EXPECT_EQ(reels->Shown()[0], 1);
    EXPECT_EQ(reels->Shown()[1], 4);
}

TEST_F(DancingScreenTest, InFreeSpinsWildsStickUntilTheSeriesEnds) {
    Join(Player(2, 1, 2));
    ASSERT_TRUE(reels->IsItemGold);
    ASSERT_EQ(Sent("Spin").size(), 1u);
    Json first = Result(1, "4,4,4,7,9,6,7,1,9,10,11,5,9,10,6");
    first["SlotInfo"]["FreeSpins"] = 1;
    spinStart = engine.Time();
    At(0.1);
    Push("ResultSpin", first);
    At(3.6);
    EXPECT_TRUE(reels->StickyShown(8));
    EXPECT_FALSE(reels->IsExpandWild);
    // The next free spin (started at the presentation's end) keeps the mark; a winning line
    // through the marked cell animates the mark with the gold wild's frames.
    RunUntil([&] { return Sent("Spin").size() == 2u; }, 5, Dt);
    Json last = Result(2, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", 3000, "1,3,3000", "6,7,8");
    last["SlotInfo"]["FreeSpins"] = 0;
    spinStart = engine.Time();
    At(0.1);
    Push("ResultSpin", last);
    At(3.6);
    EXPECT_TRUE(reels->StickyShown(8));
    RunFor(2 + 0.5, Dt);  // the lines together, then line 1's cells
    const Dancing::SpinItemScript* mark = reels->ListWildGold[7].Get();
    EXPECT_EQ(mark->Animations(), 1);
    EXPECT_EQ(mark->_listSpriteAnim, reels->ListSpriteAnimGold[0]);
    EXPECT_EQ(reels->ListItem[6]->_listSpriteAnim, reels->ListSpriteAnimGold[6]);
    // The series' end (the free-spin view's next step) hides the marks and leaves the gold symbols.
    RunFor(3, Dt);
    EXPECT_FALSE(reels->StickyShown(8));
    EXPECT_FALSE(reels->IsItemGold);
    EXPECT_EQ(Seam(view->ViewFree).Count("ShowFreeSpinResult"), 1);
    // The pop-up closes itself and play goes back to normal spins; the series does not start over.
    RunFor(4, Dt);
    EXPECT_EQ(Seam(view->ViewFree).Count("ShowFreeSpinResult"), 1);
    EXPECT_EQ(root->CurSubGame.Get(), root->NormalSpinGame.Get());
}

// ---- free spins, bonus, crazy ----

TEST_F(DancingScreenTest, RisingFreeSpinsPlayTheirEffectAndStartTwoSecondsLaterFallingOnesAtOnce) {
    struct Case {
        const char* name;
        int after;
        double delay;
    };
    for (const Case& test : {Case{"3 to 13", 13, 2.0}, Case{"3 to 2", 2, 0.0}}) {
        SCOPED_TRACE(test.name);
        view->FreeSpins = 3;
        Json result = Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6");
        result["SlotInfo"]["FreeSpins"] = test.after;
        Join(Player(2, 1, 3));
        const size_t sent = Sent("Spin").size();
        spinStart = engine.Time();
        At(0.1);
        Push("ResultSpin", result);
        EXPECT_EQ(view->IsFreespinEffect, test.after > 3);
        // Reels rest at 3.5 s, the presentation (no lines) ends 2 s later.
        At(5.55);
        EXPECT_EQ(Sent("Spin").size(), sent + (test.delay == 0 ? 1 : 0));
        At(5.55 + test.delay + 0.05);
        EXPECT_EQ(Sent("Spin").size(), sent + 1);
        // The series ends with the next spin's answer, and its result pop-up closes itself.
        Json last = Result(2, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6");
        last["SlotInfo"]["FreeSpins"] = 0;
        At(5.55 + test.delay + 0.1);
        Push("ResultSpin", last);
        RunFor(10, Dt);
    }
}

TEST_F(DancingScreenTest, AccountInfoAllowingTheBonusMakesTheNextPresentationOpenIt) {
    Join();
    Spin();
    At(0.1);
    Push("ResultSpin", Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6"));
    Push("UpdateSlotAccountInfo", Json{{"CanPlayBonusGame", true}});
    At(5.55);
    EXPECT_FALSE(c->BtnStartSpin->Interactable());
    At(5.55 + 3.05);  // the bonus celebration leads into the bonus view
    EXPECT_EQ(Seam(view->ViewBonus).Count("Show"), 1);
}

TEST_F(DancingScreenTest, TrialResultsNeverOpenTheCrazyGame) {
    Json result = Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6");
    result["SpinData"]["GameStatus"] = 4;
    Join();
    Push("ResultSpin", result);
    EXPECT_TRUE(view->CanPlayCrazy);
    view->ResetAtNewSpin();
    Dancing::Managers::MenuManager::IsPlayReal = false;
    Push("ResultSpin", result);
    EXPECT_FALSE(view->CanPlayCrazy);
}

// ---- wins and auto spin ----

struct WinCase {
    const char* name;
    int64_t prize;
    std::string prizes;
    bool bigWin, jackpot, stopsAuto;
};

TEST_F(DancingScreenTest, BigWinsAndJackpotsAgainstTheMenusBetAndTheAutoSpinStops) {
    // Room 1: 100 a line.
    const std::vector<WinCase> cases = {
        {"8,000 x the bet", 800000, "1,3,800000", true, false, true},
        {"just below", 799999, "1,3,799999", true, false, false},
        {"100 x the bet", 10000, "1,3,10000", true, false, false},
        {"below a big win", 9999, "1,3,9999", false, false, false},
        {"a jackpot line", 500, "1,1,500", false, true, true},
        {"PrizeID 4 is no jackpot here", 500, "1,4,500", false, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Json joined = Player(1);
        Join(joined);
        menu->AutoSpinTime = 40;
        const size_t stops = Sent("SetAutoSpin").size();
        view->StartAutoSpin();
        ASSERT_TRUE(normal->IsAutoSpin);
        spinStart = engine.Time();
        Json result = Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", test.prize, test.prizes, "1,2,3");
        result["RoomID"] = 1;
        result["AutoSpin"] = true;
        result["TotalAutoSpin"] = 30;
        At(0.1);
        Push("ResultSpin", result);
        At(3.6);
        EXPECT_EQ(normal->IsBigwin(), test.bigWin);
        EXPECT_EQ(normal->IsJackpot(), test.jackpot);
        At(5.55);  // the lines have shown: the celebration begins
        EXPECT_EQ(!normal->IsAutoSpin, test.stopsAuto);
        const auto autos = Sent("SetAutoSpin");
        ASSERT_EQ(autos.size(), stops + (test.stopsAuto ? 2u : 1u));
        if (test.stopsAuto) {
            // Whatever is left, the stop says 25 lines and 100 spins.
            EXPECT_EQ(autos.back()[0]["AutoSpin"], false);
            EXPECT_EQ(autos.back()[0]["TotalLine"], 25);
            EXPECT_EQ(autos.back()[0]["TotalAutoSpin"], 100);
        }
        view->StopAutoSpin();
        RunFor(30, 0.05);
    }
}

TEST_F(DancingScreenTest, PresentationTimesByLinesCelebrationAndQuickSpin) {
    struct Case {
        const char* name;
        int64_t prize;
        std::string prizes, positions;
        bool quick;
        double seconds;  // from the reels' rest to the controls' return
    };
    const std::vector<Case> cases = {
        {"no prize", 0, "", "", false, 2},
        {"three lines", 3000, "1,3,1000;2,3,1000;3,3,1000", "6,7,8;1,2,3;11,12,13", false, 6.5},
        {"big win of one line", 200000, "1,3,200000", "6,7,8", false, 11.5},
        {"a trailing separator adds an empty line", 3000, "1,3,3000;", "6,7,8;", false, 2 + 2 * 1.5},
        {"quick plain win", 3000, "1,3,3000", "6,7,8", true, 2},
        {"quick big win", 200000, "1,3,200000", "6,7,8", true, 10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Join(Player(1));
        if (test.quick) view->QuickSpin();
        else view->StopQuickSpin();
        PlayTo(Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", test.prize, test.prizes, test.positions));
        At(3.5 + test.seconds - 0.05);
        EXPECT_TRUE(normal->Presenting());
        At(3.5 + test.seconds + 0.05);
        EXPECT_FALSE(normal->Presenting());
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
        RunFor(5, Dt);
    }
}

TEST_F(DancingScreenTest, ResumingTheSpinViewLeavesARunningPresentationAlone) {
    Join(Player(1));
    PlayTo(Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", 3000, "1,3,3000", "6,7,8"));
    ASSERT_TRUE(normal->Presenting());
    view->ViewSpin->PlayOne();
    view->ViewSpin->PlayResume();
    EXPECT_TRUE(normal->Presenting());
}

TEST_F(DancingScreenTest, TrialPlayKeepsTheReadableLinesAndSendsNothing) {
    auto* trial = Dancing::DancingTrialManager::Instance.Get();
    ASSERT_NE(trial, nullptr);
    trial->TrialTextFileRoom = std::make_shared<Platform::TextAsset>(Platform::TextAsset{
        "t", "\r\n  " + Result(7, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", 2500).dump() + "  \r\n{broken\n\n" +
                 Result(8, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", 2500).dump() + "\n"});
    ASSERT_TRUE(trial->StartTrial());
    EXPECT_EQ(trial->ListTrial.size(), 2u);
    trial->TrialTextFileRoom = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"t", "\n{x\n \r\n"});
    EXPECT_FALSE(trial->StartTrial());
    EXPECT_TRUE(trial->ListTrial.empty());
}

TEST(DancingLines, SixPathsDifferFromTheFamilysOthers) {
    using Path = std::vector<int>;
    const auto& paths = Dancing::DCDrawLine::Paths();
    const std::vector<std::pair<int, Path>> cases = {
        {4, {4, 5, 13, 1}},          {5, {5, 15, 3, 11}},         {10, {10, 10, 4, 12, 6}},
        {11, {11, 6, 2, 14, 10}},    {22, {22, 6, 12, 3, 14, 10}}, {23, {23, 10, 4, 13, 2, 6}},
        {1, {1, 6, 10}},             {25, {25, 15, 4, 13, 2, 11}},
    };
    for (const auto& [id, path] : cases) EXPECT_EQ(paths[static_cast<size_t>(id - 1)], path) << id;
}

}  // namespace
}  // namespace DancingTest
