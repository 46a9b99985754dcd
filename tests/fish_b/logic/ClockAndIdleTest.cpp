// Wire texts under a "," locale, the server clock estimate and the in-game idle counter, on the
// engine's manual clock.
#include <gtest/gtest.h>

#include <locale>

#include "FakeNetwork.h"
#include "FakeViews.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

// Only the decimal point differs from the standard facet, so 0.4 printed through this locale would
// read 0,4.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(WireText, DatesAndNumbersKeepTheirFormUnderACommaLocale) {
    // The locale owns the new facet and frees it, so nothing here deletes it. The previous global
    // locale is kept because the setting is process-wide and has to be put back at the end.
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(WireText::FormatFloat(0.4), "0.4");
    EXPECT_EQ(WireText::ParseFloat("12.25"), 12.25);
    for (const char* bad : {"", "1,5", "1.5x", "nan", " 1"}) EXPECT_FALSE(WireText::ParseFloat(bad)) << bad;
    const char* text = "27/12/2026 14:05:09.1234";
    auto ms = WireText::ParseDate(text);
    ASSERT_TRUE(ms);
    EXPECT_EQ(WireText::FormatDate(*ms), text);
    // 0.05 ms is half of the last printed digit, a tenth of a millisecond: 9123.4 ms becomes
    // 10123.45 ms, and the text still ends in 1234.
    EXPECT_EQ(WireText::FormatDate(*ms + 1000.05), "27/12/2026 14:05:10.1234");
    // In turn: April has 30 days, 2025 is no leap year, hour 24, a comma before the fraction,
    // dashes, a one-digit day.
    for (const char* bad : {"31/04/2026 00:00:00.0000", "29/02/2025 00:00:00.0000", "27/12/2026 24:00:00.0000",
                            "27/12/2026 14:05:09,1234", "27-12-2026 14:05:09.1234", "7/12/2026 14:05:09.1234"})
        EXPECT_FALSE(WireText::ParseDate(bad)) << bad;
    EXPECT_TRUE(WireText::ParseDate("29/02/2024 23:59:59.9999"));
    std::locale::global(old);
}

class ClockTest : public Platform::Testing::EngineTest {
protected:
    // Both components share one game object, and one frame has passed before a test body starts.
    ClockTest() {
        auto* go = Platform::GameObject::Create("Clock");
        clock = go->AddComponent<SyncTimeControl>();
        idle = go->AddComponent<VantoraCountTimeInGame>();
        Step();
    }
    SyncTimeControl* clock;
    VantoraCountTimeInGame* idle;
};

TEST_F(ClockTest, EstimateIsServerTimePlusHalfTheRoundTripAndRunsOnTheEngineClock) {
    EXPECT_EQ(clock->Describe(), "server clock not set");
    const double before = clock->GetCurrentTimeServer();
    RunFor(1);
    EXPECT_NEAR(clock->GetCurrentTimeServer() - before, 1, 1e-6);  // the client's clock alone
    // Both times travel as wire text, 0.4 s apart. Half of that, 0.2 s, is added to the server's
    // time, and 3 s later the estimate is 3.2 s past it.
    const std::string sent = WireText::FormatFloat(clock->ClientSeconds());
    RunFor(0.4);
    const std::string arrival = WireText::FormatFloat(clock->ClientSeconds());
    ASSERT_TRUE(clock->SetReceivePingTime(sent, arrival, "01/01/2024 00:00:00.0000"));
    // ParseDate gives milliseconds, the clock works in seconds.
    const double server = *WireText::ParseDate("01/01/2024 00:00:00.0000") / 1000;
    EXPECT_NEAR(clock->GetCurrentTimeServer(), server + 0.2, 1e-3);
    RunFor(3);
    EXPECT_NEAR(clock->GetCurrentTimeServer(), server + 3.2, 1e-3);
    EXPECT_EQ(clock->Describe(), "server clock 01/01/2024 00:00:03.2000");
    // A text that does not parse, be it a client time or the date, must leave the earlier estimate
    // in force.
    EXPECT_FALSE(clock->SetReceivePingTime("1,5", arrival, "01/01/2024 00:00:00.0000"));
    EXPECT_FALSE(clock->SetReceivePingTime(sent, arrival, "2024-01-01"));
    EXPECT_NEAR(clock->GetCurrentTimeServer(), server + 3.2, 1e-3);  // unchanged
}

struct Viewer : IVurevGameLogic {
    bool viewer = false;
    bool IsViewer() const override { return viewer; }
    void HandleEndTurnTargetClient() override {}
};

TEST_F(ClockTest, IdleQuestionAfter120SecondsOnlyOnTheGameScreen) {
    Testing::FakeViews views;
    Viewer room;
    idle->Setup(&room);
    views.screen = SCREEN_CODE::LOBBY;
    idle->OnAction();
    RunFor(200);
    // 200 s is well past the limit, so an exact zero shows that no lobby time is counted at all.
    EXPECT_EQ(idle->time, 0);  // the lobby holds the count still
    views.screen = SCREEN_CODE::INGAME;
    // Not connected at 120 s: no question, the count starts again.
    RunFor(121);
    EXPECT_TRUE(views.countDowns.empty());
    EXPECT_TRUE(idle->isCountTime);
    // 120 of the 121 s use up the first count, which leaves about 1 s on the new one.
    EXPECT_LT(idle->time, 2);
    // A viewer is never asked, and the count stops.
    room.viewer = true;
    idle->OnAction();
    RunFor(121);
    EXPECT_TRUE(views.countDowns.empty());
    EXPECT_FALSE(idle->isCountTime);
}

TEST_F(ClockTest, ConnectedTheQuestionComesAt120SecondsAndAnySendRestartsTheCount) {
    Testing::FakeViews views;
    Testing::FakeNetwork network;
    network.connected = true;
    views.screen = SCREEN_CODE::INGAME;
    // This test never calls Setup, so the counter has to work without a room logic.
    idle->OnAction();
    RunFor(119);
    Platform::Realtime::ParameterTable shot{{1, std::string("s")}};
    // The shot is sent at 119 s. Without a restart the question would come 1 s later; with it, the
    // next 119 s pass quietly and the question comes 120.1 s after the shot.
    SendRequest::MST_Client_Shot(shot);  // shooting keeps the player present
    RunFor(119);
    EXPECT_TRUE(views.countDowns.empty());
    RunFor(1.1);
    ASSERT_EQ(views.countDowns, (std::vector<std::string>{"VTR_ONLINE_CONFIRM"}));
    // The count stands still while the question waits for its answer.
    EXPECT_FALSE(idle->isCountTime);
    // OK restarts the count; the next question's cancel (or its 10 s) leaves the room.
    views.countOk();
    EXPECT_TRUE(idle->isCountTime);
    RunFor(120.1);
    ASSERT_EQ(views.countDowns.size(), 2u);
    // Drops the shot recorded earlier, so that the one request left is the cancel's own.
    network.sent.clear();
    views.countCancel();
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].code, REQUEST_CODE::MST_CLIENT_LEAVE_ROOM);
    EXPECT_TRUE(network.sent[0].reliable);
}

}  // namespace
}  // namespace Vantora
