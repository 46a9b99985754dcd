// The Ocean screen over the hub: a win shown on its lines, a result that fails its checks, the
// auto-spin stop rules and views, the statistics pages and detail, and the honour ticker.

#include "OceanScreenFixture.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/Transform.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SubGameViews.h"
#include "../ThemeWindowTaps.h"

namespace OceanTest {
namespace {

TEST_F(OceanScreenTest, AWinShowsItsLinesThePrizeAndTheSpinNumber) {
    Join();
    ASSERT_TRUE(c->BtnStartSpin->IsInteractable());
    normal->StartSpin();
    const auto spins = Sent("Spin");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0][0]["RoomID"], 2);
    EXPECT_EQ(spins[0][0]["Lines"], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    Push("ResultSpin", Result(77, "1,1,3000;5,1,2000", "6,7,8;6,7,13", 5000));
    ASSERT_GT(Until([&] { return view->IsSpinDone; }, 4), 0);
    EXPECT_EQ(c->TxtMaPhien->GetText(), "#77");
    // One line a second from 0.5 s, each with the frames of its cells, then 1 s more.
    struct Step {
        // Seconds since the reels came to rest.
        double at;
        std::vector<int> lines, frames;
    };
    const Step steps[] = {{0.25, {}, {}}, {0.75, {1}, {6, 7, 8}}, {1.75, {5}, {6, 7, 13}}, {2.75, {}, {}}};
    double now = 0;
    for (const Step& k : steps) {
        // RunFor takes a duration, so the time already run is taken off: from 0.25 to 0.75 it runs
        // 0.5 s.
        RunFor(k.at - now, Dt);
        now = k.at;
        EXPECT_EQ(Shown(), k.lines) << k.at;
        EXPECT_EQ(Frames(), k.frames) << k.at;
    }
    // The coin flight wrote the prize.
    EXPECT_EQ(c->TxtWin->GetText(), "5.000");
    EXPECT_TRUE(normal->DisplayRunning()) << "the controller is told at 3.5 s";
    // From 2.75 s this goes to 3.6 s, just past the end of the display.
    RunFor(0.85, Dt);
    EXPECT_FALSE(normal->DisplayRunning());
}

TEST_F(OceanScreenTest, APositionOutsideTheGridShowsTheFirstFrameAndTheRestOfTheResultApplies) {
    Join();
    normal->StartSpin();
    // The grid has cells 1 to 15, so 16 names none of them. The frames expected below are 1, 6 and
    // 7: the bad position falls back to cell 1 while the two good ones stay as they are.
    Json result = Result(79, "1,1,3000", "6,7,16", 3000);
    result["SpinData"]["TotalFreeSpin"] = 2;
    Push("ResultSpin", result);
    EXPECT_EQ(Dialog(), "");
    // Looked at while the reels still turn: the spin record, the balance and the free spins are
    // taken when the message arrives, not when the reels rest.
    EXPECT_EQ(root->GamePlayer.SpinData.SpinID, 79);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 2510000);
    EXPECT_EQ(view->FreeSpinCount, 2);
    ASSERT_GT(Until([&] { return view->IsSpinDone; }, 4), 0);
    RunFor(0.75, Dt);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(Frames(), (std::vector<int>{1, 6, 7}));
}

TEST_F(OceanScreenTest, ALossWritesZeroAndPlaysTheSpinDoneSound) {
    Join();
    auto sounds = Managers::SoundManager::Instance();
    ASSERT_TRUE(sounds);
    // Both sources get a clip, so that IsPlaying can tell which of the two was started.
    for (auto* source : {&sounds->Sound_Spin_Done, &sounds->Sound_Spin_Win}) (*source)->SetClip(Platform::AudioClip::Make("sound", 5));
    normal->StartSpin();
    Push("ResultSpin", Result(78, "", "", 0));
    ASSERT_GT(Until([&] { return view->IsSpinDone; }, 4), 0);
    EXPECT_EQ(c->TxtWin->GetText(), "0");
    EXPECT_TRUE(sounds->Sound_Spin_Done->IsPlaying());
    EXPECT_FALSE(sounds->Sound_Spin_Win->IsPlaying());
}

