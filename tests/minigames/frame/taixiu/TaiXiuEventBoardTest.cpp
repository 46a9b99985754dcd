// The Tai Xiu event board: the ranking kind and query date of its switches and date picker on a
// fixed device clock, the two requests of the first showing (a late empty-date answer is dropped),
// the pooled rows and their texts, against a real HTTP server.

#include <gtest/gtest.h>

#include <ctime>

#include "TaiXiuRestFixture.h"
#include "minigames/frame/taixiu/TaixiuBXHEvent.h"
#include "minigames/frame/taixiu/TopEventTaiXiuLine.h"

namespace {

using namespace MiniGameTest;

json Rows(int n, int64_t firstSession = 1234567) {
    json d = json::array();
    for (int i = 0; i < n; ++i)
        d.push_back({{"Nickname", "P" + std::to_string(i + 1)}, {"TotalBet", i == 0 ? 9999 : 10000 * (i + 1)}, {"ContinuousCount", 12 - i},
                     {"Rank", i + 1}, {"GameSessionID", firstSession + i}, {"Reward", ""}});
    return d;
}

// Noon of a local date.
std::chrono::system_clock::time_point LocalNoon(int day, int month, int year) {
    std::tm t{};
    t.tm_mday = day, t.tm_mon = month - 1, t.tm_year = year - 1900, t.tm_hour = 12, t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class TaiXiuEventBoardTest : public TaiXiuRestFixture {
protected:
    void SetUp() override {
        TaiXiuRestFixture::SetUp();
        board = table->eventTop->GetComponent<TaixiuBXHEvent>();
        board->Now = [] { return LocalNoon(5, 1, 2025); };
    }
    // Answers by date: the empty date slowly with `nodate` rows, any other at once with `dated`.
    void Answer(int nodate, int dated, double nodateDelay = 0) {
        server.AddRoute("GET", "/api/LuckyDice/GetTopEvent", [=](const Sandbox::SandboxRequest& r) {
            return r.QueryValue("eventDate").empty() ? Envelope(Rows(nodate, 900), nodateDelay) : Envelope(Rows(dated));
        });
    }
    void Open() {
        board->GetGameObject()->SetActive(true);
        Step();
    }
    std::vector<std::string> Query(size_t i) const {
        const auto r = Asked("GetTopEvent").at(i);
        return {r.QueryValue("eventType"), r.QueryValue("eventDate"), r.QueryValue("topCount"), r.QueryValue("currencyId")};
    }
    bool Settled(size_t requests) {
        return RunUntilReal([&] { return Asked("GetTopEvent").size() >= requests; }) &&
               (SettleReal(0.3), true);
    }
    TopEventTaiXiuLine* Row(size_t i) const { return board->_lsLineBXHDay.items.at(i)->GetComponent<TopEventTaiXiuLine>(); }
    std::vector<bool> Rewards() const {
        return {board->eventType1->ActiveSelf(), board->eventType2->ActiveSelf(), board->eventType3->ActiveSelf(), board->eventType4->ActiveSelf()};
    }

    TaixiuBXHEvent* board = nullptr;
};

TEST(TaiXiuEventBoardKinds, TheSwitchesGiveTheKindAndDatesReadMonthFirst) {
    EXPECT_EQ(TaixiuBXHEvent::EventType(true, true), "1");
    EXPECT_EQ(TaixiuBXHEvent::EventType(true, false), "2");
    EXPECT_EQ(TaixiuBXHEvent::EventType(false, true), "3");
    EXPECT_EQ(TaixiuBXHEvent::EventType(false, false), "4");
    EXPECT_EQ(TaixiuBXHEvent::QueryDate(5, 1, 2025), "01/05/2025");
    EXPECT_EQ(TaixiuBXHEvent::QueryDate(7, 3, 2024), "03/07/2024");
    EXPECT_EQ(TaixiuBXHEvent::QueryDate(31, 12, 999), "12/31/999");
}

TEST_F(TaiXiuEventBoardTest, TheFirstShowingAsksWithNoDateThenTodayAndTheSwitchesAskTheirKind) {
    Answer(3, 5);
    Open();
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(Query(0), (std::vector<std::string>{"1", "", "10", "1"}));
    EXPECT_EQ(Query(1), (std::vector<std::string>{"1", "01/05/2025", "10", "1"}));
    EXPECT_NE(Asked("GetTopEvent")[0].target.find("&eventDate=&topCount=10"), std::string::npos);
    EXPECT_EQ(board->_lsLineBXHDay.Shown(), 5u);
    EXPECT_EQ(Rewards(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(board->calendar->currentDay, 5);

    // Whole event, then top losses: kind "4" for the chosen date, with its reward panel.
    board->btntotal->Press();
    EXPECT_FALSE(board->btntotal->IsInteractable());
    EXPECT_TRUE(board->btnDay->IsInteractable());
    board->btnTopLose->Press();
    EXPECT_EQ(board->txtKindEvent->GetText(), "Total Lose");
    EXPECT_FALSE(board->btnTopLose->IsInteractable());
    ASSERT_TRUE(Settled(4));
    EXPECT_EQ(Query(2)[0], "3");
    EXPECT_EQ(Query(3), (std::vector<std::string>{"4", "01/05/2025", "10", "1"}));
    EXPECT_EQ(Rewards(), (std::vector<bool>{false, false, false, true}));

    // The guide asks nothing; the date picker asks for its day with the kind kept.
    board->btnGuide->Press();
    EXPECT_TRUE(board->panelGuide->ActiveSelf());
    EXPECT_FALSE(board->panelContend->ActiveSelf());
    board->calendar->CallWhenChooseDay(7, 3, 2024);
    ASSERT_TRUE(Settled(5));
    EXPECT_EQ(Query(4), (std::vector<std::string>{"4", "03/07/2024", "10", "1"}));
    EXPECT_EQ(Asked("GetTopEvent").size(), 5u);

    // Hidden, the board closes its date picker; shown again it asks once more.
    board->calendar->ShowChooseDate();
    board->GetGameObject()->SetActive(false);
    EXPECT_FALSE(board->calendar->isShow);
    Open();
    ASSERT_TRUE(Settled(6));
    EXPECT_EQ(Query(5)[1], "03/07/2024");
}

TEST_F(TaiXiuEventBoardTest, ALateEmptyDateAnswerDoesNotReplaceTodays) {
    Answer(3, 5, 0.4);
    Open();
    ASSERT_TRUE(Settled(2));
    SettleReal(0.6);
    EXPECT_EQ(board->_lsLineBXHDay.Shown(), 5u);
    EXPECT_EQ(Row(0)->txtSessionID->GetText(), "#1.234.567");
}

// Ten rows of seventy do not fit the board: its list clips them and scrolls, and each new list
// shows from its first row, wherever the last one was scrolled to.
TEST_F(TaiXiuEventBoardTest, ALongListIsClippedScrollsAndANewOneShowsFromItsFirstRow) {
    Open();
    std::vector<TopEventTaiXiuModel> ten(10);
    for (size_t i = 0; i < 10; ++i) ten[i] = {"P" + std::to_string(i), 10000, 3, int32_t(i + 1), 1234567, ""};
    Platform::ScrollRect* scroll = ClippingScrollOf(board->contentDay.Get(), 350);  // five rows
    ASSERT_NE(scroll, nullptr);
    board->MappingDS(ten);
    scroll->SetVerticalNormalizedPosition(0);  // scrolled to the last row
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.01f);
    board->MappingDS(ten);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.99f);
}

TEST_F(TaiXiuEventBoardTest, RowsArePooledSeventyHighAndShowTheServersOrder) {
    Open();
    std::vector<TopEventTaiXiuModel> three(3), ten(10), none;
    for (size_t i = 0; i < 10; ++i) {
        TopEventTaiXiuModel r{"P" + std::to_string(i), i == 0 ? 9999 : 10000 + int64_t(i), int32_t(8 - i), int32_t(10 - i), 1234567, ""};
        ten[i] = r;
        if (i < 3) three[i] = r;
    }
    board->MappingDS(three);
    EXPECT_EQ(board->_lsLineBXHDay.items.size(), 3u);
    EXPECT_FLOAT_EQ(board->contentDay->SizeDelta().y, 210);
    EXPECT_EQ(Row(0)->txtSTT->GetText(), "10");  // the server's places, not renumbered
    EXPECT_EQ(Row(0)->txtWinValue->GetText(), "9.999");
    EXPECT_EQ(Row(1)->txtWinValue->GetText(), "10K");
    EXPECT_EQ(Row(0)->txtWinCount->GetText(), "8");
    EXPECT_EQ(Row(0)->txtSessionID->GetText(), "#1.234.567");
    EXPECT_TRUE(board->eventType1->ActiveSelf());
    board->MappingDS(ten);
    EXPECT_EQ(board->_lsLineBXHDay.items.size(), 10u);
    EXPECT_EQ(board->_lsLineBXHDay.Shown(), 10u);
    EXPECT_FLOAT_EQ(board->contentDay->SizeDelta().y, 700);
    board->MappingDS(none);
    EXPECT_EQ(board->_lsLineBXHDay.Shown(), 0u);
    EXPECT_EQ(Rewards(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(TaiXiuEventBoardTest, AnAnswerWithoutDataOrUnreadableLeavesTheBoardCleared) {
    for (const char* body : {R"({"c": -5})", "<html>busy</html>"}) {
        SCOPED_TRACE(body);
        server.ClearHandlers();
        server.AddRoute("GET", "/api/LuckyDice/GetTopEvent", [](const Sandbox::SandboxRequest&) { return Envelope(Rows(4)); });
        board->GetGameObject()->SetActive(false);
        Open();
        ASSERT_TRUE(RunUntilReal([&] { return board->_lsLineBXHDay.Shown() == 4; }));
        server.ClearHandlers();
        server.AddRoute("GET", "/api/LuckyDice/GetTopEvent",
                        [body](const Sandbox::SandboxRequest&) { return Sandbox::SandboxAnswer::Text(200, body, "application/json"); });
        const size_t before = Asked("GetTopEvent").size();
        board->btnTopLose->Press();
        ASSERT_TRUE(Settled(before + 1));
        EXPECT_EQ(board->_lsLineBXHDay.Shown(), 0u);
        EXPECT_EQ(Rewards(), (std::vector<bool>{false, false, false, false}));
        board->btnTopWin->Press();
    }
}

}  // namespace
