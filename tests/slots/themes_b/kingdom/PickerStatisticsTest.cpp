// The Gold Kingdom pay-line picker (toggles, shortcuts, the stored text, trial play, stored lines
// outside 1..20), the statistics window (tabs, paging, the history's texts, the jackpot detail)
// and the jackpot replay's timeline.

#include <gtest/gtest.h>

#include "KingdomGameFixture.h"
#include "platform/engine/core/Transform.h"

namespace KingdomTest {
namespace {

// Drives the line picker, the statistics window and the jackpot replay through taps and direct
// calls on the full game screen, moving the clock by hand. The picker's state is read in three
// places: its toggles, the menu's line count and the text kept in normal->ListLines, which is
// checked after the picker closes. The statistics tests put rows in pages under a "tab/page" key
// before opening a tab, wait for the loading panel to go, and read the requests back from asked.
// The replay tests feed MapDataJackpot directly and check the picture at set times.
class PickerTest : public KingdomGameTest {
protected:
    void SetUp() override {
        KingdomGameTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // next line would use a screen that was not built.
        if (HasFatalFailure()) return;
        picker = c->PanelSelectLine->GetComponent<SelectLinesManager>();
        ASSERT_TRUE(picker);
    }
    // Lines count from 1 and the list from 0, so line must be at least 1; a 0 would turn into a
    // huge index.
    void Toggle(int line) {
        engine.Service<Platform::EventSystem>().ClickObject(picker->listLineObject[static_cast<size_t>(line - 1)]->GetGameObject());
        RunFor(Dt, Dt);
    }
    // Gives the ids in list order, not in the order they were clicked; the stored text keeps the
    // click order instead.
    std::vector<int> Chosen() const {
        std::vector<int> out;
        for (auto& line : picker->listLineObject)
            if (line->isActive) out.push_back(line->id);
        return out;
    }
    SelectLinesManager* picker = nullptr;
};

TEST_F(PickerTest, ShortcutsTogglesAndTheStoredText) {
    Tap(c->BtnLine);
    ASSERT_TRUE(Active(c->PanelSelectLine));
    EXPECT_EQ(Chosen().size(), 20u);
    Tap(picker->BtnChan);
    EXPECT_FALSE(picker->BtnChan->Interactable());
    Toggle(1);
    EXPECT_TRUE(picker->BtnChan->Interactable());
    EXPECT_EQ(menu->LineNumber, 11);
    EXPECT_EQ(Text(c->TxtTotalBet), "11.000");
    // The same line twice: added and removed again.
    Toggle(5);
    Toggle(5);
    EXPECT_EQ(menu->LineNumber, 11);
    Tap(picker->BtnClose);
    EXPECT_FALSE(Active(c->PanelSelectLine));
    EXPECT_EQ(normal->ListLines, "2,4,6,8,10,12,14,16,18,20,1");
    // Reopened: the view manager's list, so the lines chosen before.
    Tap(c->BtnLine);
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    struct Case {
        Platform::Handle<Platform::Button> button;
        std::string stored;
    } cases[] = {{picker->BtnLe, "1,3,5,7,9,11,13,15,17,19"}, {picker->BtnAll, SlotPayLines::AllLines()}, {picker->BtnCancel, ""}};
    // Each pass needs the picker open and reopens it at its end. BtnCancel comes last on purpose,
    // so the part after the loop starts with no line chosen.
    for (const Case& k : cases) {
        Tap(k.button);
        EXPECT_FALSE(k.button->Interactable());
        Tap(picker->BtnClose);
        EXPECT_EQ(normal->ListLines, k.stored);
        Tap(c->BtnLine);
    }
    // None chosen: the next spin is refused with "sl68".
    Tap(picker->BtnClose);
    EXPECT_EQ(Text(c->TxtLineNumber), "0");
    // Counted before the attempt, so the comparison below looks at this spin alone.
    const size_t spins = Sent("Spin").size();
    normal->StartSpin();
    RunFor(0.1, Dt);
    EXPECT_EQ(Sent("Spin").size(), spins);
    EXPECT_EQ(Dialog(), Phrase("sl68"));
}

TEST_F(PickerTest, TrialShowsAllLinesAndStoredLinesOutsideTheRangeArePassedOver) {
    // 25 and 0 have no toggle and are skipped, which leaves 3 and 7. The list itself is not
    // cleaned up, as the last check shows.
    view->LastLines = {3, 25, 0, 7};
    Tap(c->BtnLine);
    EXPECT_EQ(Chosen(), (std::vector<int>{3, 7}));
    Tap(picker->BtnClose);
    IKingdomMenu::IsPlayReal = false;
    c->PanelSelectLine->SetActive(true);
    RunFor(Dt, Dt);
    EXPECT_EQ(Chosen().size(), 20u);
    EXPECT_EQ(picker->_numberLine, 20);
    EXPECT_EQ(view->LastLines, (std::vector<int32_t>{3, 25, 0, 7}));  // untouched
}

class StatisticsTest : public KingdomGameTest {
protected:
    void SetUp() override {
        KingdomGameTest::SetUp();
        if (HasFatalFailure()) return;
        window = c->PanelStatistic->GetComponent<StatisticManager>();
        ASSERT_TRUE(window);
        replay = window->Replay.Get();
    }
    // The id also goes into the nickname, so row 100 reads "Winner100". Prizes are records split
    // by semicolons, with the line first and the amount last.
    static Json Row(int64_t id, int room, const std::string& prizes, const std::string& bonus = "", const std::string& lines = "1,2",
                    const std::string& slots = "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1") {
        return {{"SpinID", id},          {"Nickname", "Winner" + std::to_string(id)},
                {"RoomID", room},        {"Lines", lines},
                {"PrizeData", prizes},   {"PrizeBonusData", bonus},
                {"CreateTime", "2026-12-20T18:05:00"}, {"SlotsData", slots},
                {"TotalBetValue", 20000}, {"JackPotNum", 1},
                {"PaylinePrizeValue", 1000}};
    }
    // Ids run from 100 and rooms cycle 0, 1, 2, 3, so the index of an early row is also its room.
    static Json Rows(int count) {
        Json rows = Json::array();
        for (int i = 0; i < count; ++i) rows.push_back(Row(100 + i, i % 4, "1,4,5000"));
        return rows;
    }
    // Waits for the loading panel to hide, with a limit of 10. Assert the result before reading
    // rows, or the texts may still be the old ones.
    bool Answered() { return RunUntilReal([&] { return !Active(window->Loading); }, 10, Dt); }
    StatisticManager* window = nullptr;
    ReplayJackpotManager* replay = nullptr;
};

TEST_F(StatisticsTest, JackpotTabPagesAndAlwaysAsksAgain) {
    // Nine rows keep the next button showing; the history test's three rows hide it.
    pages["2/1"] = Rows(9);
    Tap(header->BtnJackpot);
    ASSERT_TRUE(Active(c->PanelStatistic));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Text(window->TxtTitle), Phrase("sl33"));
    EXPECT_TRUE(Active(window->PanelJackPot));
    EXPECT_TRUE(Active(window->BtnNext));
    EXPECT_FALSE(Active(window->BtnPrev));
    JackPotEntry* first = window->ListJackpotEntry[0].Get();
    EXPECT_EQ(Text(first->TxtTime), "18:05 20/12/2026");
    EXPECT_EQ(Text(first->TxtRoom), "Bonus");
    EXPECT_EQ(Text(window->ListJackpotEntry[1]->TxtRoom), Phrase("pmz7"));
    EXPECT_EQ(Text(window->ListJackpotEntry[3]->TxtRoom), Phrase("pmz9"));
    EXPECT_EQ(Text(first->TxtUsername), "Winner100");
    // This is the row's PaylinePrizeValue of 1000, not the 5000 inside its prize text.
    EXPECT_EQ(Text(first->TextPrizeValue), "1.000");
    // The next page is empty: no data, no next; previous asks page 1 again, and at page 1 again.
    Tap(window->BtnNext);
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(Active(window->TxtNoData));
    EXPECT_FALSE(Active(window->BtnNext));
    EXPECT_EQ(window->_pageNum, 2);
    Tap(window->BtnPrev);
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(Active(window->BtnPrev));
    // The button is hidden on page 1, so the handler is called directly. The page number stays at
    // 1 instead of falling to 0, yet a request still goes out.
    window->OnclickPrev();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(window->_pageNum, 1);
    // Open, next, previous, previous: four requests, three of them for the same page, so no answer
    // is reused.
    EXPECT_EQ(asked, (std::vector<std::string>{"2/1/9", "2/2/9", "2/1/9", "2/1/9"}));
    Tap(window->BtnClose);
    EXPECT_FALSE(Active(c->PanelStatistic));
}

TEST_F(StatisticsTest, HistoryRowsShowTheirLinesAndTheBonusInTheWin) {
    Json rows = Json::array({Row(1, 2, "1,1,600;4,1,400", "1,211,1,400;2,211,1,100"), Row(2, 1, ""), Row(3, 5, "bad")});
    pages["1/1"] = rows;
    Tap(header->BtnHistory);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Text(window->TxtTitle), Phrase("sl34"));
    EXPECT_TRUE(Active(window->PanelHistory));
    EXPECT_FALSE(Active(window->BtnNext));
    KMXHistoryEntry* r = window->ListHistoryEntry[0].Get();
    EXPECT_EQ(Text(r->TxtBet), "20.000");
    // Only the two line prizes are counted here. The win adds the bonus records too: 600 + 400 +
    // 400 + 100 = 1500.
    EXPECT_EQ(Text(r->TxtResult), "2 " + Phrase("oc7"));
    EXPECT_EQ(Text(r->TxtWin), "1.500");
    EXPECT_EQ(Text(r->TxtRoom), Phrase("pmz8"));
    EXPECT_EQ(Text(window->ListHistoryEntry[1]->TxtResult), "0");
    // Room 5 has no name and "bad" is no prize record; the row is still shown, with a blank room
    // and a count of 0.
    EXPECT_EQ(Text(window->ListHistoryEntry[2]->TxtRoom), "");
    EXPECT_EQ(Text(window->ListHistoryEntry[2]->TxtResult), "0");
}