// The answer to the room's ask lost: the room's join enters it.
TEST_F(OceanScreenTest, ARoomWhoseAnswerIsLostIsEnteredByItsJoin) {
    // Takes back the answer that SetUp prepared, so the pushed join is the only thing left that
    // can open the room.
    peer->results.erase("PlayNow");
    menu->SelectRoom(2);
    RunFor(0.05, Dt);
    Push("JoinGame", Player());
    RunFor(Managers::MenuManager::StartPlaySeconds, Dt);
    EXPECT_FALSE(RoomScreen());
    EXPECT_EQ(root->RoomId, 2);
    EXPECT_EQ(Sent("GetJackpot").size(), 1u);
}

TEST_F(OceanScreenTest, AResultThatFailsItsChecksNeverReachesTheReels) {
    struct Case {
        const char* what;
        Json result;
    };
    // Apart from what its label names, each payload is in order. The fourth, for example, has two
    // prizes but the cells of only one.
    const Case cases[] = {
        {"14 symbols", Result(1, "", "", 0, "1,2,3,4,5,6,7,1,2,3,7,4,5,6")},
        {"an empty grid", Result(2, "", "", 0, "")},
        {"a short prize entry", Result(3, "5,1", "6,7,8", 500)},
        {"a missing position", Result(4, "5,1,250;9,4,0", "6,7,8", 250)},
        {"a symbol outside 1..7", Result(5, "", "", 0, "1,2,3,4,5,6,7,1,2,3,7,4,5,6,9")},
    };
    for (const Case& k : cases) {
        // A failed result sends the player back to the rooms, so each case has to join again.
        Join();
        ASSERT_FALSE(RoomScreen()) << k.what;
        normal->StartSpin();
        Push("ResultSpin", k.result);
        // The message and the return to the rooms are there right after the push, without waiting
        // for the reels.
        EXPECT_EQ(Dialog(), Phrase("me-999002")) << k.what;
        EXPECT_TRUE(RoomScreen()) << k.what;
        ASSERT_GT(Until([&] { return !reels->IsSpinning(); }, 4), -1) << k.what;
        // The reels must end on their default grid, with nothing of the bad payload placed on
        // them.
        EXPECT_EQ(reels->ListSlotItem, reels->DefaultList) << k.what << ": the resting grid";
        EXPECT_TRUE(Shown().empty()) << k.what;
        // Otherwise the next case could pass on the message that this one left open.
        c->PopupConfirm->Hide();
    }
}

TEST_F(OceanScreenTest, DuringAutoSpinAFailedResultOnlyStopsTheAutoSpin) {
    Join();
    // Argument 0 gives a series of five. Its first spin starts at once, which leaves four and a
    // spin waiting for the result pushed below.
    menu->SetAutoSpin(0);
    ASSERT_TRUE(view->IsAutoSpin);
    EXPECT_EQ(menu->AutoSpinTime, 4) << "5, one spent";
    Push("ResultSpin", Result(3, "5,1", "6,7,8", 500));
    EXPECT_EQ(Dialog(), Phrase("me-999002"));
    EXPECT_FALSE(view->IsAutoSpin);
    // Unlike a single spin that fails, a failed auto spin leaves the player in the room.
    EXPECT_FALSE(RoomScreen());
}

