// The lottery's boards: the opening date of the results screens, the slot table of the two
// layouts, the older screen's year list, the player's bets with their filters and the 50-row
// cap, the history texts, the ranking periods and the kept window controller.

#include <functional>

#include <gtest/gtest.h>

#include "core/Utils.h"
#include "minigames/session/lottery/LotteryFixture.h"
#include "minigames/session/lottery/LotteryHistoryManager.h"
#include "minigames/session/lottery/LotteryResultDate.h"
#include "minigames/session/lottery/LotteryResultManager.h"
#include "minigames/session/lottery/LotteryResultNewManager.h"
#include "minigames/session/lottery/LotteryRowPool.h"
#include "support/ToldNotices.h"

namespace LotteryTest {
namespace {

using Platform::Json::DateTime;

// Runs on the real lottery window that the base fixture builds. Tabs are reached by index in
// `x->ListPanelTabs`, and most tests set answers and the clock before Open(), because opening the
// window already sends requests.
class LotteryBoardsTest : public LotteryFixture {
protected:
    // LocalNow is static, so a fixed clock set by one test would otherwise still rule the next
    // one. It is cleared before the base tear-down.
    void TearDown() override {
        LotteryResultDate::LocalNow = {};
        LotteryFixture::TearDown();
    }
    // Builds one bet as the server sends it. The session is 500 + i, so a row can be traced to its
    // index, and `area` fills both LocationID and AreaID. A prize of 0 stands for a bet that won
    // nothing.
    static json Bet(int i, int area, int64_t prize) {
        return {{"GameSessionID", 500 + i}, {"LocationID", area}, {"LocationName", "Place"}, {"AreaID", area},
                {"BetType", 1}, {"BetValue", 1000}, {"BetData", "12"}, {"PrizeValue", prize}, {"IsAwarded", 0},
                {"CreatedTime", "2026-03-05T15:05:09"}, {"DateAward", "2026-03-05T00:00:00"}};
    }
    LotteryHistoryManager* History() { return x->ListPanelTabs[2]->GetComponent<LotteryHistoryManager>(); }
};

// The change falls exactly at 19:00:00: 18:59:59 still opens on the 4th, one second later on the
// 5th. The other rows step back over a month's end, a leap day and a year's end.
TEST_F(LotteryBoardsTest, ResultsOpenOnYesterdayBefore19Hours) {
    struct Case {
        DateTime now;
        std::string date;
    } cases[] = {
        {*DateTime::FromParts(2026, 3, 5, 18, 59, 59), "04/03/2026"},
        {*DateTime::FromParts(2026, 3, 5, 19, 0, 0), "05/03/2026"},
        {*DateTime::FromParts(2026, 3, 1, 10, 0, 0), "28/02/2026"},
        {*DateTime::FromParts(2024, 3, 1, 18, 0, 0), "29/02/2024"},
        {*DateTime::FromParts(2026, 1, 1, 0, 0, 0), "31/12/2025"},
    };
    for (const auto& c : cases) EXPECT_EQ(LotteryResultDate::OpeningAt(c.now).Text(), c.date) << c.now.ToString();
}

TEST_F(LotteryBoardsTest, PrizesFillTheirSlotsInBothLayouts) {
    auto* r = x->ListPanelTabs[1]->GetComponent<LotteryResultNewManager>();
    // Copies the texts out, so a later mapping doesn't change the lists already compared.
    auto slots = [](const std::vector<Platform::Handle<Platform::Text>>& texts) {
        std::vector<std::string> s;
        for (auto& t : texts) s.push_back(t->GetText());
        return s;
    };
    // Type 3 with six numbers suits both layouts: the northern one has six slots for it, the other
    // only two.
    ResultLottery third{3, {"a", "b", "c", "d", "e", "f"}};
    r->MapDataResult(third, r->LstTxtResultXsmb, true);
    EXPECT_TRUE(Shown(r->PanelXsmb));
    EXPECT_FALSE(Shown(r->PanelXsOther));
    auto north = slots(r->LstTxtResultXsmb);
    // The range takes one slot more on each side: a to f must fill slots 4 to 9, while 3 and 10
    // stay empty, so nothing spills into the neighbouring prizes.
    EXPECT_EQ(std::vector<std::string>(north.begin() + 3, north.begin() + 11),
              (std::vector<std::string>{"", "a", "b", "c", "d", "e", "f", ""}));
    // Here type 3 owns slots 3 and 4 only, so c to f are dropped instead of running on into slot
    // 5, where type 4 begins.
    r->MapDataResult(third, r->LstTxtResultXsOther, false);
    auto other = slots(r->LstTxtResultXsOther);
    EXPECT_EQ(std::vector<std::string>(other.begin() + 2, other.begin() + 6), (std::vector<std::string>{"", "a", "b", ""}));
    // Fewer numbers than slots fill what they have; unknown types are ignored.
    r->MapDataResult({4, {"x", "y"}}, r->LstTxtResultXsOther, false);
    r->MapDataResult({9, {"z"}}, r->LstTxtResultXsOther, false);
    other = slots(r->LstTxtResultXsOther);
    // Type 4 owns slots 5 to 11 here. Two numbers fill 5 and 6, slot 7 stays empty, and the "z" of
    // type 9 has overwritten none of the three.
    EXPECT_EQ(std::vector<std::string>(other.begin() + 5, other.begin() + 8), (std::vector<std::string>{"x", "y", ""}));
    struct Case {
        int type;
        bool north;
        int first, count;
    } table[] = {{0, true, 0, 1}, {2, true, 2, 2}, {4, true, 10, 4}, {5, true, 14, 6}, {6, true, 20, 3}, {7, true, 23, 4},
                 {8, true, 17, 1}, {4, false, 5, 7}, {6, false, 13, 3}, {7, false, 16, 1}, {-1, false, 0, 0}};
    // Each row gives the first slot and the number of slots. Within a layout the ranges follow on:
    // northern type 4 takes 10 to 13 and type 5 starts at 14. An unknown type gives an empty
    // range, so a loop over it writes nothing.
    for (const auto& c : table) {
        const auto s = LotteryResultNewManager::SlotsOf(c.type, c.north);
        EXPECT_EQ(s.first, c.first) << c.type;
        EXPECT_EQ(s.count, c.count) << c.type;
    }
}

TEST_F(LotteryBoardsTest, TheResultOfTheChosenLocationIsShownWithItsTable) {
    // 20:00 is past the 19:00 change, so the screen opens on the same day, 05/03/2026.
    LotteryResultDate::LocalNow = [] { return *DateTime::FromParts(2026, 3, 5, 20, 0, 0); };
    Answer("GetLocationByDate", json::array({{{"LocationID", 1}, {"LocationName", "XSMB"}, {"AreaID", 1}},
                                             {{"LocationID", 7}, {"LocationName", "Khánh Hòa"}, {"AreaID", 2}}}));
    // Twelve lines are two more than the table has rows, which tries the upper bound.
    json stats = json::array();
    for (int i = 0; i < 12; ++i) stats.push_back({{"Num", std::to_string(i)}, {"Before", "b" + std::to_string(i)}, {"After", "a" + std::to_string(i)}});
    // Location 7 comes first on purpose: a screen that took the first entry would show 999, so
    // seeing 12345 proves the result is picked by LocationID.
    Answer("GetResults", json::array({{{"LocationID", 7}, {"Result", json::array({{{"Type", 0}, {"ResultData", {"999"}}}})}},
                                      {{"LocationID", 1}, {"Result", json::array({{{"Type", 0}, {"ResultData", {"12345"}}}})},
                                       {"Statistics", stats}}}));
    Open();
    x->ShowButtonAction(1);
    auto* r = x->ListPanelTabs[1]->GetComponent<LotteryResultNewManager>();
    EXPECT_EQ(r->StrDate, "05/03/2026");
    ASSERT_TRUE(RunUntilReal([&] { return Text(r->LstTxtResultXsmb[0]) == "12345"; }));
    EXPECT_EQ(Text(r->LstTxtStatisticXsmbChuc[9]), "b9");  // lines beyond the ten rows are dropped
    EXPECT_EQ(Text(r->LstTxtStatisticXsmbDonvi[0]), "a0");
    // An option that names no location keeps the area asked before.
    r->listData.push_back("Nowhere");
    // The name goes into both listData and the dropdown, so that index 2 exists in each.
    r->DrArea->AddOptions({"Nowhere"});
    r->ChangeArea(2);
    EXPECT_EQ(r->_curLocationId, 1);
    r->ChangeArea(1);
    // The 2 is the AreaID of the second location, whose LocationID is 7.
    EXPECT_EQ(r->_curLocationId, 2);
}

TEST_F(LotteryBoardsTest, TheOlderScreenKeepsTenYears) {
    LotteryResultDate::LocalNow = [] { return *DateTime::FromParts(2026, 3, 1, 9, 0, 0); };
    Open();
    auto* r = x->ListPanelTabs[4]->GetComponent<LotteryResultManager>();
    // Leaves the tab and comes back three times. A list that grew on each opening would hold
    // thirty years by now.
    for (int i = 0; i < 3; ++i) {
        x->ShowButtonAction(0);
        x->ShowButtonAction(4);
    }
    ASSERT_EQ(r->DrYear->Options().size(), 10u);
    EXPECT_EQ(r->DrYear->Options().front().text, "2026");
    // Ten years counting the current one: 2026 down to 2017.
    EXPECT_EQ(r->DrYear->Options().back().text, "2017");
    EXPECT_EQ(r->StrDate, "28/02/2026");
    // At 9:00 on 1 March the screen opens on 28 February, so the day list must have February's 28
    // days, not March's 31. Dropdown values count from 0, so day 28 is value 27.
    EXPECT_EQ(r->DrDay->Options().size(), 28u);
    EXPECT_EQ(r->DrDay->Value(), 27);
    EXPECT_EQ(r->DrMonth->Options()[r->DrMonth->Value()].text, "2");
}

TEST_F(LotteryBoardsTest, MyBetsFilterAndShowAtMostFiftyRows) {
    json bets = json::array();
    // Areas go round in threes, 20 bets each, and every fourth bet wins, 15 in all. The two cycles
    // meet once in 12, so each area has 5 winners.
    for (int i = 0; i < 60; ++i) bets.push_back(Bet(i, 1 + i % 3, i % 4 == 0 ? 5000 : 0));
    Answer("GetBetOfAccount", bets);
    Open();
    x->ShowButtonAction(2);
    auto* h = History();
    ASSERT_TRUE(RunUntilReal([&] { return h->ListHistory.size() == 60; }));
    EXPECT_EQ(LotteryRowPool::CountShown(h->HistoryContentPools), 50u);
    // 55 for each row shown: 50 rows give 2750, not the 3300 that 60 bets would need.
    EXPECT_FLOAT_EQ(h->PanelContent->SizeDelta().y, 2750);
    h->ListHistory.resize(49);
    // Redraws from the list without a new request. With 49 bets the fiftieth pooled row must be
    // hidden again, and the height falls by one row to 2695.
    h->ShowHistory(h->ListHistory);
    EXPECT_EQ(LotteryRowPool::CountShown(h->HistoryContentPools), 49u);
    EXPECT_FLOAT_EQ(h->PanelContent->SizeDelta().y, 2695);
    h->ListHistory.resize(0);
    // Puts the sixty bets back through the JSON reader, since the filters below work on
    // ListHistory.
    for (int i = 0; i < 60; ++i) h->ListHistory.push_back(Platform::Json::Read<LotteryBetOfAccount>(bets[i].dump()).value());
    struct Case {
        int area, result;
        size_t rows;
    } cases[] = {{2, 0, 20}, {2, 1, 5}, {0, 1, 15}, {3, 1, 5}, {1, 1, 5}, {0, 0, 50}};
    for (const auto& c : cases) {
        h->DrArea->SetValue(c.area);
        h->DrResult->SetValue(c.result);
        EXPECT_EQ(LotteryRowPool::CountShown(h->HistoryContentPools), c.rows) << c.area << "/" << c.result;
    }
    h->ChangeArea(0);
    h->ChangeDrResult(0);
    auto* first = h->HistoryContentPools[0].Get();
    EXPECT_EQ(Text(first->TxtTime), "05/03/2026 15:05:09");
    EXPECT_EQ(Text(first->TxtSession), "#500");
    // The stake is 1000 and the prize 5000, so this text can only come from the prize.
    EXPECT_EQ(Text(first->TxtResult), "5.000");
}

TEST_F(LotteryBoardsTest, BetTypesAndPrizesNameTheirLines) {
    // Types 15 and 34 name no line and give an empty text. The others are compared to the last
    // space, which differs between 17 and 22.
    EXPECT_EQ(XoSoManager::ConvertBetType(15), "");
    EXPECT_EQ(XoSoManager::ConvertBetType(17), Phrase("xs35") + " : ");
    EXPECT_EQ(XoSoManager::ConvertBetType(22), Phrase("xs14") + ": ");
    EXPECT_EQ(XoSoManager::ConvertBetType(34), "");
    EXPECT_EQ(XoSoManager::ConvertPrizeType(0), " " + Phrase("xs46") + " ");
    EXPECT_EQ(XoSoManager::ConvertPrizeType(9), "");
    EXPECT_EQ(XoSoManager::MapNameByLocationId(7), "Khánh Hòa");
    EXPECT_EQ(XoSoManager::MapNameByLocationId(3), "");
    EXPECT_EQ(LotteryHistoryEntry::FormatTime(*DateTime::FromParts(2026, 3, 5, 15, 5, 0)), "05/03/2026 15:05:00");
}

TEST_F(LotteryBoardsTest, TheRankingTabAsksItsPeriodEveryTime) {
    Answer("GetTopProfit", json::array({{{"AccountID", 1}, {"Nickname", "<b>Lan</b>"}, {"Type", 1}, {"PrizeValue", 1500000}},
                                        {{"AccountID", 2}, {"Nickname", "Minh"}, {"Type", 1}, {"PrizeValue", 900000}}}));
    Open();
    // Reads the periods from the server's own log, in the order the requests arrived.
    auto types = [&] {
        std::vector<std::string> t;
        for (const auto& r : server.Requests())
            if (r.path == "/api/Lottery/GetTopProfit") t.push_back(r.QueryValue("type"));
        return t;
    };
    x->ShowButtonAction(3);
    x->ShowBxhButton(2);
    x->ShowButtonAction(3);
    ASSERT_TRUE(RunUntilReal([&] { return types().size() == 3; }));
    // The tab asks for period 1, button 2 for period 3 (its index plus one), and coming back to
    // the tab starts again at 1.
    EXPECT_EQ(types(), (std::vector<std::string>{"1", "3", "1"}));
    Settle(0.5);
    // Three answers came; the list shows one of them, never the rows of several.
    EXPECT_FALSE(Shown(x->Loading));
    EXPECT_EQ(LotteryRowPool::CountShown(x->ListRankContentPool), 2u);
    // Two rows of 45 each.
    EXPECT_FLOAT_EQ(x->PanelRankContent->SizeDelta().y, 90);
    EXPECT_EQ(Text(x->ListRankContentPool[1]->TxtSort), "2");
    EXPECT_EQ(Text(x->ListRankContentPool[1]->TxtPrize), "900.000");
    EXPECT_EQ(Text(x->ListRankContentPool[0]->TxtAccount), Utils::EscapeRichText("<b>Lan</b>"));  // as typed
    // The button of the period on show is disabled. Returning to the tab chose the first period
    // again, so button 2 can be pressed.
    EXPECT_FALSE(x->ListBxhButtons[0]->IsInteractable());
    EXPECT_TRUE(x->ListBxhButtons[2]->IsInteractable());
}

// The window's loading mark has the shared deadline: an answer that never comes (the ranking, the
// bet types, a bet) is told to the player and the mark goes; a bet's popup goes with it.
TEST_F(LotteryBoardsTest, ALoadingMarkWhoseAnswerNeverComesIsToldAndGoes) {
    Platform::Testing::ToldNotices notices;
    Open();
    struct Case {
        const char* op;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"GetTopProfit", [&] { x->ShowButtonAction(XoSoManager::RankingTab); }},
        {"GetBetTypes", [&] { bet->GetBetType(2); }},
        {"SetBet", [&] { bet->SetBet(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Silenced only now, after Open(), so the window's opening requests were still answered.
        NeverAnswer(c.op);
        // Opening may already have asked the same path, so the wait below looks for one request
        // more than before.
        const size_t before = Asked(c.op);
        notices.texts.clear();
        c.ask();
        ASSERT_TRUE(RunUntilReal([&] { return Asked(c.op) > before; }));
        // The mark must stand at 19 s and be gone at 20.5 s, so the deadline lies between the two.
        RunFor(19);
        EXPECT_TRUE(Shown(x->Loading));
        EXPECT_TRUE(notices.texts.empty());
        RunFor(1.5);
        EXPECT_FALSE(Shown(x->Loading));
        EXPECT_FALSE(Shown(bet->PopupResult));
        EXPECT_EQ(notices.texts.size(), 1u);
    }
}

TEST_F(LotteryBoardsTest, TheFirstControllerIsKept) {
    Open();
    // Held by a handle because the object is expected to be destroyed, and a handle then tests
    // false where a raw pointer would dangle.
    Platform::Handle<Platform::GameObject> second(LotteryWindow::Build(launcher->GetGameObject()));
    second->SetActive(true);
    Step();
    // Carries out the destruction queued during the step, without which the handle would still be
    // valid.
    engine.ProcessDestroys();
    EXPECT_FALSE(second);
    EXPECT_EQ(XoSoManager::Instance(), x);
    EXPECT_TRUE(window->ActiveSelf());
}

}  // namespace
}  // namespace LotteryTest
