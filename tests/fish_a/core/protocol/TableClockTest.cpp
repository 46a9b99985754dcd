// The table's clock under real timing: ping answers that come again, late or never, a battle's
// count-down when the server's clock runs ahead, and the reconnect answered with the table's state.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "support/ToldNotices.h"
#include "fish_a/core/protocol/PhotonServer.h"

namespace {

using namespace Vurev;
using namespace FishTesting;

class FishTableClock : public TableFixture {
protected:
    FishTableClock() { OpenWith(Join({Fish(1, 3, -1000)})); }

    // Sends a ping now (no link: the text it carries is what the answer echoes).
    std::string Ping() {
        const std::string text = SyncTimeControl::SecondsText(clock->MonotonicSeconds());
        photon->SendPing();
        return text;
    }
    // The answer to ping `sent` with the server's time T0 + `offsetMs`.
    void Answer(const std::string& sent, double offsetMs) {
        photon->HandlePing(FishTesting::Answer(
            {{200, int32_t{121}}, {1, sent}, {2, FishTime::Format(T0() + offsetMs)}}));
    }
};

TEST_F(FishTableClock, APingAnswerCountsOnceAndAnOlderOneNeverSetsTheClockBack) {
    const std::string first = Ping();
    RunFor(0.5);
    const std::string second = Ping();
    ASSERT_NE(first, second);
    // The later ping is answered first.
    Answer(second, 60000);
    ASSERT_TRUE(clock->IsUpdateTime());
    const double set = clock->GetCurrentTimeServer();
    EXPECT_NEAR(set, T0() + 60000, 1);
    struct Row {
        const char* what;
        std::string sent;
        double offsetMs;
    };
    const Row rows[] = {
        {"the earlier ping's answer, after the later one", first, 59500},
        {"the same answer again, 2 s later", second, 60000},
        {"an answer to no ping sent", "12345.0000", 90000},
    };
    double elapsed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RunFor(2);
        elapsed += 2000;
        Answer(row.sent, row.offsetMs);
        EXPECT_NEAR(clock->GetCurrentTimeServer(), set + elapsed, 50);
    }
    // A ping sent later is answered and moves the clock.
    const std::string third = Ping();
    Answer(third, 120000);
    EXPECT_NEAR(clock->GetCurrentTimeServer(), T0() + 120000, 1);
}

// The player is told the server did not answer in time and asked to reconnect or leave; pings
// answered in time tell nothing.
TEST_F(FishTableClock, PingsNeverAnsweredEndInTheQuestionToReconnectOrLeave) {
    Platform::Testing::ToldNotices told;
    photon->isConnect = true;  // the link is up; its pings go nowhere
    Ping();
    RunFor(PhotonServer::kPingDeadlineSeconds - 1);
    EXPECT_FALSE(clock->IsUpdateTime());
    EXPECT_EQ(screens->ConfirmText().find("CONTENT_DISCONNECT"), std::string::npos);
    EXPECT_TRUE(told.texts.empty());
    RunFor(1.5);
    EXPECT_NE(screens->ConfirmText().find("CONTENT_DISCONNECT"), std::string::npos) << screens->ConfirmText();
    EXPECT_EQ(told.texts, std::vector<std::string>{"me12"});
    // Answered in time, the wait ends without a word.
    screens->HideAllPopup();
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    OpenWith(Join({Fish(1, 3, -1000)}));
    const std::string sent = Ping();
    RunFor(2);
    Answer(sent, 0);
    ASSERT_TRUE(clock->IsUpdateTime());
    RunFor(PhotonServer::kPingDeadlineSeconds + 1);
    EXPECT_EQ(screens->ConfirmText().find("CONTENT_DISCONNECT"), std::string::npos) << screens->ConfirmText();
    EXPECT_EQ(told.texts.size(), 1u);
    photon->isConnect = false;
}

TEST_F(FishTableClock, AReconnectAnsweredWithTheTablesStateHidesTheLoadingPanel) {
    // The state the server returns the player with: a normal table's seats and no fish, and a
    // battle's (with 90 s left).
    const GameControl::Response answers[] = {
        FishTesting::Answer({{1, int32_t{3}}, {2, int64_t{125000}}, {11, StringArray{Seat(kMe, 1, 125000)}}}),
        FishTesting::Answer({{1, int32_t{2}}, {2, int64_t{125000}}, {11, StringArray{Seat(kMe, 1, 125000)}},
                             {31, int32_t{90}}}),
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.parameters.Describe());
        // The reconnect's wait, as the reconnect shows it.
        screens->ShowLoadingScreen({}, "");
        RunFor(1);
        ASSERT_TRUE(screens->IsLoadingShown());
        control->ReturnGame(answer);
        EXPECT_FALSE(screens->IsLoadingShown());
    }
}

}  // namespace