TEST_F(OceanScreenTest, AutoSpinStopsOnItsRules) {
    struct Case {
        const char* what;
        // Changes only what the case is about, on top of the common start that the loop sets up.
        std::function<void(View::ViewManager&, Managers::MenuManager&)> set;
        bool stops;
    };
    const Case cases[] = {
        {"spins left", [](auto&, auto& m) { m.AutoSpinTime = 3; }, false},
        {"none left", [](auto&, auto& m) { m.AutoSpinTime = 0; }, true},
        {"a jackpot", [](auto& v, auto& m) { m.AutoSpinTime = 3, v.IsJackpot = true; }, true},
        {"8000 times the bet", [](auto& v, auto& m) { m.AutoSpinTime = 3, v.IsBigwinX8000 = true; }, true},
        {"a stop asked", [](auto& v, auto& m) { m.AutoSpinTime = 3, v.IsStopAuto = true; }, true},
    };
    Join();
    for (const Case& k : cases) {
        // One view serves all the cases, so flags set by an earlier one are cleared before the
        // next.
        view->IsAutoSpin = true;
        view->IsSpinDone = true;
        view->IsJackpot = view->IsBigwinX8000 = view->IsStopAuto = false;
        k.set(*view, *menu);
        // Calls pile up over the cases, so only the difference tells whether this one spun.
        const size_t before = Sent("Spin").size();
        view->AutoSpinOnce();
        EXPECT_EQ(!view->IsAutoSpin, k.stops) << k.what;
        EXPECT_EQ(Sent("Spin").size() - before, k.stops ? 0u : 1u) << k.what;
        // The spin that was just started is taken off the count: 3 becomes 2.
        if (!k.stops) EXPECT_EQ(menu->AutoSpinTime, 2) << k.what;
        // A request to stop is used up by the call, so it cannot end a later series.
        EXPECT_FALSE(view->IsStopAuto) << k.what;
        // No result is pushed for this spin, so the reels are halted by hand; otherwise they would
        // still be turning when the next case begins.
        reels->StopSpinImediate();
        ASSERT_GT(Until([&] { return !reels->IsSpinning(); }, 4), -1);
        view->IsSpinDone = true;
    }
}

TEST_F(OceanScreenTest, TheAutoViewAsksForASpinEvenPausedAndTheBonusViewOnlyMarksItself) {
    Join();
    auto* autoView = view->ViewAuto.Get();
    auto* bonusView = view->ViewBonus.Get();
    menu->AutoSpinTime = 10;
    view->IsAutoSpin = true;
    autoView->PlayPause();
    autoView->PlayOne();
    EXPECT_EQ(Sent("Spin").size(), 1u) << "paused, yet it asks";
    // Ends the first spin without a result, so the second one counted below can only come from
    // PlayResume.
    reels->StopSpinImediate();
    ASSERT_GT(Until([&] { return view->IsSpinDone; }, 4), -1);
    autoView->PlayResume();
    EXPECT_TRUE(autoView->IsPlaying());
    EXPECT_EQ(Sent("Spin").size(), 2u) << "resuming asks at once";
    EXPECT_FALSE(c->BtnPlayTry->IsInteractable()) << "shown: the play buttons are off";
    bonusView->PlayResume();
    EXPECT_TRUE(bonusView->IsPlaying());
    EXPECT_FALSE(view->ViewBonus->Bonus->IsRunning()) << "nothing reopens";
    // A lost connection must not make either view ask again: the count stays at two.
    bonusView->PlayLostConnect();
    autoView->PlayLostConnect();
    EXPECT_EQ(Sent("Spin").size(), 2u);
}

// Each window the theme builds hidden takes a tap in the frame it opens: a quick second tap (or a
// road's next command) on one of its controls acts, not only one a frame later.
TEST_F(OceanScreenTest, EachWindowTakesATapInTheFrameItOpens) {
    Join();
    // The shared check answers with a text, and an empty one is a pass; anything else is printed
    // by gtest when it fails.
    EXPECT_EQ(SlotTest::WindowsTakeATapInTheFrameTheyOpen(engine, c->GetGameObject()), "");
}