TEST_F(StatisticsTest, JackpotDetailMatchesLinesAndKeepsTwentyRows) {
    struct Case {
        std::string lines, prizes;
        // The expected line and win texts, in the order of the bet lines. A line without a
        // matching prize is still listed, with a win of 0.
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {"3,7", "7,4,90000", {{"3", "0"}, {"7", "90.000"}}},
        {"3,x,7", "3,1,500;7,4", {{"3", "500"}, {"7", "0"}}},  // non-numeric line and short prize skipped
    };
    for (const Case& k : cases) {
        window->ShowJackpotDetail(k.lines, k.prizes, "555");
        ASSERT_EQ(window->_detailEntryCount, static_cast<int32_t>(k.rows.size()));
        for (size_t i = 0; i < k.rows.size(); ++i) {
            EXPECT_EQ(Text(window->_listJackpotDetail[i]->TxtLine), k.rows[i].first);
            EXPECT_EQ(Text(window->_listJackpotDetail[i]->TxtWin), k.rows[i].second);
        }
        window->OnClickDetailBack();
    }
    std::string many;
    // Builds "1,2,3" and so on up to 25, five lines more than the detail keeps.
    for (int i = 1; i <= 25; ++i) many += (i > 1 ? "," : "") + std::to_string(i);
    window->ShowJackpotDetail(many, "1,4,100", "556");
    EXPECT_EQ(window->_detailEntryCount, 20);
    EXPECT_EQ(Text(window->TxtSessionId), "#556");
    EXPECT_EQ(Text(window->TxtTitle), Phrase("sl43"));
    // The detail slides in; after 0.35 s the list panel has moved out to x -1280.
    RunFor(0.35, Dt);
    EXPECT_FLOAT_EQ(window->PanelJackPot->GetTransform()->LocalPosition().x, -1280);
    // No prize data: no detail.
    window->OnClickDetailBack();
    RunFor(0.35, Dt);
    window->ShowJackpotDetail("1", "", "557");
    // Still the session of the call before, so the refused call wrote nothing.
    EXPECT_EQ(Text(window->TxtSessionId), "#556");
}

