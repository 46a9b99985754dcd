// The wheels' lists while they are awaited (the lucky wheel's history, the VIP wheel's history
// and ranking): the shared spinner shows until the answer of the latest ask, an earlier ask's
// answer is not drawn, a lost answer is told at the spinner's deadline, and a list closed while
// it waits awaits nothing. Manual clock, answers held by the scripted service.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "minigames/session/wheels/WheelsFixture.h"
#include "support/ToldNotices.h"

namespace WheelsTest {
namespace {

using Platform::Json::DateTime;

class WheelListWaitTest : public WheelsFixture {
protected:
    void SetUp() override {
        WheelsFixture::SetUp();
        UseSpinner();
    }
    bool Spinning() const { return loading->ActiveSelf(); }
};

// One list: its operation, its rows with a marker set as the server would answer, how the player
// asks it and closes it, and the marker its first row shows.
struct List {
    const char* name;
    const char* op;
    std::function<void(ScriptedWheels& s, int marker)> rows;
    std::function<void(VQMMHistoryManager* h, VipVqmmManager* v)> ask, close;
    std::function<std::string(VQMMHistoryManager* h, VipVqmmManager* v)> drawn;
};

LuckyWheelSpinModel LuckySpin(int marker) {
    LuckyWheelSpinModel m;
    m.SpinID = marker;
    return m;
}

void ShowHistory(VQMMHistoryManager* h, VipVqmmManager*) {
    h->GetGameObject()->SetActive(false);  // every showing asks
    h->GetGameObject()->SetActive(true);
}

const List kLists[] = {
    {"lucky wheel history", "LuckyWheelGetHistory", [](ScriptedWheels& s, int m) { s.luckyHistory = {LuckySpin(m)}; },
     ShowHistory, [](VQMMHistoryManager* h, VipVqmmManager*) { h->CloseHistory(); },
     [](VQMMHistoryManager* h, VipVqmmManager*) { return Text(h->TextPhienList[0]); }},
    {"VIP history", "VipVqmmGetHistory",
     [](ScriptedWheels& s, int m) { s.vipHistory = {{m, 1, 1, 100000, *DateTime::FromParts(2024, 3, 7, 9, 5, 33)}}; },
     [](VQMMHistoryManager*, VipVqmmManager* v) { v->FocusInfo(VipVqmmManager::ETypeInfo::History); },
     [](VQMMHistoryManager*, VipVqmmManager* v) { v->BtnCloseInfo->OnClick().Invoke(); },
     [](VQMMHistoryManager*, VipVqmmManager* v) { return Text(v->HistoryEntries[0]->TxtSessionId); }},
    {"VIP ranking", "VipVqmmGetRank",
     [](ScriptedWheels& s, int m) { s.vipRank = {{std::to_string(m), 100000, *DateTime::FromParts(2024, 3, 7, 9, 5)}}; },
     [](VQMMHistoryManager*, VipVqmmManager* v) { v->FocusInfo(VipVqmmManager::ETypeInfo::Rank); },
     [](VQMMHistoryManager*, VipVqmmManager* v) { v->FocusInfo(VipVqmmManager::ETypeInfo::Guide); },
     [](VQMMHistoryManager*, VipVqmmManager* v) { return Text(v->RankEntries[0]->TxtNickname); }},
};

TEST_F(WheelListWaitTest, OnlyTheLatestAsksAnswerIsDrawnAndItTakesTheSpinnerAway) {
    OpenLucky();
    OpenVip();
    for (const List& l : kLists) {
        SCOPED_TRACE(l.name);
        Platform::Testing::ToldNotices notices;
        service.held = {l.op};
        service.heldAnswers.clear();
        l.rows(service, 111);
        l.ask(history, vipWheel);
        EXPECT_TRUE(Spinning());
        l.rows(service, 222);
        l.ask(history, vipWheel);  // asked again before the first answer came
        ASSERT_EQ(service.heldAnswers.size(), 2u);
        service.Release(1);
        EXPECT_EQ(l.drawn(history, vipWheel), "222");
        EXPECT_FALSE(Spinning());
        service.Release(0);  // the first ask's answer, late
        EXPECT_EQ(l.drawn(history, vipWheel), "222");
        EXPECT_FALSE(Spinning());
        RunFor(25, 0.1);
        EXPECT_TRUE(notices.texts.empty());
    }
}

TEST_F(WheelListWaitTest, TheVipHistorysLateAnswerIsNotDrawnOverTheRanking) {
    OpenVip();
    service.held = {"VipVqmmGetHistory"};
    for (int i = 0; i < 20; ++i) service.vipHistory.push_back({100 + i, 1, 1, 100000, *DateTime::FromParts(2024, 3, 7, 9, 5)});
    for (int i = 0; i < 11; ++i) service.vipRank.push_back({"p" + std::to_string(i), 100000, *DateTime::FromParts(2024, 3, 7, 9, 5)});
    vipWheel->FocusInfo(VipVqmmManager::ETypeInfo::History);
    vipWheel->FocusInfo(VipVqmmManager::ETypeInfo::Rank);  // answered at once: 11 rows, 2 pages
    ASSERT_EQ(vipWheel->TotalPage(), 2);
    service.Release(0);  // 20 history rows would make 3 pages of the shared page state
    EXPECT_EQ(vipWheel->TotalPage(), 2);
    EXPECT_EQ(Text(vipWheel->HistoryEntries[0]->TxtSessionId), "");
    vipWheel->OnClickNextRank();
    EXPECT_EQ(Text(vipWheel->RankEntries[0]->TxtNickname), "p10");
}

TEST_F(WheelListWaitTest, ALostAnswerIsToldAtTheSpinnersDeadlineAndAClosedListAwaitsNothing) {
    OpenLucky();
    OpenVip();
    for (const List& l : kLists) {
        SCOPED_TRACE(l.name);
        Platform::Testing::ToldNotices notices;
        service.silent = {l.op};
        l.ask(history, vipWheel);
        EXPECT_TRUE(Spinning());
        RunFor(19.5, 0.1);
        EXPECT_TRUE(Spinning());
        EXPECT_TRUE(notices.texts.empty());
        RunFor(1.5, 0.1);  // the spinner's 20 s: the player is told, the window usable again
        EXPECT_FALSE(Spinning());
        ASSERT_EQ(notices.texts.size(), 1u);
        EXPECT_EQ(notices.texts[0], Phrase("me12"));

        l.ask(history, vipWheel);  // asked again, and closed before any answer
        EXPECT_TRUE(Spinning());
        l.close(history, vipWheel);
        EXPECT_FALSE(Spinning());
        RunFor(25, 0.1);
        EXPECT_EQ(notices.texts.size(), 1u);
        service.silent.clear();
    }
}

}  // namespace
}  // namespace WheelsTest