// Each board that covers the reels as a window takes the taps on its ground: a tap on a blank part
// reaches nothing under it.
TEST_F(OceanScreenTest, EachBoardOverTheReelsTakesTheTapsOnItsGround) {
    ApplyLayout("OceanScene");
    EXPECT_EQ(SlotTest::BoardsTakeTheTapsOnTheirGround(engine, c->GetGameObject()), "");
}

// ---- statistics ----
SlotHistoryModel HistoryRow(int room, const std::string& prizes, int64_t win) {
    SlotHistoryModel row;
    row.RoomID = room;
    row.PrizeData = prizes;
    // The same for all rows, which is why the total bet is expected as "2.000".
    row.TotalBetValue = 2000;
    row.PaylinePrizeValue = win;
    return row;
}

class OceanStatistics : public OceanScreenTest {
protected:
    void SetUp() override {
        OceanScreenTest::SetUp();
        stats = Managers::StatisticManager::Instance.Get();
        // With its panel hidden the window may not have registered itself yet; showing the panel
        // and running a few frames gives it the chance.
        if (!stats) {
            c->PanelStatistic->SetActive(true);
            RunFor(0.05, Dt);
            stats = Managers::StatisticManager::Instance.Get();
        }
        ASSERT_TRUE(stats);
    }
    bool NextShown() const { return stats->BtnNext->GetGameObject()->ActiveSelf(); }
    bool PrevShown() const { return stats->BtnPrev->GetGameObject()->ActiveSelf(); }
    Managers::StatisticManager* stats = nullptr;
};

TEST_F(OceanStatistics, HistoryRowsAndTheNextButton) {
    // Ten rows make a full page, and a full page is what brings up the next button.
    std::vector<SlotHistoryModel> rows(10, HistoryRow(1, "", 0));
    // Two prize entries, hence a result of "2" with the word for lines; 500 and 200 make the win
    // of 700.
    rows[0] = HistoryRow(2, "3,1,500;8,1,200", 700);
    rows[1] = HistoryRow(0, "", 0);
    rows[2] = HistoryRow(3, "1,1,1500", 1500);
    stats->CallHistory_One(rows);
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(PrevShown());
    const auto& r0 = stats->ListHistoryEntry[0];
    EXPECT_EQ(r0->TxtRoom->GetText(), Phrase("oc2"));
    EXPECT_EQ(r0->TxtResult->GetText(), "2 " + Phrase("oc7"));
    EXPECT_EQ(r0->TxtTotalBet->GetText(), "2.000");
    EXPECT_EQ(r0->TxtWin->GetText(), "700");
    EXPECT_EQ(stats->ListHistoryEntry[1]->TxtRoom->GetText(), "") << "not Gold Kingdom's bonus room";
    EXPECT_EQ(stats->ListHistoryEntry[1]->TxtResult->GetText(), "0");
    EXPECT_EQ(stats->ListHistoryEntry[2]->TxtWin->GetText(), "1.500");

    // Seven rows are less than a page, so there is nothing to go on to.
    stats->ShowHistoryPage(std::vector<SlotHistoryModel>(7, HistoryRow(1, "", 0)));
    EXPECT_FALSE(NextShown());
    stats->OnClickNext();
    EXPECT_EQ(stats->_pageNum, 1) << "a short page asks itself again";
    stats->OnclickPrev();
    EXPECT_EQ(stats->_pageNum, 1);
    EXPECT_FALSE(PrevShown()) << "page 1 hides previous";
    // With a full page up again, the same click that had no effect before moves on to page 2.
    stats->ShowHistoryPage(rows);
    stats->OnClickNext();
    EXPECT_EQ(stats->_pageNum, 2);
    EXPECT_TRUE(PrevShown());
}

