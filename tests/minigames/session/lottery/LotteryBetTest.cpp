// The lottery window's draw clock and its betting panel: the clock conversion and the countdown on
// GUI events (several a frame, the wrap at zero), the status of the current draw, the bet
// confirmation's checks and sums, the bet-type names, the area of a location, the groups' rows,
// and the bet sent with its accepted lines or its refusal.

#include <gtest/gtest.h>

#include "minigames/session/lottery/LotteryBetOptionEntry.h"
#include "minigames/session/lottery/LotteryRowPool.h"
#include "minigames/session/lottery/LotteryFixture.h"

namespace LotteryTest {
namespace {

// Tests the draw clock and the betting panel in two ways. Some tests open the window, put values
// straight into the panel `bet` or the window object `x`, call one method and read the labels.
// Others register server answers first and then wait with RunUntilReal, because the answers arrive
// some time after the request. Rows for bet types and results come from pools whose rows are
// hidden and reused, so the tests count shown rows and not the size of a pool.
class LotteryBetTest : public LotteryFixture {
protected:
    struct Clock {
        std::string day, hour, min, sec;
    };
    Clock ClockShown() const { return {Text(bet->TxtDay), Text(bet->TxtHour), Text(bet->TxtMin), Text(bet->TxtSec)}; }
    // One frame (with its own two GUI events) and `extra` GUI events more.
    void Frame(int extra, double dt = 1.0 / 60) {
        Step(dt);
        // The extra events come after the step, within the same frame, so a countdown that took
        // time off per event would run ahead here.
        for (int i = 0; i < extra; ++i) bet->OnGUI();
    }
    // The limits of 1.000 and 1.000.000 are fixed here and the stakes in the confirmation test are
    // chosen around them. `multiple` is JSON text, so it must parse as a number.
    static json Type(int id, int length, int elements, const std::string& multiple, const std::string& name = "front") {
        return {{"BetType", id}, {"BetName", name}, {"AreaID", 1}, {"MinBetValue", 1000}, {"MaxBetValue", 1000000},
                {"Multiple", json::parse(multiple)}, {"Elements", elements}, {"Length", length}, {"Description", ""}};
    }
    // Reads the record with the program's own JSON reader, so it is filled as a server answer
    // would be. The id is always 9, which the confirmation test expects back.
    static LotteryBetType TypeRecord(int length, int elements, const std::string& multiple) {
        return Platform::Json::Read<LotteryBetType>(Type(9, length, elements, multiple).dump()).value();
    }
};

// A macro, so that a failure is reported at the line of the test that used it. The clock is read
// once, into `got`, and the four parts are compared from that one reading.
#define EXPECT_CLOCK(c, d, h, m, s) \
    do {                            \
        const auto got = (c);       \
        EXPECT_EQ(got.day, d);      \
        EXPECT_EQ(got.hour, h);     \
        EXPECT_EQ(got.min, m);      \
        EXPECT_EQ(got.sec, s);      \
    } while (0)

// 90061 is 86400 + 3600 + 60 + 1, so one of each unit. The conversion writes the colons into the
// hour and minute labels, while the countdown writes the same numbers without them, which shows
// which of the two wrote last.
TEST_F(LotteryBetTest, TheClockConvertsSecondsAndTheCountdownTakesOverOnTheNextEvent) {
    Open();
    x->ConvertSecToDateTime(90061);
    EXPECT_CLOCK(ClockShown(), "1d ", "01:", "01:", "01");
    bet->OnGUI();
    EXPECT_CLOCK(ClockShown(), "1d ", "01", "01", "01");
    // One second short of an hour: 59 x 60 + 59. Units above the largest one in use are left
    // blank, not shown as zero.
    x->ConvertSecToDateTime(3599);
    EXPECT_CLOCK(ClockShown(), "", "", "59:", "59");
}

// Runs once with no extra events and once with three, and expects the same times from both.
TEST_F(LotteryBetTest, AtZeroTheClockWrapsTo24HoursWhateverTheEventsPerFrame) {
    Open();
    for (int events : {0, 3}) {
        x->ConvertSecToDateTime(0);
        // An event at exactly zero still shows 00; the wrap needs the time to fall below zero,
        // which takes the next frame.
        bet->OnGUI();
        EXPECT_CLOCK(ClockShown(), "", "00", "00", "00");
        Frame(events);  // below zero: the wrap
        SCOPED_TRACE(events);
        EXPECT_CLOCK(ClockShown(), "", "24", "00", "00");
        EXPECT_FLOAT_EQ(bet->Hour, 24);
        // It counts on from 24:00:00; several events a frame never count twice.
        for (int i = 0; i < 3; ++i) Frame(events, 1.0);
        // Three frames of one second must land on the same time in both runs; with time taken off
        // per event, the run with extra events would show an earlier one.
        EXPECT_EQ(Text(bet->TxtHour), "23") << events;
        EXPECT_EQ(Text(bet->TxtMin), "59") << events;
        EXPECT_EQ(Text(bet->TxtSec), "58") << events;
    }
}

// Status 1 shows RemainBetting, 7200 seconds or two hours. Statuses 2 and 0 both show
// RemainWaiting, 300 seconds or five minutes. The session and date labels don't depend on the
// status.
TEST_F(LotteryBetTest, OnlyBettingOpenCountsTheBettingTime) {
    Open();
    struct Case {
        int status;
        std::string hour, min;
    } cases[] = {{1, "02:", "00:"}, {2, "", "05:"}, {0, "", "05:"}};
    for (const auto& c : cases) {
        LotteryCurrentData data;
        data.Status = c.status;
        data.RemainBetting = 7200;
        data.RemainWaiting = 300;
        data.GameSessionID = 77;
        // Day and month are both below 13 and differ, so swapping them would show; the result also
        // needs its leading zeros.
        data.DateAward = *Platform::Json::DateTime::FromParts(2026, 3, 5);
        x->ShowCurrentData(data);
        EXPECT_EQ(Text(bet->TxtHour), c.hour) << c.status;
        EXPECT_EQ(Text(bet->TxtMin), c.min) << c.status;
        EXPECT_EQ(x->Status, c.status);
        EXPECT_EQ(Text(bet->TxtSession), "#77");
        EXPECT_EQ(bet->strDate, "05-03-2026");
        EXPECT_EQ(Text(bet->TxtDayPrize), Phrase("xs2") + " 05-03-2026");
    }
}

// A refused row gives a toast or, when the stake is no number or is too large to read (99999999999
// exceeds 32 bits), nothing at all. In the Lo row the empty piece between the commas isn't
// counted: three numbers make 10.000 x 3 / 2 = 15.000, and times 0.29 that is 4.350. In the De row
// two numbers cost 20.000, but the win is reckoned from a single stake: 10.000 x 0.29 = 2.900.
TEST_F(LotteryBetTest, TheConfirmationChecksInOrderAndSumsExactly) {
    Open();
    struct Case {
        const char* numbers;
        const char* stake;
        int status;
        bool special;
        int elements;
        const char* multiple;
        std::string toast;
        bool popup;
        std::string total, win;
    } cases[] = {
        {"", "10.000", 1, false, 1, "1", Phrase("xs28"), false, "", ""},
        {"12", "", 1, false, 1, "1", Phrase("xs28"), false, "", ""},
        {"12,34", "10.000", 0, false, 1, "1", Phrase("me-207"), false, "", ""},
        {"12,34", "10.000", 2, false, 1, "1", Phrase("me-207"), false, "", ""},
        {"12,34", "999", 1, false, 1, "1", Phrase("me-60212"), false, "", ""},
        {"12,34", "1.000.001", 1, false, 1, "1", Phrase("me-60212"), false, "", ""},
        {"12,34", "ten", 1, false, 1, "1", "", false, "", ""},
        {"12,34", "99999999999", 1, false, 1, "1", "", false, "", ""},
        {"12,345", "10.000", 1, false, 1, "1", Phrase("xs44") + " 2 " + Phrase("xs43"), false, "", ""},
        {"1a,34", "10.000", 1, false, 1, "1", Phrase("xs29"), false, "", ""},
        // Lo: the total (10.000 x 3 / 2) times the multiplier; 0.29 is not exact in binary.
        {"12,34,,56", "10.000", 1, false, 2, "0.29", "", true, "15.000", "4.350"},
        // De: the stake times the multiplier.
        {"12,34", "10.000", 1, true, 1, "0.29", "", true, "20.000", "2.900"},
        {"07", "1.000", 1, true, 1, "70.99", "", true, "1.000", "70.990"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.numbers) + " / " + c.stake);
        ClearToast();
        if (auto* p = bet->PopupConfirm.Get()) p->SetActive(false);
        // With all rows hidden the pool can hand out its first row again, which is the one taken
        // from the front below.
        LotteryRowPool::HideAll(bet->BetOptionPool);
        bet->BetTypes.clear();
        bet->InitBetOption(TypeRecord(2, c.elements, c.multiple));
        auto* row = bet->BetOptionPool.front().Get();
        x->Status = c.status;
        bet->IsSpecial = c.special;
        row->IpNumber->SetText(c.numbers);
        row->IpBetValue->SetText(c.stake);
        // Emptied so that a match further down can't come from the previous case.
        bet->BetData.clear();
        row->ConfirmBet();
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Shown(bet->PopupConfirm), c.popup);
        // Refused cases end here; their total and win columns are empty and never compared.
        if (!c.popup) continue;
        EXPECT_EQ(Text(bet->TxtTotalBet), "<color=#FF008EFF>" + c.total + "</color>");
        EXPECT_EQ(Text(bet->TxtWin), "<color=#FF008EFF>" + c.win + "</color>");
        EXPECT_EQ(Text(bet->TxtBetNum), std::string("<color=#E6FF00FF>") + c.numbers + "</color>");
        // Kept as typed, empty pieces included, so what is sent is the text and not the counted
        // list.
        EXPECT_EQ(bet->BetData, c.numbers);
        EXPECT_EQ(bet->BetType, 9);
        EXPECT_EQ(row->IpNumber->GetText(), "");
        EXPECT_EQ(row->IpBetValue->GetText(), "");
    }
}