TEST_F(StatisticsTest, ReplayTimeline) {
    c->PanelStatistic->SetActive(true);
    window->PanelJackPot->SetActive(true);
    RunFor(Dt, Dt);
    ASSERT_TRUE(replay);
    // The empty record and the short "9,1" add nothing to the total: 5000 + 6000 + 100 gives the
    // 11.100 checked below.
    replay->MapDataJackpot("1,2", "1,4,5000;;2,4,6000;3,1,100;9,1", "1,2,3,4,5,6,7,1,2,3,4,5,6,9,1", 2);
    RunFor(Dt, Dt);
    ASSERT_TRUE(Active(replay->PanelSpin));
    EXPECT_TRUE(replay->Lines->IsShown(1) && replay->Lines->IsShown(2));
    // Cell 1 holds symbol 2, and symbol n takes picture n - 1 of the room's set.
    EXPECT_EQ(replay->ListItem[1]->GetSprite(), replay->ListSprites2[1]);
    EXPECT_EQ(replay->ListItem[13]->GetSprite(), nullptr);  // symbol 9 draws nothing
    Tap(replay->BtnReplay);
    const double start = engine.Time();
    // Turns a time since the start into the run still needed, so frame rounding does not add up
    // over the steps. Call it with rising times only.
    auto at = [&](double t) { RunFor(t - (engine.Time() - start), Dt); };
    replay->SpinReplay();  // a second click while it runs: nothing
    at(0.3);
    EXPECT_TRUE(Active(replay->_secondaryObj[0]));
    EXPECT_FALSE(Active(replay->_secondaryObj[1]));
    EXPECT_FALSE(replay->Lines->IsShown(1));
    at(2.1);
    EXPECT_FALSE(Active(replay->_secondaryObj[0]));
    EXPECT_TRUE(Active(replay->_secondaryObj[4]));
    at(3.1);
    EXPECT_TRUE(Active(replay->EffectJackpot));
    EXPECT_EQ(Text(replay->TxtNumJackpot), "2");
    EXPECT_EQ(Text(replay->TxtPrizeValue), "11.100");
    EXPECT_FALSE(replay->BtnReplay->Interactable());
    // The lines stay hidden while the jackpot effect begins and are back by 4.1 s; the button is
    // freed only between 7.9 and 8.1 s.
    EXPECT_FALSE(replay->Lines->IsShown(1));
    at(4.1);
    EXPECT_TRUE(replay->Lines->IsShown(1) && replay->Lines->IsShown(2));
    at(7.9);
    EXPECT_FALSE(replay->BtnReplay->Interactable());
    at(8.1);
    EXPECT_TRUE(replay->BtnReplay->Interactable());
    EXPECT_FALSE(Active(replay->EffectJackpot));

    // Room 0 shows nothing; unreadable reels load nothing.
    for (auto [slots, room] : {std::pair{"1,2,3", 1}, {"1,2,3,4,5,6,7,1,2,3,4,5,6,7,1", 0}}) {
        replay->MapDataJackpot("1", "1,4,5000", slots, room);
        RunFor(Dt, Dt);
        EXPECT_FALSE(Active(replay->PanelSpin)) << slots;
        EXPECT_FALSE(replay->BtnReplay->Interactable()) << slots;
        EXPECT_FALSE(replay->Lines->IsShown(1)) << slots;
    }
}

}  // namespace
}  // namespace KingdomTest