TEST_F(OceanStatistics, AnEmptyAnswerHasNoPagesRatherThanADivisionByZero) {
    stats->CallHistory_One({});
    // The size of a page is taken from the rows received. None gives 0, and the page count must
    // then answer 0 instead of dividing by it.
    EXPECT_EQ(stats->_linePerPage, 0);
    EXPECT_EQ(stats->CaculatePageCount(25), 0);
    EXPECT_FALSE(NextShown());
    stats->ShowHistoryPage(std::vector<SlotHistoryModel>(10, HistoryRow(1, "", 0)));
    // Ten rows set the page size to ten. The count rounds up: 25 rows need 3 pages, while 20 fill
    // exactly 2.
    EXPECT_EQ(stats->CaculatePageCount(25), 3);
    EXPECT_EQ(stats->CaculatePageCount(20), 2);
}

TEST_F(OceanStatistics, AJackpotDetailListsEachChosenLineWithItsWin) {
    stats->ShowJackpotDetail("1,5,9", "5,4,2000", "90130");
    // Fatal, because the loop below reads three entries.
    ASSERT_EQ(stats->_detailEntryCount, 3);
    const char* wins[] = {"0", "2.000", "0"};
    const char* numbers[] = {"1", "5", "9"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(stats->_listJackpotDetail[k]->TxtLine->GetText(), numbers[k]);
        EXPECT_EQ(stats->_listJackpotDetail[k]->TxtWin->GetText(), wins[k]);
        EXPECT_EQ(stats->_listJackpotDetail[k]->TxtSession->GetText(), "90130");
    }
    EXPECT_EQ(stats->TxtTitle->GetText(), Phrase("sl43"));
    EXPECT_FALSE(NextShown());
    // The panel slides to its place, so its position is read only after the move has had time to
    // end.
    RunFor(0.4, Dt);
    EXPECT_FLOAT_EQ(stats->PanelJackPot->GetTransform()->LocalPosition().x, -1280);
    EXPECT_FLOAT_EQ(stats->PanelContentDetail->GetTransform()->SizeDelta().y, 120);

    // Twenty-one lines fill the twenty rows there are; empty texts show nothing new.
    std::string many;
    for (int n = 1; n <= 21; ++n) many += (n > 1 ? "," : "") + std::to_string(n);
    stats->ShowJackpotDetail(many, "21,1,5", "1");
    EXPECT_EQ(stats->_detailEntryCount, 20);
    stats->ShowJackpotDetail("", "5,4,2000", "2");
    stats->ShowJackpotDetail("1", "", "2");
    // The two calls above came with session "2"; the twenty rows and the session "1" of the
    // earlier call must still be there.
    EXPECT_EQ(stats->_detailEntryCount, 20);
    EXPECT_EQ(stats->_listJackpotDetail[0]->TxtSession->GetText(), "1");
}

// ---- the honour ticker ----
class OceanTicker : public OceanScreenTest {
protected:
    void SetUp() override {
        OceanScreenTest::SetUp();
        // Records each request and keeps its callback, so that a test decides when to answer, with
        // what, and how often.
        ticker->Fetch = [this](KMXVinhdanhManager::Source source, KMXVinhdanhManager::Answer answer) {
            sources.push_back(source);
            answers.push_back(std::move(answer));
        };
        // A fresh enabling with the stand-in.
        c->PanelVinhdanh->SetActive(false);
        // Enabling is what makes the ticker ask. Requests made while the scene was being built
        // went to the earlier Fetch and are not in `sources`.
        c->PanelVinhdanh->SetActive(true);
        RunFor(0.05, Dt);
    }
    // `from` shifts the names: Rows(11, 100) gives P100 to P110, so the rows of two answers can be
    // told apart.
    static KMXVinhdanhManager::Rows Rows(int count, int from = 0) {
        KMXVinhdanhManager::Rows rows;
        for (int i = 0; i < count; ++i) {
            KMXVinhdanhModel row;
            row.accountNick = "P" + std::to_string(from + i);
            row.lastDate = "1 phút";
            row.result.winChips = "1000";
            rows.push_back(row);
        }
        return rows;
    }
    std::string Line(int i) const { return ticker->ListNotifyObjs[static_cast<size_t>(i)]->Text(); }
    // Filled together, so sources[i] and answers[i] belong to the same request.
    std::vector<KMXVinhdanhManager::Source> sources;
    std::vector<KMXVinhdanhManager::Answer> answers;
};