// The name is lower-cased only when it ends in a line break, and only then looked up. So "Front"
// with a break finds its phrase, "Front" without one is shown unchanged, and "Unknown" with one
// comes back as "unknown". A null name stays null.
TEST_F(LotteryBetTest, TypeNamesAreLowerCasedOnlyWithTheirLineBreak) {
    struct Case {
        std::optional<std::string> name, shown;
    } cases[] = {
        {"Front\r\n", Phrase("xs22")},
        {"Front", "Front"},
        {"front", Phrase("xs22")},
        {"Back Of Jackpot\r\n", Phrase("xs38")},
        {"Any 2 Pairs\r\n\r\n", Phrase("xs14")},
        {"Unknown\r\n", "unknown"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LotteryBetOptionEntry::ConvertTypeName(c.name), c.shown) << c.name.value_or("null");
}

// Position 0 is area 1. Area 2 reaches position 3 in a list of seven but only position 2 in a list
// of six, so position 3 changes area with the length of the list.
TEST_F(LotteryBetTest, TheAreaFollowsTheLocationsPosition) {
    struct Case {
        int index;
        size_t count;
        int area;
    } cases[] = {{0, 7, 1}, {1, 7, 2}, {3, 7, 2}, {4, 7, 3}, {6, 7, 3}, {2, 6, 2}, {3, 6, 3}, {0, 6, 1}, {1, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(LotteryBetManager::AreaOfIndex(c.index, c.count), c.area) << c.index << " of " << c.count;
}

// Covers an empty list, the index just past the end (2 of two entries) and a negative one. None
// may send a request or change the location.
TEST_F(LotteryBetTest, APickOutsideTheLocationListDoesNothing) {
    Open();
    bet->ListLocationId.clear();
    const size_t before = server.RequestCount();
    bet->ChangeArea(0);
    bet->ListLocationId = {1, 2};
    bet->ChangeArea(2);
    bet->ChangeArea(-1);
    // Gives a stray request time to reach the server before the count is compared.
    Settle(0.2);
    EXPECT_EQ(server.RequestCount(), before);
    EXPECT_EQ(bet->LocationId, 1);
}

// Every location is sent with AreaID 1, yet position 4 ends up in area 3: the area is taken from
// the position, not from that field.
TEST_F(LotteryBetTest, SevenLocationsLoadTheirAreasTypesAndGroupRows) {
    json locations = json::array();
    for (int i = 0; i < 7; ++i)
        locations.push_back({{"LocationID", i + 1}, {"LocationName", "Place " + std::to_string(i)}, {"AreaID", 1}});
    Answer("GetLocationByDate", locations);
    json types = json::array();
    // The id is 100 plus the position, so the ids of the rows shown tell which positions were
    // picked.
    for (int i = 0; i < 12; ++i) types.push_back(Type(100 + i, 2, 1, "2"));
    Answer("GetBetTypes", types);
    Open();
    ASSERT_TRUE(RunUntilReal([&] { return bet->DrArea->Options().size() == 7 && bet->BetTypes.size() == 12; }));
    EXPECT_EQ(bet->DrArea->Options()[2].text, "PLACE 2");
    // Area 1: Lo shows positions 0-1, DauDuoi 7 to the end.
    EXPECT_EQ(LotteryRowPool::CountShown(bet->BetOptionPool), 2u);
    // Twelve types from position 7 to the end, 7 to 11, make five rows.
    bet->InitBetOptions(4);
    EXPECT_EQ(LotteryRowPool::CountShown(bet->BetOptionPool), 5u);
    EXPECT_TRUE(bet->IsSpecial);
    // Position 4 of seven: area 3, and its De shows positions 5-9 in 575 units.
    bet->DrArea->SetValue(4);
    // Waits for the area to change, since its bet types have to be fetched from the server first.
    ASSERT_TRUE(RunUntilReal([&] { return bet->CurArea() == 3; }));
    EXPECT_EQ(bet->LocationId, 5);
    EXPECT_EQ(server.Requests().back().target.find("GetBetTypes?AreaID=3") != std::string::npos ||
                  Asked("GetBetTypes") >= 2,
              true);
    bet->InitBetOptions(3);
    EXPECT_EQ(LotteryRowPool::CountShown(bet->BetOptionPool), 5u);
    // Five rows of 115 units each.
    EXPECT_FLOAT_EQ(bet->PanelBetContent->SizeDelta().y, 575);
    std::vector<int> shownTypes;
    // Hidden rows stay in the pool with their old types, so only active ones are collected.
    for (auto& r : bet->BetOptionPool)
        if (r->GetGameObject()->ActiveSelf()) shownTypes.push_back(r->BetType);
    EXPECT_EQ(shownTypes, (std::vector<int>{105, 106, 107, 108, 109}));
    // A short list shows what it has.
    bet->BetTypes.resize(6);
    // Positions 0 to 5 are left, so the group that starts at 5 finds one row and the one that
    // starts at 7 finds none.
    bet->InitBetOptions(3);
    EXPECT_EQ(LotteryRowPool::CountShown(bet->BetOptionPool), 1u);
    bet->InitBetOptions(4);
    EXPECT_EQ(LotteryRowPool::CountShown(bet->BetOptionPool), 0u);
}

// The bet is written straight into the panel, without the form and its confirmation. One request
// carries both numbers as typed, and the answer lists them as separate lines.
TEST_F(LotteryBetTest, ABetIsSentAndItsAcceptedLinesShown) {
    Answer("GetCurrentData", {{"LocationID", 1}, {"GameSessionID", 9}, {"Status", 1}, {"RemainBetting", 3600},
                              {"RemainWaiting", 0}, {"DateAward", "2026-03-05T00:00:00"}});
    Open();
    ASSERT_TRUE(RunUntilReal([&] { return x->Status == 1; }));
    bet->BetData = "12,34";
    bet->BetValue = 10000;
    bet->BetType = 8;
    bet->LocationId = 7;
    Answer("SetBet", {{"Balance", 0},
                      {"Data", json::array({{{"CurrencyID", 1}, {"LocationID", 7}, {"BetType", 8}, {"BetData", "12"}, {"BetValue", 10000}},
                                            {{"CurrencyID", 1}, {"LocationID", 7}, {"BetType", 8}, {"BetData", "34"}, {"BetValue", 10000}}})}});
    bet->SetBet();
    // The popup and the loading mark appear as soon as the bet is sent, before any answer.
    EXPECT_TRUE(Shown(bet->PopupResult));
    EXPECT_TRUE(Shown(x->Loading));
    ASSERT_TRUE(RunUntilReal([&] { return LotteryRowPool::CountShown(bet->ResultContentPool) == 2; }));
    EXPECT_FALSE(Shown(x->Loading));
    // Two lines of 40 units each.
    EXPECT_FLOAT_EQ(bet->PanelResultContent->SizeDelta().y, 80);
    auto* second = bet->ResultContentPool[1].Get();
    EXPECT_EQ(Text(second->TxtSort), "2");
    EXPECT_EQ(Text(second->TxtNum), Phrase("xs1") + ": <color=yellow>34</color>");
    EXPECT_EQ(Text(second->TxtBetValue), "(" + Phrase("sl4") + ": <color=yellow>10.000Zul</color>)");
    // Finds the first bet request and parses its body; without one it returns a null value, so the
    // comparison fails.
    const auto posts = [&] {
        for (const auto& r : server.Requests())
            if (r.path == "/api/Lottery/SetBet") return json::parse(r.body);
        return json();
    }();
    EXPECT_EQ(posts, json::parse(R"({"CurrencyID":1,"BetType":8,"BetData":"12,34","BetValue":10000,"LocationID":7})"));
    // A refusal closes the popup and the loading mark with the server's message.
    Answer("SetBet", nullptr, -60212);
    // Sends the same bet again, so the two lines shown for the first must also be gone after the
    // refusal.
    bet->SetBet();
    ASSERT_TRUE(RunUntilReal([&] { return !Shown(bet->PopupResult); }));
    EXPECT_FALSE(Shown(x->Loading));
    EXPECT_EQ(LotteryRowPool::CountShown(bet->ResultContentPool), 0u);
    EXPECT_NE(Toast(), "");
}

// A body that can't be parsed must leave the status at 0, the window open and its tabs working.
TEST_F(LotteryBetTest, AnUnreadableAnswerToastsAndKeepsTheWindowUsable) {
    {
        // The table of answers is shared with the server, so it is changed under the lock.
        std::lock_guard lock(mutex);
        answers["/api/Lottery/GetCurrentData"] = "not json";
    }
    Open();
    // Nothing on the window is expected to change, so there is no condition to wait for and a
    // fixed time is run.
    Settle(0.3);
    EXPECT_EQ(x->Status, 0);
    EXPECT_TRUE(window->ActiveSelf());
    x->ShowButtonAction(3);
    EXPECT_TRUE(Shown(x->ListPanelTabs[3]));
}

}  // namespace
}  // namespace LotteryTest