TEST_F(OceanTicker, EnablingAsksTheOceanListTwiceAndAgainEveryTwentySeconds) {
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], KMXVinhdanhManager::Source::Ocean);
    ASSERT_EQ(ticker->ListNotifyObjs.size(), 5u);
    for (auto& line : ticker->ListNotifyObjs) EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
    // Twenty seconds add one request, from two to three: the double ask belongs to enabling alone.
    RunFor(20, 0.05);
    EXPECT_EQ(sources.size(), 3u);
}

TEST_F(OceanTicker, OnlyAnswersOfMoreThanTenRowsAreQueued) {
    // Ten is the limit itself and is still ignored; eleven is the smallest answer that counts.
    answers[0](Rows(10));
    EXPECT_TRUE(ticker->ListDataNotify.empty()) << "ten rows are ignored";
    EXPECT_FALSE(ticker->_isStartMove);
    answers[0](Rows(11));
    EXPECT_EQ(ticker->ListDataNotify.size(), 5u) << "ten queued, five written";
    // The "<" after the name pins down its end, so a longer name starting with P0 would not match.
    EXPECT_NE(Line(0).find("P0<"), std::string::npos) << Line(0);
    EXPECT_NE(Line(4).find("P4<"), std::string::npos) << Line(4);
    EXPECT_TRUE(ticker->_isStartMove);
    answers[1](Rows(11, 100));
    EXPECT_EQ(ticker->ListDataNotify.size(), 10u) << "twenty queued in all, the five written twice";
    EXPECT_NE(Line(0).find("P5<"), std::string::npos) << Line(0);
    answers[1](std::nullopt);
    EXPECT_EQ(ticker->ListDataNotify.size(), 10u) << "an unreadable answer changes nothing";
}

TEST_F(OceanTicker, ALineAtTheEndComesBackWithTheNextRowInTheSecondForm) {
    answers[0](Rows(11));
    RunFor(0.1, 0.03);
    auto* first = ticker->ListNotifyObjs[0].Get();
    EXPECT_LT(first->GetTransform()->LocalPosition().x, 1000) << "the first pass leaves at once";
    // The line has to cross from 1000 to -1100, hence the long limit.
    ASSERT_GT(Until([&] { return first->GetTransform()->LocalPosition().x <= -1100; }, 25), 0);
    // An exact comparison works here because the line is put back on the start point rather than
    // moved there bit by bit.
    ASSERT_GT(Until([&] { return first->GetTransform()->LocalPosition().x == 1000; }, 2.1), -1);
    // Rows P0 to P4 went to the five lines, so the first line to come back takes P5. The second
    // argument, false, picks the second form of the text.
    EXPECT_EQ(Line(0), KMXVinhdanhManager::LineText(Rows(1, 5)[0], false));
    // With the queue empty a returning line keeps its own.
    ticker->ListDataNotify.clear();
    // Puts the line past its end point by hand, which spares the wait for another crossing.
    first->GetTransform()->SetLocalPosition({-1150, 0, 0});
    const std::string kept = Line(0);
    RunFor(2.1, 0.05);
    EXPECT_EQ(Line(0), kept);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().x, 1000);
}

TEST_F(OceanTicker, EveryLineIsAsWideAsItsWholeTextSoNoneIsCut) {
    answers[0](Rows(11));
    RunFor(0.1, 0.03);
    for (auto& line : ticker->ListNotifyObjs) {
        const Platform::Text* text = line->Line.Get();
        ASSERT_NE(text, nullptr);
        // The text's own preferred width is the measure, so the check holds for whatever rows are
        // shown.
        EXPECT_GE(text->GetGameObject()->GetTransform()->Size().x, text->PreferredWidth()) << text->GetText();
    }
    // A line that comes back with a longer row is widened to it, to the right: its left edge stays
    // where it was, so a line waiting at the start point stays off the strip.
    auto* first = ticker->ListNotifyObjs[0].Get();
    Platform::Transform* rect = first->Line->GetGameObject()->GetTransform();
    // The rectangle's x is measured from the pivot, so adding the position gives the left edge,
    // wherever the pivot lies.
    const auto leftEdge = [&] { return rect->LocalPosition().x + rect->GetRect().x; };
    const float left = leftEdge();
    // Long enough to be wider than the row before it, so the line has to grow.
    first->SetText(std::string(120, 'W'));
    EXPECT_GE(rect->Size().x, first->Line->PreferredWidth());
    EXPECT_NEAR(leftEdge(), left, 0.01);
}

TEST_F(OceanTicker, DisablingParksAndDropsTheLines) {
    answers[0](Rows(11));
    c->PanelVinhdanh->SetActive(false);
    EXPECT_TRUE(ticker->ListNotifyObjs.empty());
    const size_t asked = sources.size();
    // Longer than the twenty seconds between requests, so a timer still running would show.
    RunFor(21, 0.1);
    EXPECT_EQ(sources.size(), asked) << "no fetch while disabled";
}

}  // namespace
}  // namespace OceanTest

namespace OceanTest {
namespace {

TEST_F(OceanScreenTest, TrialPlayShowsACannedResultOnTheTrialBalanceAndSendsNothing) {
    Join();
    menu->PlayTry();
    ASSERT_FALSE(Managers::MenuManager::IsPlayReal);
    EXPECT_EQ(menu->BalanceInTrial, Managers::MenuManager::TrialBalance);
    // Compared with the count after the spin, so calls sent earlier do not matter.
    const size_t sent = Sent("Spin").size();
    normal->StartSpin();
    ASSERT_GT(Until([&] { return view->IsSpinDone; }, 6), 0);
    // The first winning line lights 0.5 s after the reels rest.
    RunFor(0.6, Dt);
    EXPECT_EQ(Sent("Spin").size(), sent);
    // Twenty lines of room 2's 1.000 staked; the canned win is 15.000 on line 1, or nothing.
    const bool won = menu->BalanceInTrial == Managers::MenuManager::TrialBalance - 20000 + 15000;
    const bool lost = menu->BalanceInTrial == Managers::MenuManager::TrialBalance - 20000;
    EXPECT_TRUE(won || lost) << menu->BalanceInTrial;
    if (won) EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000) << "the real balance is never touched";
    // Leaving for the rooms also ends trial play.
    menu->BackToSelectRoom();
    EXPECT_TRUE(Managers::MenuManager::IsPlayReal);
}

// The theme's own lobby button is the way back when the theme is opened alone; inside the
// multi-slot screen that screen's own lobby button is, so the theme's never shows there.
TEST_F(OceanScreenTest, TheOwnLobbyButtonShowsOnlyWhenTheThemeIsOpenedAlone) {
    // Lives only as long as the test body. TearDown clears the current screen before it takes the
    // scene down, so the pointer set below is not kept.
    SlotTest::IdleMultiSlot multi;
    auto shown = [&] { return c->BtnSanh->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(shown()) << "the room screen of the theme opened alone";
    Join();
    EXPECT_FALSE(shown()) << "playing a room, the way back is to the rooms";
    menu->BackToSelectRoom();
    EXPECT_TRUE(shown()) << "back at the rooms";
    // Set only now, so that the checks above see the theme opened alone. Joining and leaving once
    // more makes the button's state be decided again.
    IMultiSlotScreen::SetCurrent(&multi);
    Join();
    menu->BackToSelectRoom();
    EXPECT_FALSE(shown()) << "back at the rooms inside the multi-slot screen";
}

}  // namespace
}  // namespace OceanTest
